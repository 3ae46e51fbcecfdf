/*
 * Runs the map scene's camera and the way out of the scene. Start flies the camera in with orbit
 * control off until it arrives. LoadScene stores the chosen galaxy, clears the screen and starts a
 * background load, whose progress Update eases into the loading bar. Once the bar is full,
 * Activate waits a moment and lets the new scene in.
 */
#include "progression/galaxy_system_control.h"

#include <functional>

#include "app/loading_progress.h"
#include "app/view_stack_root.h"
#include "camera/ultimate_orbit_camera.h"
#include "core/game_data.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "progression/galaxy_model.h"
#include "progression/galaxy_view.h"
#include "progression/warp_tunnel_effect.h"

void GalaxySystemControl::Start() {
    SetOrbitCamera(false);
    if (!cameraTrn) return;
    // The callback checks this reference first, as the component may be gone when the move ends.
    engine::Ref<GalaxySystemControl> self(this);
    startMove_ = engine::TweenMove(*cameraTrn, StartPosition, StartMoveSeconds);
    startMove_.OnComplete([self] {
        if (self) self->MovedStartPos();
    });
}

void GalaxySystemControl::MovedStartPos() { SetOrbitCamera(true); }

void GalaxySystemControl::SetOrbitCamera(bool on) {
    if (ultimateOrbitCamera) ultimateOrbitCamera->SetEnabled(on);
}

// Keeps the view once found and searches again on the next call if it wasn't there yet; callers
// must cope with false.
bool GalaxySystemControl::FindGalaxyView() {
    if (galaxyView) return true;
    // The map is the root view of the scene's view stack.
    if (ViewStackRoot* root = ViewStackRoot::Find(world())) {
        if (engine::GameObject* view = root->uiManager()->GetSingleUI(UIType::GalaxyView)) {
            galaxyView = view->GetComponent<GalaxyView>();
        }
    }
    return static_cast<bool>(galaxyView);
}

void GalaxySystemControl::ShowLockTips(int systemIndex) {
    if (FindGalaxyView()) galaxyView->ShowGalaxyLockTip(systemIndex);
}

void GalaxySystemControl::LoadScene(const std::string& sceneName, int galaxyIndex) {
    GameData::EnterGalaxy(galaxyIndex);
    if (galaxyModel) galaxyModel->Show(galaxyIndex);
    FindGalaxyView();
    ClearScreen();
    if (chongDong) chongDong->SetActive(true);
    if (warpTunnel) warpTunnel->StartWarpTunnel(warpTunnel->startDuration);
    if (galaxyView) galaxyView->ShowLoadingProgress(loadingValue);
    StartCoroutine(BackgroundLoad(sceneName));
}

void GalaxySystemControl::ClearScreen() {
    if (galaxyView) {
        galaxyView->HideBottomPanel();
        galaxyView->HideTopUI();
    }
    if (indicatorView) indicatorView->SetActive(false);
    if (systemObj) systemObj->SetActive(false);
    // A tap during the opening move ends it: the flight takes the camera from where it is.
    startMove_.Kill();
    // Orbit control must stay off during the flight. Without the kill above, the opening move
    // would finish later and MovedStartPos would turn it on again.
    SetOrbitCamera(false);
    OpenView();
}

void GalaxySystemControl::OpenView() {
    auto* camera = cameraTrn ? cameraTrn->gameObject().GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    engine::Ref<engine::Camera> target(camera);
    world()
        .tweens()
        .To<engine::vec4>([target] { return target ? target->rect : engine::vec4(0.0f, 0.0f, 1.0f, 1.0f); },
                          [target](const engine::vec4& rect) {
                              if (target) target->rect = rect;
                          },
                          engine::vec4(0.0f, 0.0f, 1.0f, 1.0f), OpenViewSeconds)
        .SetTarget(*camera);
}

engine::Routine GalaxySystemControl::BackgroundLoad(std::string sceneName) {
    operation = world().scenes().LoadSceneAsync(sceneName);
    if (!operation) co_return;
    // Holds the new scene back until Activate allows it, so it can't replace the map in
    // mid-flight.
    operation->allowSceneActivation = false;
    isLoading = true;
    if (cameraTrn && galaxyTrn) {
        // The direction is taken from where the camera is now, so it is worked out before the move
        // to the origin begins.
        cameraTrn->SetRotation(engine::LookRotation(galaxyTrn->position() - cameraTrn->position()));
        engine::TweenMove(*cameraTrn, engine::vec3(0.0f), FlightSeconds).SetDelay(FlightDelay);
    }
    std::function<bool()> loaded = [load = operation] { return load->isDone; };
    co_await engine::WaitUntil(std::move(loaded));
}

void GalaxySystemControl::Update() {
    if (!isLoading || !operation) return;
    const auto shown = EaseLoading(*operation, world().clock().deltaTime(), loadingSpeed, targetValue, loadingValue);
    if (shown && galaxyView) galaxyView->ShowLoadingProgress(loadingValue);
    if (LoadingFull(loadingValue)) {
        // Cleared before the coroutine starts, so later frames return early and Activate runs once
        // per load.
        isLoading = false;
        StartCoroutine(Activate());
    }
}

engine::Routine GalaxySystemControl::Activate() {
    co_await engine::WaitForSeconds(ActivationDelay);
    if (operation) operation->allowSceneActivation = true;
}
