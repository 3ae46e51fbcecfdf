#include "progression/cam_bigbang_move.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "app/my_language_helper.h"
#include "app/scene_names.h"
#include "bodies/creat_sun.h"
#include "bodies/sun_cloud_template.h"
#include "bodies/vfx_helper.h"
#include "camera/global_touch_manager.h"
#include "camera/tap_screen.h"
#include "camera/ultimate_orbit_camera.h"
#include "core/haptic_manager.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/data_log.h"

namespace {

const engine::vec4 kWhite{1.0f};
const engine::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kShrinkSeconds = 0.2f;
constexpr float kStarFlight = 1.0f;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CamBigbangMove::Start() {
    Show(systemBoom.get(), false);
    if (titleText) titleText->text = MyLanguageHelper::GetI2Text("Tip_0");
    StartCoroutine(Story());
    CreateSunCloud();
    DataLog::LogTutorBegin();
}

void CamBigbangMove::CreateSunCloud() {
    engine::GameObject* cloud = world().Instantiate(kSunCloudPath);
    creatSun = cloud ? cloud->GetComponent<CreatSun>() : nullptr;
    if (!ultimateOrbitCamera) return;
    if (creatSun && creatSun->sun) ultimateOrbitCamera->target = &creatSun->sun->transform();
    ultimateOrbitCamera->SetEnabled(true);
}

engine::Routine CamBigbangMove::Story() {
    if (titleText) titleText->TweenColor(kClear, 0.5f);
    co_await engine::WaitForSeconds(0.5);
    if (yearsText) {
        yearsText->text = MyLanguageHelper::GetI2Text("Tip_1");
        yearsText->gameObject().SetActive(true);
        yearsText->TweenColor(kWhite, 1.0f).SetEase(engine::Ease::InOutQuart);
    }
    co_await engine::WaitForSeconds(2.0);
    if (yearsText) {
        engine::Text& line = *yearsText;
        engine::Ref<engine::Text> target(&line);
        line.TweenColor(kClear, 0.5f);
        engine::TweenTyping(world().tweens(), line, MyLanguageHelper::GetI2Text("Tip_2"), 0.5f,
                            [target](const std::string& typed) {
                                if (target) target->text = typed;
                            })
            .SetDelay(0.5f);
        line.TweenColor(kWhite, 1.0f).SetDelay(1.0f);
        line.TweenColor(kClear, 0.5f).SetDelay(3.0f);
    }
    co_await engine::WaitForSeconds(1.0);
    co_await engine::WaitForSeconds(2.0);
    if (atomNumText && atomImg) {
        atomNumText->color = kClear;
        atomImg->color = kClear;
        atomNumText->TweenColor(kWhite, 1.0f);
        atomImg->TweenColor(kWhite, 1.0f);
        if (engine::Transform* group = atomNumText->transform().parent()) group->gameObject().SetActive(true);
    }
    WriteCount();
    co_await engine::WaitForSeconds(1.0);
    if (tapText) {
        tapText->text = MyLanguageHelper::GetI2Text("Tip_3");
        tapText->gameObject().SetActive(true);
    }
    Show(tapHandImg.get(), true);
    StartCoroutine(AtomRoutine());
}

engine::Routine CamBigbangMove::AtomRoutine() {
    touchDown_ = GlobalTouchManager::TouchDownEvent.Subscribe([this](engine::vec3 position) { OnTouchDown(position); });
    while (atomNum < FullCount) {
        co_await engine::NextFrame();
        atomNum = std::clamp(atomNum + 1, 1, FullCount);
        WriteCount();
        if (creatSun) creatSun->nowTouchCount = atomNum;
        LaunchLittleStar();
        if (atomNum >= FullCount) break;
        co_await engine::WaitForSeconds(StepSeconds);
    }
    touchDown_.Reset();
    Burst();
    DataLog::LogTutorFinish();
    co_await engine::WaitForSeconds(FlyAwaySeconds);
    world().scenes().LoadScene(SceneNames::MyGame);
}

void CamBigbangMove::Burst() {
    if (creatSun && creatSun->startCloud) {
        for (engine::Transform* part : creatSun->startCloud->transform().children()) {
            engine::TweenScale(*part, 0.0f, kShrinkSeconds);
        }
    }
    Show(systemBoom.get(), true);
    // The orbit would put the camera back about the star every frame: the flight needs it off.
    if (ultimateOrbitCamera) ultimateOrbitCamera->SetEnabled(false);
    if (cameraTrans) engine::TweenMove(*cameraTrans, FlyAwayPosition, FlyAwaySeconds);
}

void CamBigbangMove::OnTouchDown(engine::vec3 screenPosition) {
    const engine::vec3 point =
        mainCamera ? tap_screen::PointUnder(world(), *mainCamera, screenPosition) : engine::vec3(0.0f);
    if (mVfxHelper) mVfxHelper->PlayTouchPop(point, 1);
    CountTap();
    HapticManager::Vibrate(ImpactFeedback::Medium);
}

void CamBigbangMove::CountTap() {
    if (tapText && tapText->gameObject().activeSelf() && atomNum > HintCount) {
        tapText->gameObject().SetActive(false);
        Show(tapHandImg.get(), false);
    }
    atomNum = std::clamp(atomNum + engine::Random::Range(1, 3), 1, FullCount);
    WriteCount();
    LaunchLittleStar();
}

void CamBigbangMove::WriteCount() {
    if (atomNumText) atomNumText->text = fmt::format("{0}<color=\"grey\">/{1}</color>", atomNum, FullCount);
}

void CamBigbangMove::LaunchLittleStar() {
    if (!superStart) return;
    engine::GameObject* star = world().Instantiate(*superStart);
    if (!star) return;
    engine::Transform& placed = star->transform();
    placed.SetPosition(engine::vec3(static_cast<float>(engine::Random::Range(-1000, 999)),
                                    static_cast<float>(engine::Random::Range(-2000, 1999)), placed.position().z));
    const engine::vec3 target = creatSun && creatSun->sun ? creatSun->sun->transform().localPosition() : engine::vec3(0.0f);
    engine::TweenMove(placed, target, kStarFlight);
    world().Destroy(star, kStarFlight);
}
