/*
 * Samples an orbit at even steps of true anomaly and writes the points into a line renderer in
 * world space. Enabling captures the parent's matrix, sizes the point list, solves the two end
 * anomalies and fills the points. Later frames compare the orbit's shape version first and the
 * shape's values second, so a still orbit costs almost nothing.
 */
#include "orbits/celestial_orbit_path.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "orbits/celestial_orbit.h"
#include "orbits/kepler.h"
#include "orbits/kepler_error.h"

namespace CelestialMechanics {

void CelestialOrbitPath::Awake() {
    line = gameObject().GetComponent<engine::LineRenderer>();
    if (!orbit) orbit = gameObject().GetComponent<CelestialOrbit>();
}

void CelestialOrbitPath::OnEnable() {
    if (!line) return;
    if (!orbit || segments <= 0) {
        line->positions.clear();
        return;
    }
    const engine::Transform* parent = transform().parent();
    matrix = parent ? parent->localToWorldMatrix() : glm::mat4(1.0f);
    line->positions.assign(static_cast<size_t>(segments) + 1, glm::vec3(0.0f));
    // Clearing the points after a failed solve also makes Update return early, so the line is next
    // attempted when the path is enabled again.
    if (!ComputeLimits()) {
        line->positions.clear();
        return;
    }
    FillPoints();
    drawn_ = ShapeNow();
    seenVersion_ = orbit->shapeVersion();
    created = true;
}

void CelestialOrbitPath::Update() {
    if (!created || !line || !orbit || line->positions.empty()) return;
    const std::uint64_t version = orbit->shapeVersion();
    if (version == seenVersion_ && segments == drawn_.segments) return;
    // The version can move while the values stay equal, as when a setter writes the same number,
    // so the values decide whether to redraw.
    const Shape now = ShapeNow();
    // A shape that cannot be solved is tried again next frame.
    if (now != drawn_) {
        // Returning before seenVersion_ is stored is what causes the retry; the old points stay
        // meanwhile.
        if (!ComputeLimits()) return;
        FillPoints();
        drawn_ = now;
    }
    seenVersion_ = version;
}

CelestialOrbitPath::Shape CelestialOrbitPath::ShapeNow() const {
    return {orbit->semiLatusRectum(), orbit->eccentricity(), orbit->orientation(), orbit->limits(), segments};
}

bool CelestialOrbitPath::ComputeLimits() {
    const double e = orbit->eccentricity();
    try {
        const glm::vec2 limits = orbit->limits();
        const double start = Kepler::ComputeTrueAnomaly(Kepler::ComputeEccentricAnomaly(limits.x * CelestialOrbit::Deg2Rad, e), e);
        const double end = Kepler::ComputeTrueAnomaly(Kepler::ComputeEccentricAnomaly(limits.y * CelestialOrbit::Deg2Rad, e), e);
        // Stored only once both solves have succeeded, so a throw leaves the previous range
        // intact.
        upper = start;
        lower = end;
        // Negative when the limits rise, so points run from the end back to the start. A circle
        // with limits -180 to 180 and 50 segments starts at pi, steps by about -0.126 and reaches
        // periapsis at point 25.
        step = (start - end) / segments;
    } catch (const KeplerError& error) {
        engine::Log::Error(fmt::format("{0}: no orbit line: {1}", gameObject().name(), error.what()));
        return false;
    }
    return true;
}

void CelestialOrbitPath::FillPoints() {
    // The same placement as the orbit gives its body, so the body rides on its line.
    const glm::quat& turn = orbit->orientation();
    for (int32_t i = 0; i <= segments; ++i) {
        const double anomaly = lower + step * i;
        r = Kepler::ComputeRadius(orbit->semiLatusRectum(), orbit->eccentricity(), anomaly);
        const glm::vec3 local = turn * Kepler::ComputePosition(r, anomaly);
        line->positions[static_cast<size_t>(i)] = glm::vec3(matrix * glm::vec4(local, 1.0f));
    }
}

}  // namespace CelestialMechanics
