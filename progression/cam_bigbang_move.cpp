/*
 * Plays the opening as a chain of coroutines steered by a settings table. Start either begins the
 * story at once or lets the camera creep until a key press; the story reveals the count, the count
 * loop and the player's taps both raise atomNum, and a full count leads to one of two endings and
 * then the game scene. Only the loop acts on a full count, so a tap can complete it but never
 * starts an ending itself. Scene references are tested before use: an empty one costs its own
 * effect, and the sequence goes on.
 */
#include "progression/cam_bigbang_move.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "app/my_language_helper.h"
#include "app/scene_names.h"
#include "bodies/create_sun.h"
#include "bodies/vfx_helper.h"
#include "camera/global_touch_manager.h"
#include "camera/tap_screen.h"
#include "camera/ultimate_orbit_camera.h"
#include "core/constants.h"
#include "core/haptic_manager.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/data_log.h"

namespace {

const engine::vec4 kWhite{1.0f};
// White with zero alpha, not black: a fade between the two colours changes alpha alone, so the
// text never passes through grey.
const engine::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kShrinkSeconds = 0.2f;
constexpr float kStarFlight = 1.0f;
// Where the sphere's shrinking ends and the vortex's growth begins.
constexpr float kVanished = 0.01f;
constexpr float kVortexFull = 5.0f;
constexpr float kDiveZ = -10.0f;
constexpr float kDiveSeconds = 5.0f;
// Set without a language lookup, unlike the story's terms, so it reads the same in every language.
constexpr const char* kYearsAgo = "5.56 billion years ago";

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The parent holds both the number and its icon, so switching it shows or hides the two together.
// Null without a counter or without a parent, which Show accepts.
engine::GameObject* CountGroup(engine::Text* counter) {
    engine::Transform* group = counter ? counter->transform().parent() : nullptr;
    return group ? &group->gameObject() : nullptr;
}

// A random multiple of 30 degrees, a twelfth of a turn.
float TwelfthTurn() { return 30.0f * static_cast<float>(engine::Random::Range(0, 12)); }

}  // namespace

void CamBigbangMove::Start() {
    if (style_.resetsFirstPlay) engine::PlayerPrefs::SetInt(Constants::PREF_IS_FIRST_PLAY, 0);
    Show(systemBoom.get(), false);
    // The key form leaves here without a title term, a cloud or a tutorial report; its story
    // starts later, from StartKeyMove.
    if (style_.waitsForKey) {
        CreepIn();
        return;
    }
    if (titleText && !style_.titleTerm.empty()) titleText->text = MyLanguageHelper::GetI2Text(style_.titleTerm);
    StartCoroutine(Story());
    CreateSunCloud();
    if (style_.reportsTutorial) DataLog::LogTutorBegin();
}

void CamBigbangMove::CreateSunCloud() {
    if (style_.cloudPath.empty()) return;
    engine::GameObject* cloud = world().Instantiate(style_.cloudPath);
    creatSun = cloud ? cloud->GetComponent<CreateSun>() : nullptr;
    // The orbit is touched only after a cloud was asked for. The target is set before enabling, so
    // the orbit already has its star when it first runs; a cloud without a sun leaves the target
    // as it was.
    if (!style_.orbitCamera || !ultimateOrbitCamera) return;
    if (creatSun && creatSun->sun) ultimateOrbitCamera->target = &creatSun->sun->transform();
    ultimateOrbitCamera->SetEnabled(true);
}

void CamBigbangMove::CreepIn() {
    Show(part1Gos.get(), true);
    Show(part2Gos.get(), false);
    if (cameraTrans) {
        // The goal is relative to where the scene put the camera: from z -50 it creeps to -10. At
        // 40 units in 20 s with linear easing that is a steady 2 units a second.
        const float z = cameraTrans->localPosition().z + CreepDistance;
        camTweener = engine::TweenLocalMoveAxis(*cameraTrans, engine::Axis::Z, z, CreepSeconds).SetEase(engine::Ease::Linear);
    }
    if (titleText) FadeIn(*titleText, 1.0f);
}

void CamBigbangMove::Update() {
    if (!style_.waitsForKey || keyMoveStarted_) return;
    if (world().input().GetKeyDown(engine::Key::M)) StartKeyMove();
}

