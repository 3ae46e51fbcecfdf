#pragma once
// The satellite holder of a galaxy's system object: one slot per satellite id, each a
// `SatelliteRotate` beside its planet in the planet's orbit object, hidden until a satellite
// is placed in it.
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class SateOrbitScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> satelliteParents;
};
