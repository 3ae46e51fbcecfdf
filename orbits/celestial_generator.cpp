/*
 * Builds a random system of orbiting cubes under its own transform. Each planet is made first and
 * then serves as parent for its moons, so their orbits travel with it; comets follow, parented
 * like the planets. One routine makes each body, drawing its orbit from the given ranges and
 * deriving the period from the resulting size. The mesh and materials are kept between bodies for
 * sharing.
 */
#include "orbits/celestial_generator.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"

namespace CelestialMechanics {

namespace {

// Halfway values go to the even neighbour, as the counts' ranges are rounded.
int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

// The bounds are rounded before the draw: a range of 2.5 to 3.5 draws between 2 and 4.
int CountIn(glm::vec2 range) { return engine::Random::Range(Nearest(range.x), Nearest(range.y)); }

float In(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }

}  // namespace

void CelestialGenerator::Start() { Generate(); }

// Bodies from an earlier call are not removed, so a second call adds another system while the
// counts describe just the latest one.
void CelestialGenerator::Generate() {
    const auto started = std::chrono::steady_clock::now();
    // Reseeding must precede the first draw. The order of draws matters as well: moving one
    // changes the system a given seed builds.
    if (seed != 0) engine::Random::Seed(seed);
    planetCount = CountIn(numberOfPlanets);
    moonCount = 0;
    for (int i = 0; i < planetCount; ++i) {
        engine::GameObject& planet = GenerateBody(transform(), fmt::format("planet {0}", i), planetColor,
                                                  planetEccentricityRange, planetDistanceRange, planetSizeRange);
        const int moons = CountIn(numberOfMoons);
        for (int j = 0; j < moons; ++j) {
            GenerateBody(planet.transform(), fmt::format("moon {0}", j), moonColor, glm::vec2(0.0f), moonDistanceRange,
                         moonSizeRange);
        }
        moonCount += moons;
    }
    cometCount = CountIn(numberOfComets);
    for (int j = 0; j < cometCount; ++j) {
        GenerateBody(transform(), fmt::format("comet {0}", j), cometColor, cometEccentricityRange, cometDistanceRange,
                     cometSizeRange);
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    engine::Log::Info(fmt::format("Generated {0} planets, {1} moons, and {2} comets in {3}ms", planetCount, moonCount,
                                  cometCount, elapsed.count()));
}

engine::GameObject& CelestialGenerator::GenerateBody(engine::Transform& parent, const std::string& name, glm::vec4 color,
                                                     glm::vec2 eccentricityRange, glm::vec2 distanceRange,
                                                     glm::vec2 sizeRange) {
    engine::GameObject& body = world().CreateObject(name, &parent);
    body.transform().SetLocalPosition(glm::vec3(0.0f));
    auto* orbit = body.AddComponent<CelestialOrbit>();
    orbit->SetPeriapsis(In(distanceRange));
    orbit->SetEccentricity(In(eccentricityRange));
    orbit->SetInclination(In(inclinationRange));
    orbit->SetLongitude(In(longitudeRange));
    orbit->SetArgument(In(argumentRange));
    orbit->meanAnomaly = engine::Random::Range(-180.0f, 180.0f);
    // The semi-major axis is refreshed by this call and not by the setters, so it has to run
    // before the axis is read below.
    orbit->ComputeStaticProperties();
    const double a = orbit->semiMajorAxis();
    // Kepler's third law, T = 2π·sqrt(a³/μ): with a = 10 and the default parameter of 10,
    // sqrt(1000 / 10) = 10, giving about 62.8 seconds.
    orbit->SetPeriod(CelestialOrbit::Tau * std::sqrt(a * a * a / gravitationParameter));

    if (!cube_) cube_ = engine::MakeCube();
    // The cube is a child of the orbit object so that its scale stays off the body's own
    // transform, which moons use as their parent.
    engine::GameObject& cube = world().CreateObject("Cube", &body.transform());
    auto* renderer = cube.AddComponent<engine::MeshRenderer>();
    renderer->mesh = cube_;
    renderer->material = MaterialOf(color);
    cube.transform().SetLocalScale(glm::vec3(In(sizeRange)));
    cube.transform().SetLocalPosition(glm::vec3(0.0f));
    return body;
}

// Looks for a slot already holding this colour, then for an empty slot to fill. With all three
// slots taken by other colours, the new material is returned without being kept.
std::shared_ptr<engine::Material> CelestialGenerator::MaterialOf(glm::vec4 color) {
    for (auto& material : materials_) {
        if (material && material->color == color) return material;
    }
    for (auto& material : materials_) {
        if (!material) return material = engine::Material::Make(engine::Shading::Lit, color);
    }
    return engine::Material::Make(engine::Shading::Lit, color);
}

}  // namespace CelestialMechanics
