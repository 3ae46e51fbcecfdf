#pragma once
// Destroys its object as soon as the object is disabled (one-shot objects such as comets).
#include "engine/scene/component.h"

namespace engine {

class DestroyWhenDisabled : public Component {
protected:
    void OnDisable() override;
};

}  // namespace engine
