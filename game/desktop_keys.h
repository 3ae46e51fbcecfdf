#pragma once
// The game screen's keys on the desktop, beside the HUD on "Canvas": Escape closes the top
// pop-up or view and, on the bare game screen, asks whether to quit; 1, 2 and 3 choose the
// purchase size x1, x10 and xMax; F1 or ? shows and hides the key list. (Space, the wheel
// and the backend's F3, F11 and F12 are mapped where the input comes in.)
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class MainCanvasController;

class DesktopKeys : public engine::Component {
public:
    engine::Ref<MainCanvasController> hud;  // found on the same object when it starts unset

protected:
    void Start() override;
    void Update() override;

private:
    void Escape();
    void ToggleKeyList();
};
