/*
 * Builds the path text of body models and deals a layer's pieces to the stars of a multiple star.
 * LayerStem picks the naming scheme, and the path and container functions append the layer number
 * to it, so a change to a stem renames all three. LookOf seeds from the stem too, so a new stem
 * also changes a random look.
 */
#include "assets/body_model_path.h"

#include <array>

#include <fmt/format.h>

#include "core/game_data.h"

namespace assets {
namespace {

constexpr std::array<const char*, 3> kPartSuffixes = {"", "B", "C"};

// A single star keeps the catalogue name ("Sun"), and galaxy 1 does for every body.
bool UsesCatalogueName(const BodyPart& body) {
    return body.galaxy == 1 || (GameData::HasSingleStar(body.galaxy) && body.isStar());
}

}  // namespace

int PartCountOf(int galaxy, int index) {
    if (index != 0) return 1;
    if (galaxy == 2) return 2;
    if (galaxy == 3) return 3;
    return 1;
}

int PiecesOfPart(int layerPieces, int part, int partCount) {
    if (layerPieces <= 0 || partCount <= 0 || part < 0 || part >= partCount) return 0;
    // Counts n = part, part + partCount and so on below layerPieces, by rounding up: 10 pieces
    // over 3 parts give 4, 3 and 3. A part beyond the last piece gets 0.
    return (layerPieces - part + partCount - 1) / partCount;
}

std::string LayerStem(const BodyPart& body) {
    if (UsesCatalogueName(body)) {
        // An empty stem makes BodyModelCatalog skip the body.
        if (body.index < 0 || body.index >= static_cast<int>(GameData::PLANETS_NAME.size())) return "";
        return fmt::format("{}_Layer", GameData::PLANETS_NAME[static_cast<size_t>(body.index)]);
    }
    const char* suffix = body.part >= 0 && body.part < static_cast<int>(kPartSuffixes.size())
                             ? kPartSuffixes[static_cast<size_t>(body.part)]
                             : "";
    // Numbers in these paths start at 1, so index 4 is Planet5.
    return fmt::format("{}_Planet{}_Layer{}", body.galaxy, body.index + 1, suffix);
}

std::string SeparatedModelPath(int galaxy, std::string_view stem, int layer) {
    return fmt::format("Prefabs/Planets_{}/Seperate/{}{}_shatter", galaxy, stem, layer);
}

std::string WholeModelPath(int galaxy, std::string_view stem, int layer) {
    return fmt::format("Prefabs/Planets_{}/Whole/{}{}", galaxy, stem, layer);
}

std::string SeparatedModelPath(const BodyPart& body, int layer) {
    return SeparatedModelPath(body.galaxy, LayerStem(body), layer);
}

std::string WholeModelPath(const BodyPart& body, int layer) { return WholeModelPath(body.galaxy, LayerStem(body), layer); }

std::string ContainerName(const BodyPart& body, int layer) { return fmt::format("{}{}_shatter", LayerStem(body), layer); }

ContainerLayout ContainerLayoutOf(const BodyPart& body) {
    if (body.partCount == 2) return ContainerLayout::SecondChild;
    if (body.partCount == 3) return ContainerLayout::Root;
    return ContainerLayout::NamedChild;
}

}  // namespace assets
