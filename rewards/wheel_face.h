#pragma once
// How every wheel of the game looks: a pop-up with a gold-rimmed disc, a pointer over its top
// and a hub; round sector labels (a prize picture and its amount) on a ring inside the disc;
// and a hidden prize panel. A sector label turns about the wheel's centre, so its turn places
// it on the ring, and turning the wheel turns the disc and its labels as one.
#include <array>
#include <cstddef>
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
        engine::GameObject* dividers = nullptr;     // the lines between sectors
        engine::GameObject* items = nullptr;        // where the sector labels go
        engine::GameObject* prizeView = nullptr;    // the prize and its buttons, hidden
        engine::Text* prizeText = nullptr;
        std::array<engine::GameObject*, 2> prizeImgs{};  // diamonds, atoms
    };
    static Parts Build(engine::GameObject& root, const std::string& title);
    // Lines from the hub to the rim of a wheel built here, between `count` sectors centred at
    // multiples of 360 / count degrees; they replace those made before.
    static void DivideWheel(engine::GameObject* wheel, std::size_t count);
    // A sector label at the top of the ring; turning it by d degrees puts it d degrees
    // anticlockwise from the pointer.
    static engine::GameObject& BuildSector(engine::GameObject& items, const std::string& name, bool diamonds,
                                           const std::string& amount, bool light);
};
