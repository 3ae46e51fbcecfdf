#pragma once
// The big-bang opening's controller on "MainContainer" of "MyLoading": the story lines fade
// in over the star-forming cloud, then the atom count climbs from 1 to 100, by itself every
// 0.2 s and faster with every tap (a burst, a haptic tick and a little star flying into the
// cloud). At 100 the cloud bursts, the camera flies away and the game scene loads.
// The opening's older forms (cam_bigbang_variants.h) run on this same controller with their
// own BigbangStyle.
#include <memory>
#include <string>

#include "bodies/opening_count.h"
#include "camera/touch_event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/tween/tween.h"
#include "progression/bigbang_style.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Prefab;
class Text;
class Transform;
}  // namespace engine
class CreateSun;
class UltimateOrbitCamera;
class VfxHelper;

class CamBigbangMove : public engine::Component, public OpeningCount {
public:
    static constexpr int FullCount = 100;
    // Taps hide the hint only once the count has passed this.
    static constexpr int HintCount = 20;
    static constexpr double StepSeconds = 0.2;
    // Where the camera flies at the end, and how long the game waits for it.
    static constexpr engine::vec3 FlyAwayPosition{0.0f, 0.0f, 6500.0f};
    static constexpr float FlyAwaySeconds = 3.0f;
    // The creeping camera of the oldest form, and its move once M is pressed.
    static constexpr float CreepDistance = 40.0f;
    static constexpr float CreepSeconds = 20.0f;
    static constexpr float KeyMoveZ = 1500.0f;
    static constexpr float KeyMoveSeconds = 10.0f;
    static constexpr float StarLineZ = 400.0f;

    CamBigbangMove() : CamBigbangMove(BigbangStyle::Main()) {}

    bool isStarBeLine = false;
    engine::Ref<engine::Transform> cameraTrans;
    engine::TweenHandle camTweener;
    engine::Ref<engine::GameObject> part1Gos;
    engine::Ref<engine::GameObject> part2Gos;
    engine::Ref<engine::Transform> bigbangParent;
    std::shared_ptr<engine::Prefab> atomGo;
    engine::Ref<engine::Transform> bigbangSphere;
    engine::Ref<engine::Transform> vortexParent;
    engine::Ref<engine::Transform> galaxyEffect;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> yearsText;
    engine::Ref<engine::Text> tapText;
    engine::Ref<engine::GameObject> tapHandImg;
    engine::Ref<engine::Text> atomNumText;  // it shares its parent group with the icon
    engine::Ref<engine::Image> atomImg;
    engine::Ref<engine::GameObject> tapImgUI;
    engine::Ref<VfxHelper> mVfxHelper;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CreateSun> creatSun;
    std::shared_ptr<engine::Prefab> superStart;
    engine::Ref<engine::GameObject> systemBoom;
    engine::Ref<UltimateOrbitCamera> ultimateOrbitCamera;
    int atomNum = 1;

    int AtomNum() const override { return atomNum; }
    const BigbangStyle& style() const { return style_; }
    // A tap on the view at a screen point, once the count runs.
    void OnTouchDown(engine::vec3 screenPosition);

protected:
    explicit CamBigbangMove(BigbangStyle style) : style_(std::move(style)) {}
    void Start() override;
    void Update() override;
    void OnDisable() override { touchDown_.Reset(); }

private:
    void CreateSunCloud();
    void CreepIn();
    void StartKeyMove();
    engine::Routine Story();
    engine::Routine StoryLines();
    void ShowCount();
    void ShowHint();
    engine::Routine AtomRoutine();
    void Step();
    void CountTap();
    void WriteCount();
    void LaunchLittleStar();
    void AddOrbitAtom();
    engine::Routine FlyAway();
    engine::Routine VortexEnding();
    engine::Routine ClosingLines();
    void FadeIn(engine::Text& text, float seconds);
    void Type(engine::Text& text, std::string typed, float seconds, float delay);

    BigbangStyle style_;
    bool keyMoveStarted_ = false;
    TouchEvent<engine::vec3>::Subscription touchDown_;
};
