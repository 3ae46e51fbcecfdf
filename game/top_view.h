#pragma once
// The view that Escape closes: the topmost pop-up of the HUD on "Canvas" (a later child of
// the canvas that takes touches, not one of the HUD's own layers), else the telescope view.
// Kept to this one place so that it can ask the view stack once there is one.
#include "engine/scene/game_object.h"

class MainCanvasController;

class TopView {
public:
    TopView() = delete;

    // The topmost pop-up, or null when the HUD has none open.
    static engine::GameObject* FindPopup(const MainCanvasController& hud);
    // Closes the top pop-up (by its "CloseBtn" when it has one, so its own close runs) or
    // leaves the telescope view; false when there was nothing to close.
    static bool CloseTop(MainCanvasController& hud);
};
