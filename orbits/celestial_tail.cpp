#include "orbits/celestial_tail.h"

#include "engine/core/ref.h"
#include "engine/scene/math.h"
#include "engine/scene/transform.h"
#include "orbits/celestial_orbit.h"

namespace CelestialMechanics {

void CelestialTail::SetAnomaly(double anomaly) {
    transform().SetLocalRotation(engine::Euler(0.0f, static_cast<float>(-anomaly) * 57.29578f, 0.0f));
}

void CelestialTail::Follow(CelestialOrbit& orbit) {
    engine::Ref<CelestialTail> self(this);
    orbit.OnOrbitUpdate.AddListener([self](double anomaly) {
        if (self) self->SetAnomaly(anomaly);
    });
}

}  // namespace CelestialMechanics
