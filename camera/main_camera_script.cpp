/*
 * Runs the main camera's timed work as coroutines over two parallel lists, bodies and orbits, that
 * share one index with the star at 0. SetGalaxyBodies fills them, and until then a flight finds no
 * body and ends at once. During a flight this script moves the transform itself with the orbit
 * camera disabled, then hands the body over as the new target. FinishView shows the achievement
 * bar and ring while the orbit camera rotates by itself. The telescope methods only change the
 * orbits' time scale and the shared speed step.
 */
#include "camera/main_camera_script.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "app/my_language_helper.h"
#include "camera/body_name_key.h"
#include "camera/ultimate_orbit_camera.h"
#include "core/game_data.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "services/my_audio_helper.h"
#include "orbits/celestial_orbit.h"

using CelestialMechanics::CelestialOrbit;
using engine::vec3;

namespace {

constexpr double kFlightSeconds = 1.0;
constexpr double kUnlockWaitSeconds = 1.0;
constexpr double kTau = 6.2831854820251465;
// Phones taller than this (height / width) keep the bar clear of the notch.
constexpr float kTallScreenRatio = 2.16f;
const engine::vec2 kTallScreenBarPlace{0.0f, -96.0f};
constexpr float kBarSlideStart = 0.7f;  // of the screen height, above the canvas centre
constexpr float kBarSlideSeconds = 1.0f;
constexpr float kRingScale = 10.0f;
constexpr float kRingGrowSeconds = 5.0f;
constexpr double kRingSeconds = 5.0;

std::string Localized(const std::string& term) { return MyLanguageHelper::GetI2Text(term); }

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct instead of the shared static buffer that std::localtime
    // returns.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M", &local);
    return text;
}

// A missing child, or one without a Text, is skipped silently, so the bar still appears with its
// other parts filled in.
void SetChildText(engine::GameObject& bar, const char* child, const std::string& text) {
    engine::Transform* found = bar.transform().Find(child);
    if (auto* label = found ? found->gameObject().GetComponent<engine::Text>() : nullptr) label->text = text;
}

// Height of the element's pivot above the centre of its parent's rect.
float LocalHeight(const engine::RectTransform& rect) {
    const engine::UiRect own = rect.LocalRect();
    const engine::Transform* parent = rect.transform().parent();
    const auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const float centre = parentRect ? parentRect->LocalRect().center().y : 0.0f;
    // With a lower edge at 300, a height of 100, a pivot of 0.5 and a parent centre at 0, the
    // result is 350.
    return own.min.y + own.size().y * rect.pivot.y - centre;
}

// The bar drops in from above the screen to where it was laid out.
void SlideIn(engine::World& world, engine::RectTransform& rect, float screenHeight) {
    // Read before the offset is added, because this is the value the tween has to end on.
    const float laidOut = rect.anchoredPosition.y;
    // Swaps the pivot's present height for 0.7 of the screen height. On a canvas 1000 high with
    // the pivot at 350, the bar is lifted by 350 to 700, which is 200 above the top edge at 500.
    rect.anchoredPosition.y += kBarSlideStart * screenHeight - LocalHeight(rect);
    engine::RectTransform* moved = &rect;
    world.tweens()
        .To<float>([moved] { return moved->anchoredPosition.y; }, [moved](const float& y) { moved->anchoredPosition.y = y; },
                   laidOut, kBarSlideSeconds)
        .SetTarget(rect);
}

}  // namespace

void MainCameraScript::Awake() {
    // References set by whoever built the object win; only empty ones are looked up here.
    if (!mainCamera) mainCamera = gameObject().GetComponent<engine::Camera>();
    if (!orbitCamera) orbitCamera = gameObject().GetComponent<UltimateOrbitCamera>();
}

void MainCameraScript::Start() {
    if (!mainCanvas) mainCanvas = world().Find("Canvas");
    doneLayerTip_ = Port<DoneLayerTip>::On(mainCanvas.get());
    reports = Port<CameraReports>::InScene(world());
    // Both handlers capture this object while the events are static and outlive it, so the
    // subscriptions are kept in members and released in OnDestroy.
    touchDown_ = UltimateOrbitCamera::TouchDownEvent.Subscribe([this](vec3) { isTouchDown = true; });
    touchUp_ = UltimateOrbitCamera::TouchUpEvent.Subscribe([this] { isTouchDown = false; });
    // The step is static and would otherwise carry over from an earlier instance, while newly
    // built orbits have not been sped up.
    teleSpeedMulti = 1;
}

