#pragma once
// The pieces both HUDs are built from, the galaxy game's and the single planet's: the level
// pill, the diamond pill, the balance with the production under it, the bonus bar, the round
// side buttons (boost, auto-tap, wheel, satellites) and the tap marker. Each returns what its
// HUD binds; the HUD places and binds them.
#include "engine/scene/game_object.h"
#include "engine/scene/math.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class HudPieces {
public:
    HudPieces() = delete;

    struct Level {
        engine::GameObject* view;
        engine::Text* text;
        engine::Image* progress;
    };
    // "LevelView" at the left of the top bar: "Lv.1" and the experience bar.
    static Level LevelPill(engine::GameObject& top);
    // "DiamondView" at the right of the top bar, `width` wide; returns its "DiamondText".
    static engine::Text& DiamondPill(engine::GameObject& top, float width);

    struct Balance {
        engine::Text* atoms;
        engine::Text* production;
    };
    // "Balance", its top edge `top` below the top of `view`.
    static Balance BalanceView(engine::GameObject& view, float top, const char* atoms, const char* production);
    // "BonusBarBtn", the time machine: a clock that pulses while the bar is lit, a shine and a red point.
    static engine::Button& BonusBar(engine::GameObject& view, float top);

    // A column of round side buttons, hung from `y` above the middle of `view` at its `side`
    // (0 left, 1 right).
    static engine::GameObject& SideColumn(engine::GameObject& view, const char* name, float side, float y);
    // A round side button with its caption, in slot `slot` of its column.
    static engine::Button& RoundSideButton(engine::GameObject& column, const char* name, int slot, const char* caption);
    // "BoostBtn": x3 in a circle with its red point, and the countdown with its bonus beside it.
    static engine::Button& BoostButton(engine::GameObject& column, int slot);
    // "ClickFireBtn", the auto-tap offer: a hand with its red point.
    static engine::Button& AutoTapButton(engine::GameObject& column, int slot);
    // "WheelBtn": a golden wheel; its red point is the child "RedPoint".
    static engine::Button& WheelButton(engine::GameObject& column, int slot);
    // "SatelliteBtn": a planet with its moon on an orbit.
    static engine::Button& SatelliteButton(engine::GameObject& column, int slot);
    // "ClickTouchTrans", the auto-tap marker with its countdown, hidden.
    static engine::RectTransform& TapMarker(engine::GameObject& view);

    // An icon centred in `parent`, taking no touches.
    static engine::Image& IconIn(engine::GameObject& parent, const char* name, const char* path, engine::vec4 color,
                                 float size, engine::vec2 position = engine::vec2(0.0f));
};
