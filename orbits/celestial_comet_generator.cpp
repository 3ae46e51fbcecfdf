/*
 * Runs a coroutine that alternates a launch with a wait. A launch copies the template under this
 * object, draws its orbit at random, resets the orbit and then activates the copy; the orbit's end
 * event later switches the copy off.
 */
#include "orbits/celestial_comet_generator.h"

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/destroy_when_disabled.h"
#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"

namespace CelestialMechanics {

void CelestialCometGenerator::Start() { StartCoroutine(Send()); }

engine::Routine CelestialCometGenerator::Send() {
    while (true) {
        // A null result is ignored, so a missing template only skips this round.
        Launch();
        co_await engine::WaitForSeconds(rate);
    }
}

engine::GameObject* CelestialCometGenerator::Launch() {
    engine::GameObject* comet = world().Instantiate(model, &transform());
    if (!comet) return nullptr;
    auto* orbit = comet->GetComponent<CelestialOrbit>();
    if (!orbit) orbit = comet->AddComponent<CelestialOrbit>();
    comet->transform().SetLocalScale(glm::vec3(engine::Random::Range(sizeRange.x, sizeRange.y)));
    orbit->SetEccentricity(engine::Random::Range(eccentricityRange.x, eccentricityRange.y));
    orbit->SetPeriapsis(engine::Random::Range(semiMajorAxisRange.x, semiMajorAxisRange.y));
    orbit->SetPeriod(engine::Random::Range(periodRange.x, periodRange.y));
    orbit->SetLimits({-360.0f, 360.0f});
    // Read by the reset below, so it must be set before it. The flight starts at the lower limit
    // and one period covers all 720 degrees: 10 seconds means 72 degrees a second.
    orbit->meanAnomaly = -360.0;
    orbit->SetLongitude(static_cast<float>(engine::Random::Range(-180, 180)));
    orbit->SetInclination(static_cast<float>(engine::Random::Range(-180, 180)));
    orbit->SetArgument(static_cast<float>(engine::Random::Range(-180, 180)));
    orbit->ResetSimulation();
    comet->SetActive(true);
    // The comet goes once it reaches the end of its limits: put away, it destroys itself.
    if (!comet->GetComponent<engine::DestroyWhenDisabled>()) comet->AddComponent<engine::DestroyWhenDisabled>();
    // The listener outlasts this call, so it holds a Ref it can test instead of the bare pointer.
    engine::Ref<engine::GameObject> self(comet);
    orbit->OnOrbitEnd.AddListener([self] {
        if (self) self->SetActive(false);
    });
    return comet;
}

}  // namespace CelestialMechanics
