#pragma once
// The big-bang opening's controller on "MainContainer" of "MyLoading": the story lines fade
// in over the star-forming cloud, then the atom count climbs from 1 to 100, by itself every
// 0.2 s and faster with every tap (a burst, a haptic tick and a little star flying into the
// cloud). At 100 the cloud bursts, the camera flies away and the game scene loads.
#include <memory>

#include "bodies/opening_count.h"
#include "camera/touch_event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Prefab;
class Text;
class Transform;
}  // namespace engine
class CreatSun;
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

    engine::Ref<engine::Transform> cameraTrans;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> yearsText;
    engine::Ref<engine::Text> tapText;
    engine::Ref<engine::GameObject> tapHandImg;
    engine::Ref<engine::Text> atomNumText;  // it shares its parent group with the icon
    engine::Ref<engine::Image> atomImg;
    engine::Ref<VfxHelper> mVfxHelper;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CreatSun> creatSun;
    std::shared_ptr<engine::Prefab> superStart;
    engine::Ref<engine::GameObject> systemBoom;
    engine::Ref<UltimateOrbitCamera> ultimateOrbitCamera;
    int atomNum = 1;

    int AtomNum() const override { return atomNum; }
    // A tap on the view at a screen point, once the count runs.
    void OnTouchDown(engine::vec3 screenPosition);

protected:
    void Start() override;
    void OnDisable() override { touchDown_.Reset(); }

private:
    engine::Routine Story();
    engine::Routine AtomRoutine();
    void CreateSunCloud();
    void CountTap();
    void WriteCount();
    void LaunchLittleStar();
    void Burst();

    TouchEvent<engine::vec3>::Subscription touchDown_;
};
