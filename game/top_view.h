#pragma once
// The window Escape closes, by one rule whatever its parent: going down the UI in drawing order
// from the top, the first window with something that takes touches. A window is a child of the
// screen's canvas that is not one of the screen's own layers nor a view of the view stack (a
// pop-up of the HUD), or a canvas of its own at the scene root drawn above the screen's (the
// shop, a desktop dialog, a playing video). With none, the view stack's top view above its root
// (the settings over the map or the HUD), else the screen's covering view (the telescope).
#include "engine/scene/game_object.h"

class DesktopScreen;

class TopView {
public:
    TopView() = delete;

    // The top window over `canvas` (the screen's canvas), or null when none is open; `screen`
    // (null on the map) names the layers that are the screen itself.
    static engine::GameObject* FindPopup(const engine::GameObject& canvas, const DesktopScreen* screen);
    // Closes the top window or stacked view (by its "CloseBtn" when it has one, so its own close
    // runs) or leaves the covering view; false when there was nothing to close.
    static bool CloseTop(engine::GameObject& canvas, DesktopScreen* screen);
    // A sorting order that draws a new canvas of its own above every window open now.
    static int OrderAboveWindows(const engine::GameObject& canvas);
};
