#pragma once
// How every wheel of the game looks: a pop-up with a gold-rimmed disc, a pointer over its top
// and a hub; round sector labels (a prize picture and its amount) on a ring inside the disc;
// and a hidden prize panel. The UI draws no rotated pictures, so a turning wheel moves its
// labels round the centre (`Place`), each staying upright.
#include <array>
#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class WheelFace {
public:
    WheelFace() = delete;

    static constexpr float SectorRadius = 250.0f;

    struct Parts {
        engine::GameObject* face = nullptr;
        engine::Button* closeBtn = nullptr;
        engine::GameObject* lotteryView = nullptr;  // the wheel and its buttons
        engine::GameObject* wheel = nullptr;        // the turning disc
        engine::GameObject* items = nullptr;        // where the sector labels go
        engine::GameObject* prizeView = nullptr;    // the prize and its buttons, hidden
        engine::Text* prizeText = nullptr;
        std::array<engine::GameObject*, 2> prizeImgs{};  // diamonds, atoms
    };
    static Parts Build(engine::GameObject& root, const std::string& title);
    static engine::GameObject& BuildSector(engine::GameObject& items, const std::string& name, bool diamonds,
                                           const std::string& amount, bool light);
    // Puts a sector label `degrees` anticlockwise from the pointer at the top.
    static void Place(engine::GameObject& sector, float degrees);
};
