#pragma once
// The effects helper on the scene object "VfxHelper": the burst where the player taps with its
// rising amount, both served from the keyed object pool, and the one-off effect of a completed
// layer. Destroying the helper clears the pools, so the next scene starts with fresh ones.
#include <memory>

#include "engine/core/ref.h"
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

    // The tap burst with its rising amount at a world position.
    void PlayTouchPop(engine::vec3 pos, int num);
    void PlayMoneyTextUp(engine::vec3 startPos, int cutNum, engine::Transform* parent);
    void PlayUpgradePlanetFx(engine::Transform& fxParent, float radius);

protected:
    void OnDestroy() override;
};
