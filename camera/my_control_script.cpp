#include "camera/my_control_script.h"

#include "bodies/vfx_helper.h"
#include "camera/global_touch_manager.h"
#include "core/game_data_manager.h"
#include "core/haptic_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/main_game_controller.h"
#include "services/my_audio_helper.h"

namespace {

// Taps land on the tap screen, which sits on this layer, within this reach. The screen hangs
// in front of the main camera wherever it flies, so the burst shows where the finger is.
constexpr float kTapReach = 10.0f;
constexpr float kTapScreenDistance = 8.0f;
constexpr float kTapScreenSpan = 40.0f;  // wider than the widest view at that distance

void AddTapScreen(engine::World& world, engine::Transform& camera) {
    if (camera.Find("TapScreen")) return;
    engine::GameObject& screen = world.CreateObject("TapScreen", &camera);
    screen.SetLayer(engine::LayerMask::kTransparentFX);
    screen.transform().SetLocalPosition(engine::vec3(0.0f, 0.0f, kTapScreenDistance));
    screen.AddComponent<engine::BoxCollider>()->size = engine::vec3(kTapScreenSpan, kTapScreenSpan, 0.01f);
}

}  // namespace

void MyControlScript::Start() {
    mainCamera = engine::Camera::main(world());
    if (mainCamera) AddTapScreen(world(), mainCamera->transform());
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
    const int amount = production ? production->PayTap(true) : 1;
    if (mVfxHelper) mVfxHelper->PlayTouchPop(point, amount);
    HapticManager::Vibrate(ImpactFeedback::Light);
    if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayTapPointAudio();
}

engine::vec3 MyControlScript::TapPoint(engine::vec3 screenPosition) const {
    if (!mainCamera) return engine::vec3(0.0f);
    const engine::Ray ray = mainCamera->ScreenPointToRay(engine::vec2(screenPosition));
    const auto hit = engine::Physics::Raycast(world(), ray, kTapReach, engine::LayerMask::Bit(engine::LayerMask::kTransparentFX));
    return hit ? hit->point : engine::vec3(0.0f);
}
