#pragma once
// Port: the screen the desktop keys act on, on the "Canvas" that holds them: the galaxy game's
// HUD and the single planet's answer it; the galaxy map answers nothing (it has no purchase
// sizes and no layers of its own beyond its view stack).
#include "engine/scene/game_object.h"

class DesktopScreen {
public:
    virtual ~DesktopScreen() = default;
    // One of the screen's own layers (its main view, its bottom panel): never closed as a window.
    virtual bool IsScreenLayer(const engine::GameObject& /*child*/) const { return false; }
    // Whether 1, 2 and 3 choose the purchase size now (the screen's main view shows).
    virtual bool ChoosesPurchaseSize() const { return false; }
    // 0 = x1, 1 = x10, 2 = xMax.
    virtual void ChoosePurchaseSize(int /*index*/) {}
    // Leaves a view of the screen's own that covers it (the telescope); false when none shows.
    virtual bool LeaveCoveringView() { return false; }
};
