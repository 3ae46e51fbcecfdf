#pragma once
// Moves its object along a Keplerian orbit around its parent, given by classical elements.
// The mean anomaly advances with game time and the object is placed every frame.
// Settings with side effects are written through their setters; meanAnomaly, startEpoch and
// timeScale are plain fields.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "orbits/anomaly_tracker.h"
#include "orbits/event.h"
#include "orbits/i_simulation.h"

namespace CelestialMechanics {

class CelestialOrbit : public engine::Component, public ISimulation {
public:
    static constexpr double Tau = 6.283185307179586;
    static constexpr double Deg2Rad = 0.017453292519943295;

    double periapsis() const { return periapsis_; }
    void SetPeriapsis(double value);
    double eccentricity() const { return eccentricity_; }
    void SetEccentricity(double value);
    float argument() const { return argument_; }
    void SetArgument(float degrees);
    float longitude() const { return longitude_; }
    void SetLongitude(float degrees);
    float inclination() const { return inclination_; }
    void SetInclination(float degrees);
    bool simulate() const { return simulate_; }
    // Raises OnOrbitStart or OnOrbitEnd when the value changes; nothing otherwise.
    void SetSimulate(bool value);
    double startEpoch = 0.0;
    // Mean-anomaly span in degrees that one period covers; y ends an open orbit.
    glm::vec2 limits() const { return limits_; }
    void SetLimits(glm::vec2 degrees);
    double meanAnomaly = 0.0;  // degrees, taken at reset
    double period() const { return period_; }
    void SetPeriod(double seconds);
    double timeScale = 1.0;

    Event<> OnOrbitStart;
    OrbitEvent OnOrbitUpdate;
    Event<> OnOrbitEnd;

    // Moves on whenever the orientation, semi-latus rectum or rate is worked out again, so a
    // follower of the orbit's shape can tell at a glance that nothing was touched.
    std::uint64_t shapeVersion() const { return shapeVersion_; }
    const glm::quat& orientation() const { return orientation_; }
    double semiLatusRectum() const { return semiLatusRectum_; }
    // Refreshed only by ComputeStaticProperties.
    double semiMajorAxis() const { return semiMajorAxis_; }
    double rate() const { return rate_; }
    double anomaly() const { return anomaly_; }
    double eccentricAnomaly() const { return eccentricAnomaly_; }
    double trueAnomaly() const;
    double radius() const { return radius_; }
    const glm::vec3& position() const { return position_; }

    void StartSimulation() override { SetSimulate(true); }
    void StopSimulation() override { SetSimulate(false); }
    void ResetSimulation() override;
    void UpdateSimulation() override;

    void ComputeStaticProperties();
    // Throws KeplerError (a negative eccentricity, a solve that does not converge).
    void ComputeDynamicProperties(double meanAnomalyRadians);

    // Back to the shipped settings with fresh, empty events; the object is placed again.
    void RestoreDefaults();
    // For settings edited by hand: clamps what cannot be negative, then resets and places.
    void OnValidate();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    bool closed() const { return eccentricity_ < 1.0; }
    // Places the object as when it is enabled; skipped when the elements cannot be solved.
    void Place();
    void Begin();
    void RecomputeOrientation();
    void RecomputeSemiLatusRectum();
    void RecomputeRate();
    // Ellipses over one turn and hyperbolas follow their anomaly; the rest solve afresh.
    bool Tracked(double meanAnomalyRadians) const;

    double periapsis_ = 1.0;
    double eccentricity_ = 0.4;
    float argument_ = 0.0f;
    float longitude_ = 0.0f;
    float inclination_ = 0.0f;
    bool simulate_ = true;
    glm::vec2 limits_{-180.0f, 180.0f};
    double period_ = 10.0;

    std::uint64_t shapeVersion_ = 0;
    glm::quat orientation_{1.0f, 0.0f, 0.0f, 0.0f};
    // The orbit plane's x and z axes turned by orientation_: a body in the plane is placed by
    // two products instead of a rotation every frame.
    glm::vec3 periapsisAxis_{1.0f, 0.0f, 0.0f};
    glm::vec3 sideAxis_{0.0f, 0.0f, 1.0f};
    double semiLatusRectum_ = 0.0;
    Kepler::Axes axes_{0.0, 0.0};  // with the semi-latus rectum
    double semiMajorAxis_ = 0.0;
    double rate_ = 0.0;
    double anomaly_ = 0.0;
    double eccentricAnomaly_ = 0.0;
    // Taken from the tracker's last solve only when asked for: most orbits have no listener.
    mutable double trueAnomaly_ = 0.0;
    mutable bool trueAnomalyStale_ = false;
    double radius_ = 0.0;
    glm::vec3 position_{0.0f};
    AnomalyTracker tracker_;
};

}  // namespace CelestialMechanics
