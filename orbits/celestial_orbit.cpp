/*
 * Moves its object along a Kepler orbit by advancing a mean anomaly and writing the resulting
 * local position. Setters store a value and at once rebuild what depends on it (orientation, axes
 * or rate), leaving the per-frame work to one solve and a placement. Starting sets the anomaly and
 * announces the start, while enabling places the object at the current anomaly. Solver errors are
 * logged and leave the transform as it was.
 */
#include "orbits/celestial_orbit.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "orbits/kepler.h"
#include "orbits/kepler_error.h"

namespace CelestialMechanics {
namespace {

void LogFailure(const engine::Component& component, const KeplerError& error) {
    engine::Log::Warning(fmt::format("CelestialOrbit on {}: {}", component.gameObject().name(), error.what()));
}

}  // namespace

void CelestialOrbit::SetPeriapsis(double value) {
    periapsis_ = value;
    RecomputeSemiLatusRectum();
}

void CelestialOrbit::SetEccentricity(double value) {
    eccentricity_ = value;
    RecomputeSemiLatusRectum();
}

void CelestialOrbit::SetArgument(float degrees) {
    argument_ = degrees;
    RecomputeOrientation();
}

void CelestialOrbit::SetLongitude(float degrees) {
    longitude_ = degrees;
    RecomputeOrientation();
}

void CelestialOrbit::SetInclination(float degrees) {
    inclination_ = degrees;
    RecomputeOrientation();
}

void CelestialOrbit::SetSimulate(bool value) {
    // Setting the same value again fires no event. The flag changes before the event, so a
    // listener sees the new state.
    if (simulate_ == value) return;
    simulate_ = value;
    if (value) {
        OnOrbitStart.Invoke();
    } else {
        OnOrbitEnd.Invoke();
    }
}

void CelestialOrbit::SetLimits(glm::vec2 degrees) {
    limits_ = degrees;
    RecomputeRate();
}

void CelestialOrbit::SetPeriod(double seconds) {
    period_ = seconds;
    RecomputeRate();
}

void CelestialOrbit::RecomputeOrientation() {
    orientation_ = Kepler::ComputeOrientation(argument_, longitude_, inclination_);
    // The orbit lies in the local xz plane with periapsis along +x. Keeping both rotated axes lets
    // each frame build the position from two scaled vectors.
    periapsisAxis_ = orientation_ * glm::vec3(1.0f, 0.0f, 0.0f);
    sideAxis_ = orientation_ * glm::vec3(0.0f, 0.0f, 1.0f);
    ++shapeVersion_;
}

// `semiMajorAxis_` is not updated here; ComputeStaticProperties has to run before it is read after
// a change of shape.
void CelestialOrbit::RecomputeSemiLatusRectum() {
    semiLatusRectum_ = Kepler::ComputeSemiLatusRectum(periapsis_, eccentricity_);
    axes_ = Kepler::ComputeAxes(semiLatusRectum_, eccentricity_);
    ++shapeVersion_;
}

// The limits go through here too.
void CelestialOrbit::RecomputeRate() {
    rate_ = Kepler::ComputeRate(period_, limits_.x * Deg2Rad, limits_.y * Deg2Rad);
    ++shapeVersion_;
}

void CelestialOrbit::ComputeStaticProperties() {
    RecomputeOrientation();
    RecomputeSemiLatusRectum();
    semiMajorAxis_ = Kepler::ComputeSemiMajorAxis(periapsis_, eccentricity_);
    RecomputeRate();
}

double CelestialOrbit::trueAnomaly() const {
    // Worked out on demand from the tracker's last solve, using the eccentricity of that solve,
    // which may differ from one set since.
    if (trueAnomalyStale_) {
        trueAnomaly_ = Kepler::TrueAnomalyOf(tracker_.eccentricity(), tracker_.last());
        trueAnomalyStale_ = false;
    }
    return trueAnomaly_;
}

// Decides which anomalies the frame-to-frame tracker may take: hyperbolas at any value, ellipses
// within one turn. A parabola (exactly 1) or an ellipse at -0.5 radians takes the direct path
// instead.
bool CelestialOrbit::Tracked(double meanAnomalyRadians) const {
    if (eccentricity_ > 1.0) return true;
    return eccentricity_ >= 0.0 && eccentricity_ < 1.0 && meanAnomalyRadians >= 0.0 && meanAnomalyRadians <= Tau;
}

void CelestialOrbit::ComputeDynamicProperties(double meanAnomalyRadians) {
    if (Tracked(meanAnomalyRadians)) {
        const Kepler::Anomaly& solved = tracker_.Solve(meanAnomalyRadians, eccentricity_);
        const Kepler::Placement place = Kepler::Place(axes_, eccentricity_, solved);
        eccentricAnomaly_ = solved.value;
        trueAnomalyStale_ = true;
        radius_ = place.radius;
        position_ = periapsisAxis_ * place.position.x + sideAxis_ * place.position.z;
        return;
    }
    // The tracker had no part in this path, so the true anomaly is stored directly and must not be
    // derived from its older solve.
    trueAnomalyStale_ = false;
    eccentricAnomaly_ = Kepler::ComputeEccentricAnomaly(meanAnomalyRadians, eccentricity_);
    trueAnomaly_ = Kepler::ComputeTrueAnomaly(eccentricAnomaly_, eccentricity_);
    radius_ = Kepler::ComputeRadius(semiLatusRectum_, eccentricity_, trueAnomaly_);
    position_ = orientation_ * Kepler::ComputePosition(radius_, trueAnomaly_);
}

// Closed orbits start wrapped into one turn, shifted by the epoch; open ones start where
// they are told, since they never come round again.
void CelestialOrbit::ResetSimulation() {
    if (!closed()) {
        anomaly_ = meanAnomaly * Deg2Rad;
        return;
    }
    const double x = meanAnomaly * Deg2Rad + startEpoch * rate_;
    // The inner fmod keeps the sign, so a turn is added and the result wrapped again: -90 degrees
    // becomes 270, and 90 becomes 450 and then 90.
    anomaly_ = std::fmod(std::fmod(x, Tau) + Tau, Tau);
}

void CelestialOrbit::UpdateSimulation() {
    anomaly_ += rate_ * static_cast<double>(world().clock().deltaTime()) * timeScale;
    if (closed()) {
        // Exactly one turn is left as it is for this frame.
        if (anomaly_ > Tau) {
            // With a turn of about 6.283, an anomaly of 6.5 wraps to 0.217; below, -0.1 becomes
            // 6.183, which covers time running backwards.
            anomaly_ = std::fmod(anomaly_, Tau);
        } else if (anomaly_ < 0.0) {
            anomaly_ = std::fmod(anomaly_, Tau) + Tau;
        }
    } else {
        const double end = limits_.y * Deg2Rad;
        if (anomaly_ > end) {
            // Clamping before the event leaves the body exactly at its limit, and the placement
            // below still runs for this last frame.
            anomaly_ = end;
            SetSimulate(false);  // a listener may move anomaly_: it is read again below
        }
    }
    try {
        ComputeDynamicProperties(anomaly_);
    } catch (const KeplerError& error) {
        LogFailure(*this, error);
        return;
    }
    transform().SetLocalPosition(position_);
    // Checking for listeners first avoids computing the true anomaly when nobody needs it.
    if (OnOrbitUpdate.listenerCount() > 0) OnOrbitUpdate.Invoke(trueAnomaly());
}

void CelestialOrbit::Place() {
    // All derived values are rebuilt because RestoreDefaults and OnValidate write the fields
    // without the setters. The transform's rotation is also set here and not in the per-frame
    // update.
    ComputeStaticProperties();
    try {
        ComputeDynamicProperties(anomaly_);
    } catch (const KeplerError& error) {
        LogFailure(*this, error);
        return;
    }
    transform().SetLocalRotation(orientation_);
    transform().SetLocalPosition(position_);
}

void CelestialOrbit::Begin() {
    ResetSimulation();
    if (simulate_) OnOrbitStart.Invoke();
}

// The anomaly is not reset, so an object disabled and enabled again resumes where it stopped.
void CelestialOrbit::OnEnable() { Place(); }

void CelestialOrbit::Start() { Begin(); }

void CelestialOrbit::Update() {
    if (simulate_) UpdateSimulation();
}

void CelestialOrbit::RestoreDefaults() {
    periapsis_ = 1.0;
    eccentricity_ = 0.4;
    argument_ = longitude_ = inclination_ = 0.0f;
    simulate_ = true;
    limits_ = {-180.0f, 180.0f};
    startEpoch = 0.0;
    meanAnomaly = 0.0;
    period_ = 10.0;
    timeScale = 1.0;
    OnOrbitStart = {};
    OnOrbitUpdate = {};
    OnOrbitEnd = {};
    // The defaults take effect at the current anomaly, and no start event fires.
    Place();
}

void CelestialOrbit::OnValidate() {
    if (eccentricity_ < 0.0) eccentricity_ = 0.0;
    if (periapsis_ < 0.0) periapsis_ = 0.0;
    // Begin runs first so that Place uses the reset anomaly; while simulating, this also fires the
    // start event again.
    Begin();
    Place();
}

}  // namespace CelestialMechanics
