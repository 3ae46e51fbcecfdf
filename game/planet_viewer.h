#pragma once
// What the scene assembly asks of the main camera: which bodies and orbits the galaxy has,
// what the orbit camera circles, and which body to show. The main camera implements it; with
// no camera director in the scene the requests do nothing.
#include <vector>

namespace engine {
class Transform;
}
namespace CelestialMechanics {
class CelestialOrbit;
}

class PlanetViewer {
public:
    virtual ~PlanetViewer() = default;
    virtual void SetGalaxyBodies(const std::vector<engine::Transform*>& planetsTrans,
                                 const std::vector<CelestialMechanics::CelestialOrbit*>& celestialOrbits) = 0;
    virtual void SetOrbitTarget(engine::Transform* target) = 0;
    virtual void ShowPlanetView(int _showIndex, bool wait) = 0;
};
