/*
 * Turns a satellite's slot at the telescope's speed step, looked up through a port once at start.
 */
#include "bodies/satellite_rotate.h"

#include <algorithm>

#include "engine/scene/world.h"

void SatelliteRotate::Start() {
    mTrans = &transform();
    RotateSimple::Start();
    if (engine::Transform* satellite = transform().GetChild(0)) satellite->SetLocalPosition(childLocalPos);
    telescope_ = Port<TelescopeStep>::InScene(world());
}

// The step is held within 1 to 3: a 0 turns at normal speed, a 5 at triple.
void SatelliteRotate::Update() { Turn(static_cast<float>(std::clamp(telescope_->SpeedMulti(), 1, 3))); }
