#pragma once
// The desktop keys on a screen's "Canvas", the same for every screen that has them (the galaxy
// game's HUD, the single planet's, the galaxy map): Escape closes the top window or view and,
// with none open, shows the menu; F1 or ? shows and hides the key list; where the screen has
// purchase sizes, 1, 2 and 3 choose x1, x10 and xMax. (Space, the wheel and the backend's F3,
// F11 and F12 are mapped where the input comes in.)
#include "core/port.h"
#include "engine/scene/component.h"
#include "game/desktop_screen.h"

class DesktopKeys : public engine::Component {
public:
    // The screen on the same object, found when it starts; none answers on the map.
    Port<DesktopScreen> screen;

protected:
    void Start() override;
    void Update() override;

private:
    void Escape();
    void ToggleKeyList();
};
