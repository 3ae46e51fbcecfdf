#pragma once
// The effects helper on the scene object "VfxHelper": the burst where the player taps with its
// rising amount, both served from the keyed object pool, and the one-off effect of a completed
// layer. Destroying the helper clears the pools, so the next scene starts with fresh ones.
#include <memory>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

class VfxHelper : public engine::Component {
public:
    engine::Ref<engine::Transform> objectPoolTrans;
    std::shared_ptr<engine::Prefab> touchPopGo;   // the tap burst
    std::shared_ptr<engine::Prefab> moneyTextGo;  // the rising amount, a 3D text
    std::shared_ptr<engine::Prefab> upgradeFX;    // the layer-completion effect

    // Amounts that come faster than this, at about the same place (fast taps, the auto-tap),
    // add up on the amount still rising there rather than piling up new ones over it.
    static constexpr double MergeSeconds = 0.35;
    static constexpr float MergeDistance = 0.6f;

    // The tap burst with its rising amount at a world position.
    void PlayTouchPop(engine::vec3 pos, int num);
    void PlayMoneyTextUp(engine::vec3 startPos, int cutNum, engine::Transform* parent);
    void PlayUpgradePlanetFx(engine::Transform& fxParent, float radius);

protected:
    void OnDestroy() override;

private:
    // The amount still rising: its running total, where it started and when it was last added to.
    struct Running {
        engine::Ref<engine::GameObject> text;
        engine::RoutineHandle expiry;
        engine::vec3 start{0.0f};
        engine::vec3 localStart{0.0f};
        double lastTime = -1.0;
        int total = 0;
    };
    bool AddToRunning(engine::vec3 startPos, int cutNum);
    void ShowAmount(engine::GameObject& text, int amount);

    Running running_;
};
