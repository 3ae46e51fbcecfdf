#pragma once
// What the scene assembly and the HUD ask of the main camera: which bodies and orbits the
// galaxy has, what the orbit camera circles, which body to show, and the telescope view's
// speed. The main camera implements it; with no camera director in the scene the requests do
// nothing.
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

    // The body now looked at (0 is the star).
    virtual int GetShowIndex() const { return 0; }
    // Telescope speed step 1, 2 or 3 for every orbit but the star's; any other value is ignored.
    virtual void SetTelescopeSpeed(int /*speedMulti*/) {}
    // Back to step 1 when the telescope view closes.
    virtual void RestoreTelescopeSpeed() {}
    // Lets the player orbit the view with their fingers again (on) or not (off).
    virtual void SetOrbitControlEnabled(bool /*enabled*/) {}
};
