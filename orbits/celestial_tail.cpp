#include "orbits/celestial_tail.h"

#include "engine/core/ref.h"
#include "engine/scene/math.h"
#include "engine/scene/transform.h"
#include "orbits/celestial_orbit.h"

namespace CelestialMechanics {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

}  // namespace

void CelestialTail::SetAnomaly(double anomaly) {
    // A turn about y alone: the same rotation as Euler(0, angle, 0) without its two still axes.
    transform().SetLocalRotation(engine::AngleAxis(static_cast<float>(-anomaly) * 57.29578f, kUp));
}

void CelestialTail::Follow(CelestialOrbit& orbit) {
    engine::Ref<CelestialTail> self(this);
    orbit.OnOrbitUpdate.AddListener([self](double anomaly) {
        if (self) self->SetAnomaly(anomaly);
    });
}

}  // namespace CelestialMechanics
