#pragma once
// Runs in the logo scene, before any scene reads the current galaxy: a stored galaxy index
// that names no galaxy that can be played (the sixth, or a number out of range from a damaged
// or hand-edited store) is replaced by the furthest galaxy the record has opened, with a log line.
#include "engine/scene/component.h"

class CurrentGalaxyRepair : public engine::Component {
protected:
    void Awake() override;
};
