#pragma once
// Spins its object about an axis tilted by right ascension and declination (degrees).
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "orbits/i_simulation.h"

namespace CelestialMechanics {

class CelestialRotation : public engine::Component, public ISimulation {
public:
    static constexpr double Deg2Rad = 0.017453292519943295;

    float rightAscension() const { return rightAscension_; }
    void SetRightAscension(float degrees);
    float declination() const { return declination_; }
    void SetDeclination(float degrees);
    bool simulate = true;
    float meanAngle = 0.0f;  // degrees, taken at reset
    double period() const { return period_; }
    void SetPeriod(double seconds);
    double timeScale = 1.0;
    double startEpoch = 0.0;

    const glm::quat& axis() const { return axis_; }
    double rate() const { return rate_; }
    // Current spin angle in radians, within one turn.
    double angle() const { return angle_; }
    const glm::quat& rotation() const { return rotation_; }

    void StartSimulation() override { simulate = true; }
    void StopSimulation() override { simulate = false; }
    void ResetSimulation() override;
    void UpdateSimulation() override;

    void ComputeStaticProperties();
    void ComputeDynamicProperties(double angleRadians);

    void RestoreDefaults();
    // For settings edited by hand: resets the spin, then turns the object to it.
    void OnValidate();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Place();
    void RecomputeAxis();
    void RecomputeRate();

    float rightAscension_ = 0.0f;
    float declination_ = 0.0f;
    double period_ = 10.0;

    glm::quat axis_{1.0f, 0.0f, 0.0f, 0.0f};
    double rate_ = 0.0;
    double angle_ = 0.0;
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace CelestialMechanics
