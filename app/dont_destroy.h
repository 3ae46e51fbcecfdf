#pragma once
// Keeps its object (its whole root branch) across scene loads.
#include "engine/scene/component.h"

class DontDestroy : public engine::Component {
protected:
    void Awake() override;
};