void MainCameraScript::OnDestroy() {
    // Ends both subscriptions before the object goes, so a later touch cannot call a handler on a
    // destroyed script.
    touchDown_.Reset();
    touchUp_.Reset();
}

void MainCameraScript::SetGalaxyBodies(const std::vector<engine::Transform*>& bodies,
                                       const std::vector<CelestialOrbit*>& orbits) {
    // Entry i of both lists must describe the same body, as flights take the position from one and
    // the orbit angle from the other. Earlier contents are replaced.
    planetsTrans.assign(bodies.begin(), bodies.end());
    celestialOrbits.assign(orbits.begin(), orbits.end());
}

void MainCameraScript::SetOrbitTarget(engine::Transform* target) {
    if (orbitCamera) orbitCamera->target = target;
}

void MainCameraScript::ShowPlanetView(int _showIndex, bool wait) {
    // Choosing the body already shown starts no flight. As showIndex begins at 0, this includes a
    // first request for the star.
    if (_showIndex == showIndex) return;
    lastShowIndex = showIndex;
    // Set before the flight starts, so GetShowIndex reports the destination while the camera is
    // still on its way.
    showIndex = _showIndex;
    // Only one flight may run at a time, otherwise two coroutines would pull the same transform
    // towards different bodies.
    if (orbitRadiusCorou.isRunning()) StopCoroutine(orbitRadiusCorou);
    orbitRadiusCorou = StartCoroutine(ChangeOrbitRadius(wait));
}

engine::Transform* MainCameraScript::BodyAt(int index) const {
    // Indices outside the list, negative ones included, give null, so callers can pass an index on
    // without checking it first.
    if (index < 0 || index >= static_cast<int>(planetsTrans.size())) return nullptr;
    return planetsTrans[static_cast<size_t>(index)].get();
}

CelestialOrbit* MainCameraScript::OrbitAt(int index) const {
    if (index < 0 || index >= static_cast<int>(celestialOrbits.size())) return nullptr;
    return celestialOrbits[static_cast<size_t>(index)].get();
}

engine::quat MainCameraScript::ViewRotation(int index) const {
    // The clamp keeps the lookup inside the nine rows, so index 12 uses row 8. The orbit is looked
    // up with the unclamped index, and a body without one counts as being at angle 0.
    const vec3 angles = PLANETS_ORIGIN_ROTATION.at(static_cast<size_t>(std::clamp(index, 0, 8)));
    const CelestialOrbit* orbit = OrbitAt(index);
    const double anomaly = orbit ? orbit->anomaly() : 0.0;
    // Turning against the body's angle on its orbit shows every body from the same side of its star.
    const auto turn = static_cast<float>(anomaly / kTau * 360.0);
    // A body a quarter of the way round has an anomaly of about 1.57, so turn is 90 and a yaw of
    // 320 becomes 230.
    return engine::Euler(angles.x, angles.y - turn, angles.z);
}

void MainCameraScript::PauseOrbits(bool paused) {
    // Starts at 1 because entry 0 belongs to the star. SetPlanetTimeScale skips it in the same
    // way.
    for (size_t i = 1; i < celestialOrbits.size(); ++i) {
        if (CelestialOrbit* orbit = celestialOrbits[i].get()) orbit->SetSimulate(!paused);
    }
}

