#pragma once
// The view that Escape closes, on the game screen's "Canvas" or the galaxy map's: the topmost
// pop-up (a later child of the canvas that takes touches, neither one of the HUD's own layers
// nor a view of the view stack), else the view stack's top view above its root (the settings
// over the map), else the telescope view.
#include "engine/scene/game_object.h"

class MainCanvasController;

class TopView {
public:
    TopView() = delete;

    // The topmost pop-up over `canvas`, or null when none is open; `hud` (null on the map)
    // names the layers that are the screen itself.
    static engine::GameObject* FindPopup(const engine::GameObject& canvas, const MainCanvasController* hud);
    // Closes the top pop-up or stacked view (by its "CloseBtn" when it has one, so its own
    // close runs) or leaves the telescope view; false when there was nothing to close.
    static bool CloseTop(engine::GameObject& canvas, MainCanvasController* hud);
};
