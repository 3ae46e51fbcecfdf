#pragma once
// The desktop's small dialogs (the key list, the menu) in the pop-up frame of PopupDialog, each
// on a canvas of its own at the scene root, drawn above every window open when it opens, so it
// is never hidden under one: a dim over the screen that takes the touches behind it, a panel
// that pops in, a title, and an X at the top right ("CloseBtn") that closes the dialog.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/math.h"

namespace engine {
class Button;
}

class DesktopDialog {
public:
    DesktopDialog() = delete;

    struct Parts {
        engine::GameObject* root = nullptr;  // the dialog's canvas and dim, named as asked
        engine::GameObject* face = nullptr;  // the panel's inside, for the dialog's own content
    };
    // Opens the dialog over the screen whose canvas is `canvas`.
    static Parts Open(engine::GameObject& canvas, std::string name, const std::string& title, engine::vec2 panelSize);
    // Makes `button` close the dialog whose dim is `root`.
    static void BindClose(engine::Button& button, engine::GameObject& root);
};