// Only the first press counts: another would start a second story and a second count.
void CamBigbangMove::StartKeyMove() {
    keyMoveStarted_ = true;
    // The creep may still be running, and two tweens writing the camera's z would fight over it.
    camTweener.Kill();
    if (titleText) titleText->text.clear();
    // With no camera there is no move whose end could start the story, so it starts right away.
    if (!cameraTrans) {
        StartCoroutine(Story());
        return;
    }
    // The move belongs to the camera; the opening may be gone before it ends.
    engine::Ref<CamBigbangMove> self(this);
    camTweener = engine::TweenMoveAxis(*cameraTrans, engine::Axis::Z, KeyMoveZ, KeyMoveSeconds)
                     .SetEase(engine::Ease::InOutQuad)
                     .OnUpdate([self] {
                         // Tested on each update and never cleared here. Starting from z 0, the
                         // line at 400 is 0.267 of the way to 1500; the first half of the easing
                         // is 2t², so it is crossed at t = 0.37, about 3.7 s into the 10.
                         if (self && self->cameraTrans && self->cameraTrans->position().z >= StarLineZ) self->isStarBeLine = true;
                     })
                     .OnComplete([self] {
                         if (!self) return;
                         Show(self->part1Gos.get(), false);
                         self->StartCoroutine(self->Story());
                     });
}

// Each wait here is matched to a tween started just before it or to a pause between reveals. The
// count loop is started rather than awaited, so this routine ends while the count runs on.
engine::Routine CamBigbangMove::Story() {
    if (style_.cameraToOriginSeconds > 0.0f && cameraTrans) {
        engine::TweenMove(*cameraTrans, engine::vec3(0.0f), style_.cameraToOriginSeconds);
        co_await engine::WaitForSeconds(style_.cameraToOriginSeconds);
    }
    co_await engine::WaitForSeconds(style_.storyDelay);
    co_await StoryLines();
    if (style_.showsSecondStage) Show(part2Gos.get(), true);
    co_await engine::WaitForSeconds(2.0);
    if (style_.hintBeforeCount) {
        ShowHint();
        co_await engine::WaitForSeconds(1.0);
        ShowCount();
    } else {
        ShowCount();
        co_await engine::WaitForSeconds(1.0);
        ShowHint();
    }
    StartCoroutine(AtomRoutine());
}

// Tweens are started and left to run; only the waits pace the routine. It returns while the typed
// line is still fading in, and that line's last fade plays during the caller's next steps.
engine::Routine CamBigbangMove::StoryLines() {
    if (style_.fadesTitleOut) {
        if (titleText) titleText->TweenColor(kClear, 0.5f);
        co_await engine::WaitForSeconds(0.5);
    }
    if (yearsText) {
        if (!style_.storyTerm.empty()) yearsText->text = MyLanguageHelper::GetI2Text(style_.storyTerm);
        yearsText->gameObject().SetActive(true);
        yearsText->TweenColor(kWhite, 1.0f).SetEase(engine::Ease::InOutQuart);
    }
    co_await engine::WaitForSeconds(2.0);
    if (yearsText) {
        engine::Text& line = *yearsText;
        line.TweenColor(kClear, 0.5f);
        // The old line fades out in 0.5 s, then the new one is typed from 0.5 to 1.0 s while still
        // transparent, so the swap is not seen. It shows from 1.0 to 2.0 s, so lastFadeDelay has
        // to be at least 2 or the two fades overlap. With the default 3, the last fade starts
        // about when Story reveals the count or the hint: 1 s here plus 2 s there.
        Type(line, style_.typedIsTerm ? MyLanguageHelper::GetI2Text(style_.typedText) : style_.typedText, 0.5f, 0.5f);
        line.TweenColor(kWhite, 1.0f).SetDelay(1.0f);
        line.TweenColor(kClear, 0.5f).SetDelay(style_.lastFadeDelay);
    }
    co_await engine::WaitForSeconds(1.0);
}

void CamBigbangMove::ShowCount() {
    engine::GameObject* group = CountGroup(atomNumText.get());
    // Both are cleared before the group is switched on, or they would flash at full strength
    // first. The fade needs the number and the icon; with one missing the group simply appears.
    if (style_.countFadesIn && atomNumText && atomImg) {
        atomNumText->color = kClear;
        atomImg->color = kClear;
        atomNumText->TweenColor(kWhite, 1.0f);
        atomImg->TweenColor(kWhite, 1.0f);
    }
    Show(group, true);
    WriteCount();
}

void CamBigbangMove::ShowHint() {
    if (tapText) {
        if (!style_.hintTerm.empty()) tapText->text = MyLanguageHelper::GetI2Text(style_.hintTerm);
        tapText->gameObject().SetActive(true);
        if (style_.hintFadesIn) FadeIn(*tapText, 1.0f);
    }
    if (style_.showsHand) Show(tapHandImg.get(), true);
}

