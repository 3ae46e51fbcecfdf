#pragma once
// Turns a comet's tail with the true anomaly of its orbit, so the tail always points away from
// the body the comet swings round.
#include "engine/scene/component.h"

namespace CelestialMechanics {

class CelestialOrbit;

class CelestialTail : public engine::Component {
public:
    // Local turn of -anomaly about the vertical; anomaly in radians.
    void SetAnomaly(double anomaly);
    // Listens to the orbit's updates for as long as this tail lives.
    void Follow(CelestialOrbit& orbit);
};

}  // namespace CelestialMechanics
