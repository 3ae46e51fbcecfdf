#pragma once
// The gift wheel, "Views/Main/GiftWheelView": a free spin every four hours (the same free-spin
// time as the main wheel), otherwise a spin for a rewarded video. It turns at a random speed
// that runs down, and the sector under the pointer when it stops is the prize; only diamonds
// pay, and paying closes the wheel. A shine behind the board turns slowly while it is open.
// No screen of the game opens it yet.
#include <string_view>
#include <vector>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "services/ad_ports.h"

namespace engine {
class Button;
class GameObject;
class Text;
class World;
}  // namespace engine
class MainCanvasController;

class GiftWheelView : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "Views/Main/GiftWheelView";
    static constexpr int FreeSpinSeconds = 14400;
    // Degrees per second lost each 60th of a second.
    static constexpr float mSlowDelta = 3.5f;
    // Degrees per second the shine turns, anticlockwise.
    static constexpr float shineRotateSpeed = 20.0f;

    enum class MySpinType { Energy = 0, Diamond = 1, Other = 2 };
    struct SpinEntity {
        MySpinType type = MySpinType::Diamond;
        int num = 0;
    };

    std::vector<SpinEntity> spinEntities;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::GameObject> items;
    engine::Ref<engine::GameObject> shine;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Text> startText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<MainCanvasController> mainCanvasController;

    static int GetFreePrizeSeconds();
    // The sector under the pointer for a board turned to `degrees`, with `count` sectors.
    static int SectorAt(float degrees, int count);

    void ClickStartBtn();
    void ClickCloseBtn();
    float BoardAngle() const { return angle_; }
    float ShineAngle() const { return shineAngle_; }
    bool IsSpinning() const { return spinning_; }

    static engine::GameObject& Build(engine::World& world);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Countdown();
    void FreeSpinReady();
    void Spin();
    void SetBoardAngle(float degrees);
    void ShowResult(int index);

    Port<RewardVideo> ads_;
    engine::RoutineHandle countdown_;
    engine::RoutineHandle adsCheck_;
    float angle_ = 0.0f;
    float shineAngle_ = 0.0f;
    float speed_ = 0.0f;
    bool spinning_ = false;
    bool isFree_ = false;
    bool paid_ = false;
};
