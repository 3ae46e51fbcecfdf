#pragma once
// The effects helper on the scene object "VfxHelper". The layer-completion effect is drawn by
// the effects module when it lands; until then playing it does nothing.
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

class VfxHelper : public engine::Component {
public:
    void PlayUpgradePlanetFx(engine::Transform& /*fxParent*/, float /*radius*/) {}
};
