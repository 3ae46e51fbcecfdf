/*
 * Turns the player's intentions into input events and runs the frames that let the game react to
 * them. Clicks by path resolve the object through Shown, check its button and end in Touch, which
 * the sky tap uses as well. Every frame goes through Frame, so the observer sees the game in the
 * middle of a click too.
 */
#include "sim/player_hands.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

// The sky between the HUD's top bar and the planet list, in reference pixels.
constexpr engine::vec2 kSky{540.0f, 1000.0f};

}  // namespace

engine::World& PlayerHands::world() const { return app_.world(); }

void PlayerHands::Frame() {
    // The observer runs after the game's step and must be set, since calling an empty
    // std::function throws.
    app_.Frame(frameSeconds_);
    afterFrame_();
}

void PlayerHands::Touch(engine::vec2 point) {
    engine::Input& input = world().input();
    input.PressTouch(0, point);
    // The press gets a frame of its own, so the game sees the finger down before it sees it
    // lifted.
    Frame();
    input.ReleaseTouch(0, point);
    Frame();
}

void PlayerHands::Tap() {
    const engine::Screen& screen = world().screen();
    // The smaller ratio is used: a screen half the reference size both ways gives 0.5, and the tap
    // lands at (270, 500).
    const float scale = std::min(static_cast<float>(screen.width()) / engine::Canvas::kReference.x,
                                 static_cast<float>(screen.height()) / engine::Canvas::kReference.y);
    Touch(kSky * scale);
}

engine::GameObject* PlayerHands::Shown(std::string_view path) {
    engine::GameObject* object = nullptr;
    // Row paths skip the cache and are searched on every call.
    if (path.find("/Item_") != std::string_view::npos) {
        object = world().Find(path);
    } else {
        auto kept = found_.find(path);
        if (kept == found_.end()) kept = found_.emplace(std::string(path), Found{}).first;
        Found& found = kept->second;
        const bool gone = !found.object || found.object->isPendingDestroy();
        if (gone && found.version != world().hierarchyVersion()) {
            // Inactive objects are kept as well, so one that is hidden now needs no new search
            // once it appears; whether it shows is checked at the end of each call.
            found.object = world().FindIncludingInactive(path);
            // Stored after a miss too, which stops repeated searches while the tree stays the
            // same.
            found.version = world().hierarchyVersion();
        }
        object = found.object.get();
    }
    return object && object->activeInHierarchy() ? object : nullptr;
}

bool PlayerHands::Click(std::string_view path) {
    engine::GameObject* object = Shown(path);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && Click(*button);
}

bool PlayerHands::Click(engine::Button& button) {
    const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    if (!button.interactable || !button.gameObject().activeInHierarchy() || !rect) return false;
    Touch(rect->ScreenRect().center());
    // True means the touch was sent, not that the button fired.
    return true;
}

void PlayerHands::Press(engine::Key key) {
    engine::Input& input = world().input();
    input.PressKey(key);
    Frame();
    input.ReleaseKey(key);
}