engine::Routine CamBigbangMove::AtomRoutine() {
    if (style_.showsTapPicture) Show(tapImgUI.get(), true);
    if (style_.tapsCounted) {
        // Subscribing only now means that taps during the story count for nothing. The handler
        // keeps a bare this, so OnDisable must drop the subscription too.
        touchDown_ = GlobalTouchManager::TouchDownEvent.Subscribe([this](engine::vec3 position) { OnTouchDown(position); });
    }
    while (atomNum < FullCount) {
        co_await engine::NextFrame();
        Step();
        // Leaves without a last pause when this step filled the count. If a tap fills it during
        // the pause, the loop condition ends it and no further Step runs.
        if (atomNum >= FullCount) break;
        co_await engine::WaitForSeconds(style_.stepSeconds);
    }
    // Dropped before the ending, so that taps during it no longer launch stars, buzz or rewrite
    // the count.
    touchDown_.Reset();
    if (style_.ending == BigbangStyle::Ending::Vortex) {
        co_await VortexEnding();
    } else {
        co_await FlyAway();
    }
    world().scenes().LoadScene(SceneNames::MyGame);
}

void CamBigbangMove::Step() {
    // The count moves first, because the text, the cloud and the sphere below all read the new
    // value.
    atomNum = std::clamp(atomNum + 1, 1, FullCount);
    WriteCount();
    if (creatSun) creatSun->nowTouchCount = atomNum;
    if (style_.starEachStep) LaunchLittleStar();
    if (style_.sphereGrows && bigbangSphere) {
        const float share = static_cast<float>(atomNum) / static_cast<float>(FullCount);
        // The scale grows in a straight line from 2 towards 5: at 50 atoms the share is 0.5 and
        // the scale 2 * (0.75 + 1) = 3.5; at 100 it is 2 * 2.5 = 5.
        bigbangSphere->SetLocalScale(engine::vec3(2.0f * (share * 1.5f + 1.0f)));
    }
    if (style_.orbitAtomEachStep) AddOrbitAtom();
}

engine::Routine CamBigbangMove::FlyAway() {
    if (style_.burst) {
        if (creatSun && creatSun->startCloud) {
            // The parts shrink one by one about their own centres; the cloud's root keeps its
            // scale.
            for (engine::Transform* part : creatSun->startCloud->transform().children()) {
                engine::TweenScale(*part, 0.0f, kShrinkSeconds);
            }
        }
        Show(systemBoom.get(), true);
    }
    // The orbit would put the camera back about the star every frame: the flight needs it off.
    if (ultimateOrbitCamera) ultimateOrbitCamera->SetEnabled(false);
    if (cameraTrans) engine::TweenMove(*cameraTrans, FlyAwayPosition, FlyAwaySeconds);
    if (style_.reportsTutorial) DataLog::LogTutorFinish();
    // Waits as long as the flight takes, so the scene changes on arrival. Without a camera the
    // wait still gives the burst its time.
    co_await engine::WaitForSeconds(FlyAwaySeconds);
}

// The waits add up while the tweens overlap. With the default settings the vortex is moved 6 s
// into its 10 s of growth, and the lines come 5 s after that, just as the 5 s dive ends.
engine::Routine CamBigbangMove::VortexEnding() {
    const BigbangStyle::Vortex& vortex = style_.vortex;
    if (bigbangSphere) engine::TweenScale(*bigbangSphere, kVanished, vortex.sphereShrinkSeconds);
    if (vortex.galaxyBurst && galaxyEffect) {
        galaxyEffect->SetLocalScale(engine::vec3(0.1f));
        engine::TweenScale(*galaxyEffect, 1.0f, 1.4f).SetEase(engine::Ease::InSine);
    }
    co_await engine::WaitForSeconds(vortex.growAfter);
    if (vortexParent) {
        vortexParent->SetLocalScale(engine::vec3(kVanished));
        engine::TweenScale(*vortexParent, kVortexFull, vortex.vortexGrowSeconds);
    }
    // The first growth takes 1.4 s, and this one waits 1.5 s more after growAfter, so the two
    // never drive the scale at once.
    if (vortex.galaxyBurst && galaxyEffect) engine::TweenScale(*galaxyEffect, kVortexFull, 4.0f).SetDelay(1.5f);
    Show(CountGroup(atomNumText.get()), false);
    co_await engine::WaitForSeconds(vortex.moveAfter);
    if (vortexParent) vortexParent->SetPosition(vortex.vortexPosition);
    if (cameraTrans) {
        cameraTrans->SetPosition(vortex.cameraPosition);
        engine::TweenMoveAxis(*cameraTrans, engine::Axis::Z, kDiveZ, kDiveSeconds).SetEase(engine::Ease::InOutQuad);
    }
    co_await engine::WaitForSeconds(vortex.linesAfter);
    Show(part1Gos.get(), false);
    Show(part2Gos.get(), false);
    co_await ClosingLines();
}

