/*
 * Keeps one spin angle in radians, advances it by rate, frame time and timeScale, and writes the
 * resulting rotation to the object's transform. The axis and rate are derived values that the
 * setters refresh at once. Enabling derives them and shows the current angle; Start then takes the
 * angle from the mean angle and epoch, which needs the rate to be ready.
 */
#include "orbits/celestial_rotation.h"

#include <numbers>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "orbits/kepler.h"

namespace CelestialMechanics {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

}  // namespace

void CelestialRotation::SetRightAscension(float degrees) {
    rightAscension_ = degrees;
    RecomputeAxis();
}

void CelestialRotation::SetDeclination(float degrees) {
    declination_ = degrees;
    RecomputeAxis();
}

void CelestialRotation::SetPeriod(double seconds) {
    period_ = seconds;
    RecomputeRate();
}

void CelestialRotation::RecomputeAxis() { axis_ = Kepler::ComputeAxis(rightAscension_, declination_); }

// From -pi to pi is one full turn, so a period of 10 gives about 0.628 radians per second. The
// sign of the period is lost, and a zero period gives rate 0 with a warning.
void CelestialRotation::RecomputeRate() { rate_ = Kepler::ComputeRate(period_, -std::numbers::pi, std::numbers::pi); }

void CelestialRotation::ComputeStaticProperties() {
    RecomputeAxis();
    RecomputeRate();
}

void CelestialRotation::ComputeDynamicProperties(double angleRadians) {
    rotation_ = Kepler::ComputeRotation(axis_, angleRadians / Deg2Rad);
}

void CelestialRotation::ResetSimulation() {
    // With a mean angle of 90, an epoch of 5 and a period of 10 this is pi/2 + pi, about 4.712.
    angle_ = Kepler::WrapAngle(meanAngle * Deg2Rad + startEpoch * rate_, 0.0, kTau);
}

void CelestialRotation::UpdateSimulation() {
    // A negative timeScale spins backwards; the wrap brings an angle below 0 back in from the top.
    const double step = rate_ * static_cast<double>(world().clock().deltaTime()) * timeScale;
    angle_ = Kepler::WrapAngle(angle_ + step, 0.0, kTau);
    ComputeDynamicProperties(angle_);
    transform().SetLocalRotation(rotation_);
}

void CelestialRotation::Place() {
    ComputeStaticProperties();
    ComputeDynamicProperties(angle_);
    transform().SetLocalRotation(rotation_);
}

void CelestialRotation::OnEnable() { Place(); }

void CelestialRotation::Start() { ResetSimulation(); }

void CelestialRotation::Update() {
    if (simulate) UpdateSimulation();
}

void CelestialRotation::RestoreDefaults() {
    // Setters are used where a derived value must follow; the current angle and the transform stay
    // as they are.
    SetPeriod(10.0);
    timeScale = 1.0;
    startEpoch = 0.0;
    SetRightAscension(0.0f);
    SetDeclination(0.0f);
    simulate = true;
    meanAngle = 0.0f;
}

void CelestialRotation::OnValidate() {
    ResetSimulation();
    Place();
}

}  // namespace CelestialMechanics
