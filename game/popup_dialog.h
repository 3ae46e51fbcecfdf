#pragma once
// The frame every pop-up of the game shares: a dim over the whole screen that takes the touches
// behind it, a panel that pops in (from a quarter of its size to full in 0.3 s), a title and an
// X at the top right ("Panel/Face/CloseBtn"). Closing hides the pop-up and destroys it.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/math.h"

namespace engine {
class Button;
class Text;
class World;
}  // namespace engine

class PopupDialog {
public:
    PopupDialog() = delete;

    static constexpr float PopFrom = 0.25f;
    static constexpr float PopSeconds = 0.3f;

    struct Parts {
        engine::GameObject* root = nullptr;   // the dim
        engine::GameObject* panel = nullptr;  // what pops in
        engine::GameObject* face = nullptr;   // the panel's inside, for the dialog's own content
        engine::Text* title = nullptr;
        engine::Button* closeBtn = nullptr;   // bound by the dialog
    };
    // The root of a pop-up template: a stretched object of that name, to be opened under the HUD.
    static engine::GameObject& Root(engine::World& world, std::string name);
    // Dresses `root` (stretched over its parent) as a pop-up.
    static Parts Frame(engine::GameObject& root, const std::string& title, engine::vec2 panelSize);
    static void Close(engine::GameObject& root);

    // The reward line: an atom (or diamond) icon and a big "+18K" beside it.
    static engine::Text& AmountLine(engine::GameObject& face, std::string name, float y, bool diamonds = false);
    // A wide button of the panel: the primary (green) one or a plain one.
    static engine::Button& ActionButton(engine::GameObject& face, std::string name, engine::vec2 position,
                                        const std::string& label, bool primary);
    // A line of body text.
    static engine::Text& BodyText(engine::GameObject& face, std::string name, const std::string& text, float y);
};
