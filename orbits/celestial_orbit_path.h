#pragma once
// Draws an orbit as a line: `segments` + 1 points along the orbit's limits, in world space
// through the parent's placement taken when the path is enabled. The points are drawn again in
// the frame the orbit's shape changes, so an orbit whose elements change keeps its line.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}

namespace CelestialMechanics {

class CelestialOrbit;

class CelestialOrbitPath : public engine::Component {
public:
    engine::Ref<CelestialOrbit> orbit;  // the one on this object when not set
    int32_t segments = 50;
    engine::Ref<engine::LineRenderer> line;
    double step = 0.0;
    double lower = 0.0;  // true anomaly at the end of the limits
    double upper = 0.0;  // and at their start
    double r = 0.0;
    glm::mat4 matrix{1.0f};
    bool created = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // What the points depend on; an unchanged shape keeps the points it drew.
    struct Shape {
        double semiLatusRectum = 0.0;
        double eccentricity = 0.0;
        glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec2 limits{0.0f};
        int32_t segments = 0;
        bool operator==(const Shape&) const = default;
    };
    Shape ShapeNow() const;
    Shape drawn_;
    std::uint64_t seenVersion_ = 0;  // the orbit's shape version drawn_ was last checked against

    // Anomalies from the orbit's limits; false (with a log line) when they cannot be solved.
    bool ComputeLimits();
    void FillPoints();
};

}  // namespace CelestialMechanics