engine::Routine CamBigbangMove::ClosingLines() {
    const BigbangStyle::Vortex& vortex = style_.vortex;
    if (yearsText) {
        yearsText->text = kYearsAgo;
        yearsText->gameObject().SetActive(true);
        FadeIn(*yearsText, 1.0f);
    }
    // Each wait runs from the moment the previous line was set or began typing, not from the end
    // of its typing, so a wait should cover the typing before it. The waits run even without a
    // text, which keeps the scene change on time.
    for (const BigbangStyle::Line& line : vortex.lines) {
        co_await engine::WaitForSeconds(line.wait);
        if (!yearsText) continue;
        if (line.typeSeconds > 0.0f) {
            Type(*yearsText, line.text, line.typeSeconds, 0.0f);
        } else {
            yearsText->text = line.text;
        }
    }
    co_await engine::WaitForSeconds(vortex.loadAfter);
}

void CamBigbangMove::FadeIn(engine::Text& text, float seconds) {
    text.color = kClear;
    text.TweenColor(kWhite, seconds);
}

void CamBigbangMove::Type(engine::Text& text, std::string typed, float seconds, float delay) {
    // The typing runs among the world's tweens and may outlast the text, so the callback tests
    // this reference on each call.
    engine::Ref<engine::Text> target(&text);
    engine::TweenTyping(world().tweens(), text, std::move(typed), seconds,
                        [target](const std::string& shown) {
                            if (target) target->text = shown;
                        })
        .SetDelay(delay);
}

void CamBigbangMove::OnTouchDown(engine::vec3 screenPosition) {
    const engine::vec3 point =
        mainCamera ? tap_screen::PointUnder(world(), *mainCamera, screenPosition) : engine::vec3(0.0f);
    if (mVfxHelper) mVfxHelper->PlayTouchPop(point, 1);
    CountTap();
    HapticManager::Vibrate(ImpactFeedback::Medium);
}

void CamBigbangMove::CountTap() {
    // Compares the count before this tap is added: at 20 a tap leaves the hint up even if it
    // carries the count past 20, and the next tap hides it.
    if (tapText && tapText->gameObject().activeSelf() && atomNum > style_.hintHiddenAbove) {
        tapText->gameObject().SetActive(false);
        Show(tapHandImg.get(), false);
    }
    atomNum = std::clamp(atomNum + engine::Random::Range(1, 3), 1, FullCount);
    WriteCount();
    if (style_.starOnTap) LaunchLittleStar();
}

void CamBigbangMove::WriteCount() {
    // The format is picked at run time, so fmt cannot check it while compiling; a malformed one
    // throws here. "{0}" turns 42 into "42".
    if (atomNumText) atomNumText->text = fmt::format(fmt::runtime(style_.counterFormat), atomNum);
}

void CamBigbangMove::LaunchLittleStar() {
    if (!superStart) return;
    engine::GameObject* star = world().Instantiate(*superStart);
    if (!star) return;
    engine::Transform& placed = star->transform();
    // Only x and y are scattered; z stays as the prefab has it.
    placed.SetPosition(engine::vec3(static_cast<float>(engine::Random::Range(-1000, 999)),
                                    static_cast<float>(engine::Random::Range(-2000, 1999)), placed.position().z));
    engine::vec3 target = creatSun && creatSun->sun ? creatSun->sun->transform().localPosition() : engine::vec3(0.0f);
    if (style_.starToFarPoint) target = BigbangStyle::FarStarTarget;
    engine::TweenMove(placed, target, kStarFlight);
    // The same delay as the flight, so the star disappears as it arrives.
    world().Destroy(star, kStarFlight);
}

// The atom's copy is tilted to a random orbital plane and turned to a random place on it.
void CamBigbangMove::AddOrbitAtom() {
    if (!atomGo) return;
    engine::GameObject* atom = world().Instantiate(*atomGo, bigbangParent.get());
    if (!atom) return;
    const float angle = TwelfthTurn();
    const engine::vec3 tilt(TwelfthTurn(), TwelfthTurn(), TwelfthTurn());
    // The right-hand factor applies first: the atom is turned about Y, then the tilt carries that
    // whole orbit into its plane. Swapped, the turn would go about the untilted Y axis and leave
    // the plane.
    atom->transform().SetLocalRotation(engine::Euler(tilt) * engine::AngleAxis(angle, engine::vec3(0.0f, 1.0f, 0.0f)));
}
