/*
 * A path is taken apart into a galaxy number and a body name, the name is turned into a zero-based
 * index, and the look of that body supplies the two colours of a circular sprite. Each parsing
 * step can fail, and a failure ends as a null sprite. The resource factory registered at the end
 * runs this same path for whatever is requested under the prefix.
 */
#include "camera/planet_icons.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>


#include "assets/body_look.h"
#include "core/game_data.h"
#include "engine/resources/resources.h"
#include "game/galaxy_system.h"

namespace {

constexpr std::string_view kPrefix = "Sprites/Planets";

std::optional<int> ParseNumber(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number: "3x" stops before the end and is refused, as is a value too
    // large for an int.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Body index named by the last part of an icon path in a galaxy, if it names one.
std::optional<int> IndexOf(int galaxy, std::string_view name) {
    std::optional<int> index;
    if (galaxy == 1) {
        const auto& names = GameData::PLANETS_NAME;
        const auto found = std::find(names.begin(), names.end(), name);
        if (found != names.end()) index = static_cast<int>(found - names.begin());
    } else {
        const std::string stem = galaxy == 5 ? "5_Planet" : "";
        if (name.substr(0, stem.size()) != stem) return std::nullopt;
        // Names count from 1 and indices from 0: in galaxy 5, "5_Planet3" leaves "3" after the
        // stem and gives index 2.
        if (const auto number = ParseNumber(name.substr(stem.size()))) index = *number - 1;
    }
    // This also catches a number of 0, which became -1 above.
    if (!index || *index < 0 || *index >= GameData::BodyCountOf(galaxy)) return std::nullopt;
    return index;
}

// The colours of the body's outer surface, lighter at the top like a lit sphere.
std::shared_ptr<engine::Sprite> IconOf(int galaxy, int index, std::string_view path) {
    // One layer fewer than the body has pieces, but at least one: four pieces give 3 layers, and
    // one piece or none gives 1.
    const int layers = std::max(1, static_cast<int>(GameData::PiecesOf(galaxy, index).size()) - 1);
    const assets::BodyLook look =
        assets::LookOf(assets::BodyPart{galaxy, index, 0, assets::PartCountOf(galaxy, index)}, layers);
    // The outermost solid shell: clouds and rings would paint every icon alike.
    const auto surface = std::find_if(look.layers.rbegin(), look.layers.rend(), [](const assets::LayerStyle& s) {
        return s.shape == assets::LayerShape::Shell && s.coverage >= 1.0f;
    });
    // If no layer is a fully covering shell, the last one is used, which relies on the look having
    // at least one layer.
    const assets::LayerStyle& style = surface != look.layers.rend() ? *surface : look.layers.back();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::string(path);
    sprite->shape = engine::SpriteShape::Circle;
    // Mixing in 15% white lifts a channel of 0.4 to 0.49; the bottom colour is darkened instead,
    // so 0.5 becomes 0.35.
    sprite->gradientTop = engine::vec4(glm::mix(style.a, glm::vec3(1.0f), 0.15f), 1.0f);
    sprite->gradientBottom = engine::vec4(style.b * 0.7f, 1.0f);
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> MakePlanetIcon(std::string_view path) {
    if (path.substr(0, kPrefix.size()) != kPrefix) return nullptr;
    const std::string_view rest = path.substr(kPrefix.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const auto galaxy = ParseNumber(rest.substr(0, slash));
    // The galaxy is checked here, before it is used to look up any game data.
    if (!galaxy || *galaxy < 1 || *galaxy > 6) return nullptr;
    const auto index = IndexOf(*galaxy, rest.substr(slash + 1));
    return index ? IconOf(*galaxy, *index, path) : nullptr;
}

void RegisterPlanetIcons(engine::Resources& resources) {
    resources.RegisterFactory(std::string(kPrefix),
                              [](std::string_view path) -> std::shared_ptr<engine::Asset> { return MakePlanetIcon(path); });
}
