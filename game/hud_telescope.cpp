#include "game/hud_telescope.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"

namespace {

constexpr int kOpeningSpeed = 3;

}  // namespace

HudTelescope::HudTelescope(MainCanvasController& hud) : hud_(hud) {}

void HudTelescope::ClickUniverseBtn() {
    SetShown(hud_.bottomContainer, false);
    SetShown(hud_.mainView, false);
    SetShown(telescopeView, true);
    telescopeSpeed = kOpeningSpeed;
    mainCameraScript->SetTelescopeSpeed(telescopeSpeed);
    SetText(telescopeSpeedText, fmt::format("X{0}", telescopeSpeed));
    // Without an overview camera the main camera keeps drawing the sped-up system.
    if (overlookCam) {
        overlookCam->SetEnabled(true);
        if (hud_.mainCamera) hud_.mainCamera->SetEnabled(false);
    }
    if (hud_.myControlScript) hud_.myControlScript->SetEnabled(false);
}

void HudTelescope::ClickBackTelescopeBtn() {
    if (hud_.mainCamera) hud_.mainCamera->SetEnabled(true);
    if (overlookCam) overlookCam->SetEnabled(false);
    SetShown(telescopeView, false);
    SetShown(hud_.bottomContainer, true);
    SetShown(hud_.mainView, true);
    if (hud_.myControlScript) hud_.myControlScript->SetEnabled(true);
    mainCameraScript->RestoreTelescopeSpeed();
    mainCameraScript->SetOrbitControlEnabled(true);
}

void HudTelescope::ClickTelescopeSpeedBtn() {
    telescopeSpeed = telescopeSpeed % 3 + 1;
    SetText(telescopeSpeedText, telescopeSpeed == 1 ? "" : fmt::format("X{0}", telescopeSpeed));
    mainCameraScript->SetTelescopeSpeed(telescopeSpeed);
}
