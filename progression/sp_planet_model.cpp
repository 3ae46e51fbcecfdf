#include "progression/sp_planet_model.h"

#include <algorithm>

#include "assets/body_model_path.h"
#include "core/game_data.h"
#include "engine/scene/world.h"

namespace {

// The Earth of the first galaxy: a core and four layers, one for each of the planet's parts.
constexpr assets::BodyPart kBody{1, 3, 0, 1};

int LayerCount() { return static_cast<int>(GameData::PiecesOf(kBody.galaxy, kBody.index).size()) - 1; }

}  // namespace

int SPPlanetModel::LayersFor(const std::vector<int>& grades) {
    const auto begun = std::count_if(grades.begin(), grades.end(), [](int grade) { return grade > 0; });
    return std::clamp(static_cast<int>(begun), 1, LayerCount());
}

void SPPlanetModel::Show(const std::vector<int>& grades) {
    const int layers = LayersFor(grades);
    if (layers == shownLayers_ && model_) return;
    engine::GameObject* model = world().Instantiate(assets::WholeModelPath(kBody, layers), &transform());
    if (!model) return;  // no model: the old one stays
    if (model_) world().Destroy(model_.get());
    model_ = model;
    shownLayers_ = layers;
}
