#pragma once
// The slot of one satellite: it sits at its planet's centre and holds the satellite at
// `childLocalPos`, so turning the slot carries the satellite around the planet. Spins like any
// decorative object (5 degrees a second by default), times the telescope's speed step.
#include "bodies/rotate_simple.h"
#include "bodies/telescope_step.h"
#include "core/port.h"
#include "engine/core/ref.h"

class SatelliteRotate : public RotateSimple {
public:
    SatelliteRotate() { speed = 5.0f; }

    engine::vec3 childLocalPos{0.0f, 0.0f, 6.0f};
    engine::Ref<engine::Transform> mTrans;

protected:
    void Start() override;
    void Update() override;

private:
    Port<TelescopeStep> telescope_;
};
