#pragma once
// The HUD's telescope view: the system sped up and seen from above, with the rest of the HUD and
// the tap control put away until the player comes back.
#include "core/port.h"
#include "engine/core/ref.h"
#include "game/planet_viewer.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Text;
}  // namespace engine
class MainCanvasController;

class HudTelescope {
public:
    explicit HudTelescope(MainCanvasController& hud);

    engine::Ref<engine::Button> universeBtn;
    engine::Ref<engine::Button> telescopeBtn;
    engine::Ref<engine::GameObject> telescopeView;
    int telescopeSpeed = 1;
    engine::Ref<engine::Text> telescopeSpeedText;
    engine::Ref<engine::Camera> overlookCam;  // its object is shown while the telescope is open
    Port<PlanetViewer> mainCameraScript;

    void ClickUniverseBtn();
    void ClickBackTelescopeBtn();
    void ClickTelescopeSpeedBtn();

private:
    MainCanvasController& hud_;
};
