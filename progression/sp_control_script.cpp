/*
 * Turns a touch into one paid tap. While the component is enabled, a touch is mapped to a point in
 * the world, the production pays for it, and the amount it returns is what the burst shows,
 * followed by vibration and sound.
 */
#include "progression/sp_control_script.h"

#include "bodies/vfx_helper.h"
#include "camera/global_touch_manager.h"
#include "camera/tap_screen.h"
#include "core/haptic_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "progression/sp_data_manager.h"
#include "progression/sp_game_controller.h"
#include "services/my_audio_helper.h"

void SPControlScript::Start() {
    mainCamera = engine::Camera::main(world());
    if (mainCamera) tap_screen::HangBefore(world(), mainCamera->transform());
}

void SPControlScript::OnEnable() {
    touchDown_ = GlobalTouchManager::TouchDownEvent.Subscribe([this](engine::vec3 position) { OnTouchDown(position); });
}

void SPControlScript::OnDisable() { touchDown_.Reset(); }

void SPControlScript::OnTouchDown(engine::vec3 screenPosition) {
    const engine::vec3 point =
        mainCamera ? tap_screen::PointUnder(world(), *mainCamera, screenPosition) : engine::vec3(0.0f);
    SPDataManager* production = mainGameController ? mainGameController->gameDataManager.get() : nullptr;
    // Without a production nothing is earned, yet the burst still shows 1. With one, the atoms are
    // already paid when the burst appears.
    const int amount = production ? production->PayTap(true) : 1;
    if (mVfxHelper) mVfxHelper->PlayTouchPop(point, amount);
    touchSpeedTime = TouchSpeedTime;
    isTouchedDown = true;
    HapticManager::Vibrate(ImpactFeedback::Light);
    if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayTapPointAudio();
}