// The flight waits if asked, takes the camera from the orbit control, eases it to the body for one
// second and gives it back. Each suspension lets other code run, so the body and the orbit camera
// are tested again after waits instead of being trusted from the start.
engine::Routine MainCameraScript::ChangeOrbitRadius(bool wait) {
    if (wait) co_await engine::WaitForSeconds(kUnlockWaitSeconds);
    const int index = showIndex;
    const engine::Ref<engine::Transform> body = BodyAt(index);
    if (!body || !orbitCamera) co_return;
    isCamMoving = true;
    // Switched off so that the orbit control and this routine do not both steer the transform.
    orbitCamera->SetEnabled(false);
    orbitCamera->target = nullptr;
    engine::Transform& cam = transform();
    const float d = orbitCamera->distance;
    // The spot lies d units back along the camera's own viewing direction. With no rotation, d =
    // 60 and the body at (10, 0, 0), it is (10, 0, -60). It depends on the current rotation, so it
    // has to be worked out again as the camera turns.
    const auto placeBehind = [&] { return cam.rotation() * vec3(0.0f, 0.0f, -d) + body->position(); };
    vec3 destination = placeBehind();
    // The body holds still while the camera flies to it.
    PauseOrbits(true);
    if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayFlightAudio();
    double timer = kFlightSeconds;
    co_await engine::NextFrame();
    while (timer > 0.0) {
        timer -= world().clock().deltaTime();
        // The body can be destroyed between frames; leaving the loop here still reaches the
        // clean-up below, which lets the orbits run again.
        if (!body) break;
        const auto done = static_cast<float>(std::clamp((kFlightSeconds - timer) / kFlightSeconds, 0.0, 1.0));
        // Each frame covers part of the gap that is left, not of the whole path: a quarter of it
        // at half time and half of it at the end. The start is soft, and a small gap may remain
        // when the orbit camera takes over.
        cam.SetPosition(glm::mix(cam.position(), destination, done * 0.5f));
        // Computed before this frame's turn, so the position follows the rotation one frame
        // behind.
        destination = placeBehind();
        // The fraction reaches 1 when the time is up, so the rotation, unlike the position,
        // arrives exactly.
        cam.SetRotation(glm::slerp(cam.rotation(), ViewRotation(index), done));
        co_await engine::NextFrame();
    }
    if (body) cam.SetRotation(ViewRotation(index));
    // Placed ahead of the null test so that the orbits resume even if the body vanished during the
    // flight.
    PauseOrbits(false);
    if (!body) {
        isCamMoving = false;
        co_return;
    }
    co_await engine::NextFrame();
    if (orbitCamera) {
        // The target goes in before the control is enabled, so that it starts on the new body and
        // not on the null set at take-off.
        orbitCamera->target = body.get();
        orbitCamera->SetEnabled(true);
    }
    isCamMoving = false;
}

void MainCameraScript::SetPlanetTimeScale(double scale) {
    for (size_t i = 1; i < celestialOrbits.size(); ++i) {
        if (CelestialOrbit* orbit = celestialOrbits[i].get()) orbit->timeScale = scale;
    }
}

void MainCameraScript::SetTelescopeSpeed(int speedMulti) {
    static constexpr std::array<double, 3> kTimeScales{1.0, 5.0, 25.0};
    // Steps 1, 2 and 3 run the orbits at 1, 5 and 25 times normal speed. Any other value is
    // ignored and leaves both the orbits and the stored step unchanged.
    if (speedMulti < 1 || speedMulti > 3) return;
    SetPlanetTimeScale(kTimeScales[static_cast<size_t>(speedMulti - 1)]);
    teleSpeedMulti = static_cast<std::uint8_t>(speedMulti);
}

void MainCameraScript::RestoreTelescopeSpeed() {
    SetPlanetTimeScale(1.0);
    teleSpeedMulti = 1;
}

void MainCameraScript::SetOrbitControlEnabled(bool enabled) {
    if (orbitCamera) orbitCamera->SetEnabled(enabled);
}

std::string MainCameraScript::BodyName(int index) const {
    const engine::Transform* orbitObject = BodyAt(index);
    if (!orbitObject) return {};
    // An orbit object without children stands for the body itself, so its own name is used; an
    // index with no body gives an empty name.
    const engine::Transform* body = orbitObject->childCount() > 0 ? orbitObject->GetChild(0) : orbitObject;
    return body->gameObject().name();
}

std::string MainCameraScript::FinishNameKey(int planetIndex) const {
    const int galaxy = GameData::GetCurrentGalaxyIndex();
    // Galaxy 5 builds its key from the position, counted from 1: index 2 gives "5_Planet_3". Other
    // galaxies derive it from the body's object name.
    if (galaxy == 5) return fmt::format("5_Planet_{0}", planetIndex + 1);
    return LayerNameKey(planetIndex);
}

std::string MainCameraScript::LayerNameKey(int planetIndex) const {
    return BodyNameKey(BodyName(planetIndex));
}

std::string MainCameraScript::IconPath(int planetIndex) const {
    const int galaxy = GameData::GetCurrentGalaxyIndex();
    // Icons of galaxies 1 and 5 are filed under the body's object name, those of the others under
    // its number from 1: index 0 in galaxy 3 gives "Sprites/Planets3/1".
    if (galaxy == 1 || galaxy == 5) return fmt::format("Sprites/Planets{0}/{1}", galaxy, BodyName(planetIndex));
    return fmt::format("Sprites/Planets{0}/{1}", galaxy, planetIndex + 1);
}

