#include "game/hud_telescope.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"

namespace {

constexpr int kOpeningSpeed = 3;

// Every step is named, "X1" included: a blank button reads as broken.
std::string SpeedText(int speed) { return fmt::format("X{0}", speed); }

}  // namespace

HudTelescope::HudTelescope(MainCanvasController& hud) : hud_(hud) {}

void HudTelescope::ClickUniverseBtn() {
    SetShown(hud_.bottomContainer, false);
    SetShown(hud_.mainView, false);
    SetShown(telescopeView, true);
    telescopeSpeed = kOpeningSpeed;
    mainCameraScript->SetTelescopeSpeed(telescopeSpeed);
    SetText(telescopeSpeedText, SpeedText(telescopeSpeed));
    // Without an overview camera the main camera keeps drawing the sped-up system.
    if (overlookCam) {
        overlookCam->gameObject().SetActive(true);
        if (hud_.mainCamera) hud_.mainCamera->SetEnabled(false);
        // Drags turn the telescope, not the hidden main view.
        mainCameraScript->SetOrbitControlEnabled(false);
    }
    if (hud_.myControlScript) hud_.myControlScript->SetEnabled(false);
}

void HudTelescope::ClickBackTelescopeBtn() {
    if (hud_.mainCamera) hud_.mainCamera->SetEnabled(true);
    if (overlookCam) overlookCam->gameObject().SetActive(false);
    SetShown(telescopeView, false);
    SetShown(hud_.bottomContainer, true);
    SetShown(hud_.mainView, true);
    if (hud_.myControlScript) hud_.myControlScript->SetEnabled(true);
    mainCameraScript->RestoreTelescopeSpeed();
    mainCameraScript->SetOrbitControlEnabled(true);
}

void HudTelescope::ClickTelescopeSpeedBtn() {
    telescopeSpeed = telescopeSpeed % 3 + 1;
    SetText(telescopeSpeedText, SpeedText(telescopeSpeed));
    mainCameraScript->SetTelescopeSpeed(telescopeSpeed);
}
