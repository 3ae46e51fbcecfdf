#include "bodies/sun_script.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/scene/game_object.h"

std::string SunScript::NameInPaths() const {
    return std::string(GameData::PLANETS_NAME.at(static_cast<size_t>(planetIndex)));
}

// Galaxy 5 has models of its own; every other galaxy with a single star uses galaxy 1's.
int SunScript::ModelGalaxy() const { return gIndex == 5 ? 5 : 1; }

std::string SunScript::SeparatePath(int layer) const {
    return fmt::format("Prefabs/Planets_{0}/Seperate/{1}_Layer{2}_shatter", ModelGalaxy(), planetName, layer);
}

std::string SunScript::ContainerName(int layer) const { return fmt::format("{0}_Layer{1}_shatter", planetName, layer); }

std::string SunScript::WholePath(int layer) const {
    return fmt::format("Prefabs/Planets_{0}/Whole/{1}_Layer{2}", ModelGalaxy(), planetName, layer);
}

void SunScript::OnWholeModelPlaced(bool complete) {
    if (complete) ShowFire();
}

void SunScript::ShowFire() {
    if (outFireEffect) outFireEffect->gameObject().SetActive(true);
}