bool MainCameraScript::IsAutoRotating() const { return orbitCamera && orbitCamera->autoRotateOn; }

void MainCameraScript::StartFinishView(int planetIndex) {
    // Set before the coroutine starts, so IsAutoRotating is already true when this call returns.
    // FinishView clears it as its last step.
    if (orbitCamera) orbitCamera->autoRotateOn = true;
    StartCoroutine(FinishView(planetIndex));
}

// Returns null without a canvas or when the bar cannot be created; FinishView accepts that and
// plays the rest of the sequence.
engine::GameObject* MainCameraScript::CreateAchievementBar(int planetIndex) {
    if (!mainCanvas) return nullptr;
    engine::GameObject* bar = world().Instantiate("Views/Main/AchievementBar", &mainCanvas->transform());
    if (!bar) return nullptr;
    SetChildText(*bar, "AchieveText", fmt::format("{0} {1}", Localized(FinishNameKey(planetIndex)), Localized("Completed")));
    SetChildText(*bar, "TimeText", LocalTimeText());
    engine::Transform* icon = bar->transform().Find("Icon");
    auto* image = icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr;
    // The sprite is loaded only if there is an image to take it, and a failed load leaves the
    // prefab's own icon in place.
    if (auto sprite = image ? world().resources().Load<engine::Sprite>(IconPath(planetIndex)) : nullptr) image->sprite = sprite;
    if (auto* rect = bar->GetComponent<engine::RectTransform>()) {
        const engine::Screen& screen = world().screen();
        // A 540 x 1170 screen has a ratio of about 2.17 and counts as tall; 540 x 960, at 1.78,
        // does not. The place must be set before SlideIn, which takes the current position as the
        // end of its slide.
        if (static_cast<float>(screen.height()) / static_cast<float>(screen.width()) > kTallScreenRatio) {
            rect->anchoredPosition = kTallScreenBarPlace;
        }
        const auto* canvasRect = mainCanvas->GetComponent<engine::RectTransform>();
        // The canvas height is preferred because the bar is positioned in canvas units; screen
        // pixels are only the fallback for a canvas without a RectTransform.
        SlideIn(world(), *rect, canvasRect ? canvasRect->LocalRect().size().y : static_cast<float>(screen.height()));
    }
    return bar;
}

engine::Routine MainCameraScript::FinishView(int planetIndex) {
    // Bar and ring are held as references and tested again after the five-second wait, since
    // either may have been destroyed by then.
    const engine::Ref<engine::GameObject> bar = CreateAchievementBar(planetIndex);
    co_await engine::NextFrame();
    engine::Ref<engine::GameObject> ring;
    if (engine::Transform* orbitObject = BodyAt(planetIndex)) {
        // Parented to the body's object, so the ring travels with it along the orbit. Its growth
        // lasts as long as the wait below, so it reaches full size just as it is removed.
        ring = world().Instantiate("Prefabs/RingNova_Achieve", orbitObject);
        if (ring) engine::TweenScale(ring->transform(), kRingScale, kRingGrowSeconds);
    }
    reports->PlayAchievePlanetAudio();
    co_await engine::WaitForSeconds(kRingSeconds);
    if (ring) world().Destroy(ring.get());
    if (bar) world().Destroy(bar.get());
    if (orbitCamera) orbitCamera->autoRotateOn = false;
}

// Reports the layer for the body currently shown, not for one passed in. In galaxy 2 with
// showIndex 3 and layerNum 4, the message uses "Layer_3", FinishLayer gets "2_Planet4_Layer4" and
// FinishLayer2 gets 2, 4 and 3.
void MainCameraScript::StartDoneLayer(int layerNum, bool /*showAds*/) {
    const int galaxy = GameData::GetCurrentGalaxyIndex();
    const std::string message =
        fmt::format("{0} {1} {2}", Localized(LayerNameKey(showIndex)), Localized(fmt::format("Layer_{0}", layerNum - 1)), Localized("Completed"));
    // The message never offers an ad.
    doneLayerTip_->ShowDoneLayerTip(message, false);
    if (MyAudioHelper* audio = MyAudioHelper::instance.get()) audio->PlayWinAudio();
    reports->FinishLayer(fmt::format("{0}_Planet{1}_Layer{2}", galaxy, showIndex + 1, layerNum));
    reports->FinishLayer2(galaxy, showIndex + 1, layerNum - 1);
    reports->SetFirstShowTime(0);
    reports->ShowRatingDialog();
}
