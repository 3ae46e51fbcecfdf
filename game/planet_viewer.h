#pragma once
// Port: what the scene assembly, the HUD and the planet list ask of the main camera: which
// bodies and orbits the galaxy has, what the orbit camera circles, which body to show, and the
// telescope view's speed. The main camera implements it; without one the requests do nothing.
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
    virtual void SetGalaxyBodies(const std::vector<engine::Transform*>& /*planetsTrans*/,
                                 const std::vector<CelestialMechanics::CelestialOrbit*>& /*celestialOrbits*/) {}
    virtual void SetOrbitTarget(engine::Transform* /*target*/) {}
    virtual void ShowPlanetView(int /*_showIndex*/, bool /*wait*/) {}

    // The body now looked at (0 is the star).
    virtual int GetShowIndex() const { return 0; }
    // Telescope speed step 1, 2 or 3 for every orbit but the star's; any other value is ignored.
    virtual void SetTelescopeSpeed(int /*speedMulti*/) {}
    // Back to step 1 when the telescope view closes.
    virtual void RestoreTelescopeSpeed() {}
    // Lets the player orbit the view with their fingers again (on) or not (off).
    virtual void SetOrbitControlEnabled(bool /*enabled*/) {}
};
