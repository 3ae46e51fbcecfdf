#pragma once
// Destroys its object as soon as the object is disabled (one-shot objects such as comets).
#include "engine/scene/component.h"

class DestroyWhenDisabled : public engine::Component {
protected:
    void OnDisable() override;
};
