#pragma once
// The effects helper on the scene object "VfxHelper". The layer-completion effect and the tap
// burst are drawn by the effects module when it lands; until then playing them does nothing.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Transform;
}

class VfxHelper : public engine::Component {
public:
    void PlayUpgradePlanetFx(engine::Transform& /*fxParent*/, float /*radius*/) {}
    // The tap burst with its rising amount at a world position.
    void PlayTouchPop(engine::vec3 /*pos*/, int /*num*/) {}
};
