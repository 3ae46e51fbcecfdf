/*
 * A touch-down event pays one tap into the production, and the amount that payment returns is then
 * handed to the pop effect, followed by a light vibration and a sound. The subscription exists
 * only between OnEnable and OnDisable, so a disabled component pays nothing. Camera, production,
 * effects and audio are each checked for null on their own, so one being absent does not hold up
 * the others.
 */
#include "camera/my_control_script.h"

#include "bodies/vfx_helper.h"
#include "camera/global_touch_manager.h"
#include "camera/tap_screen.h"
#include "core/game_data_manager.h"
#include "core/haptic_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/main_game_controller.h"
#include "services/my_audio_helper.h"

void MyControlScript::Start() {
    mainCamera = engine::Camera::main(world());
    if (mainCamera) tap_screen::HangBefore(world(), mainCamera->transform());
}

void MyControlScript::OnEnable() {
    touchDown_ = GlobalTouchManager::TouchDownEvent.Subscribe([this](engine::vec3 position) { OnTouchDown(position); });
}

void MyControlScript::OnDisable() { touchDown_.Reset(); }

GameDataManager* MyControlScript::Production() const {
    return mainGameController ? mainGameController->gameDataManager : nullptr;
}

int MyControlScript::TapAmount() {
    GameDataManager* production = Production();
    return production ? production->TapAmount() : 1;
}

void MyControlScript::OnTouchDown(engine::vec3 screenPosition) {
    const engine::vec3 point = TapPoint(screenPosition);
    GameDataManager* production = Production();
    // The payment comes before the pop because the pop shows its result; without a production
    // nothing is paid and the pop shows 1.
    const int amount = production ? production->PayTap(true) : 1;
    if (mVfxHelper) mVfxHelper->PlayTouchPop(point, amount);
    HapticManager::Vibrate(ImpactFeedback::Light);
    if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayTapPointAudio();
}

engine::vec3 MyControlScript::TapPoint(engine::vec3 screenPosition) const {
    return mainCamera ? tap_screen::PointUnder(world(), *mainCamera, screenPosition) : engine::vec3(0.0f);
}
