// The per-frame path of orbits and spins must not allocate: counted by replacing the global
// allocation functions for this test program.
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"
#include "orbits/celestial_orbit_decay.h"
#include "orbits/celestial_rotation.h"
#include "orbits/kepler.h"
#include "scene_builder.h"

namespace {

int allocations = 0;

}  // namespace

// The replacements below pair malloc with free on purpose; inlined at -O1 the compiler takes
// that for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace CelestialMechanics {
namespace {

using testing::BuildObject;

TEST(PerFrameAllocation, UpdatesAllocateNothing) {
    engine::World world;
    CelestialOrbit* orbit = nullptr;
    CelestialOrbitDecay* decay = nullptr;
    CelestialRotation* spin = nullptr;
    CelestialOrbit* open = nullptr;
    BuildObject(world, [&](engine::GameObject& object) {
        orbit = object.AddComponent<CelestialOrbit>();
        decay = object.AddComponent<CelestialOrbitDecay>();
        decay->orbitDecay = -0.01;
        decay->apsidalPrecession = 3.0f;
        spin = object.AddComponent<CelestialRotation>();
    });
    BuildObject(world, [&](engine::GameObject& object) {
        open = object.AddComponent<CelestialOrbit>();
        open->SetEccentricity(1.5);
    });
    double heard = 0.0;
    orbit->OnOrbitUpdate.AddListener([&](double v) { heard += v; });
    world.Step(0.1);

    const int before = allocations;
    ASSERT_GT(before, 0);  // the counting allocator is the one in use
    for (int i = 0; i < 50; ++i) {
        orbit->UpdateSimulation();
        decay->UpdateSimulation();
        spin->UpdateSimulation();
        open->UpdateSimulation();
        Kepler::ComputeEccentricAnomaly(2.0 + i, 0.7);
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_NE(heard, 0.0);
}

}  // namespace
}  // namespace CelestialMechanics
