#pragma once
// The desktop keys on a screen's "Canvas", the game's (beside the HUD) or the galaxy map's:
// Escape closes the top pop-up or view and, on a bare screen, asks whether to quit; F1 or ?
// shows and hides the key list; on the game screen 1, 2 and 3 choose the purchase size x1,
// x10 and xMax. (Space, the wheel and the backend's F3, F11 and F12 are mapped where the
// input comes in.)
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class MainCanvasController;

class DesktopKeys : public engine::Component {
public:
    engine::Ref<MainCanvasController> hud;  // found on the same object when it starts unset; none on the map

protected:
    void Start() override;
    void Update() override;

private:
    void Escape();
    void ToggleKeyList();
};
