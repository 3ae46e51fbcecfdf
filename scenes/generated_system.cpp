/*
 * Assembles comets and a planetary system out of game objects and components, from constants held
 * here. The comet template is registered under a path, and both comet generators carry that same
 * path as their model, so the registration has to run before a generator asks for a comet. The
 * system builder hangs a star, a settings-driven planet generator, a hand-placed giant, a comet
 * source and a camera under one root. The small helpers each add one part to the object or parent
 * they are given.
 */
#include "scenes/generated_system.h"

#include <string>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "assets/comet_tail.h"
#include "camera/camera_templates.h"
#include "camera/my_target_indicator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/galaxy_system.h"
#include "orbits/celestial_comet_generator.h"
#include "orbits/celestial_generator.h"
#include "orbits/celestial_orbit.h"
#include "orbits/celestial_orbit_path.h"
#include "orbits/celestial_rings.h"
#include "orbits/celestial_tail.h"

using engine::GameObject;
using engine::vec3;
using engine::vec4;

namespace {

// Serves both as the registration key and as the generators' model, so the two cannot drift apart.
constexpr const char* kCometPath = "Prefabs/Comet";
const vec4 kCometGlow{0.65f, 0.9f, 1.0f, 1.0f};

// A null mesh is accepted: the giant's rings start without one. The renderer is returned so that a
// caller can go on to adjust its material, as the tail and the rings do.
engine::MeshRenderer& AddRenderer(GameObject& object, std::shared_ptr<engine::Mesh> mesh, engine::Shading shading, vec4 color) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material = engine::Material::Make(shading, color);
    return *renderer;
}

// The orbit sits on the root, with head and tail as children, so both travel with it. No orbital
// elements are set here; the template leaves them to whoever places the comet. The layer is
// applied last because a recursive call reaches only children that already exist.
GameObject& BuildComet(engine::World& world) {
    GameObject& comet = world.CreateObject("Comet");
    auto* orbit = comet.AddComponent<CelestialMechanics::CelestialOrbit>();
    GameObject& head = world.CreateObject("Head", &comet.transform());
    AddRenderer(head, engine::MakeSphere(0.5f, 12, 8), engine::Shading::Emissive, kCometGlow);
    GameObject& tail = world.CreateObject("Tail", &comet.transform());
    AddRenderer(tail, assets::MakeCometTail(6.0f, 1.2f), engine::Shading::Additive, kCometGlow).material->doubleSided = true;
    // The tail is given this comet's own orbit, which is why the orbit component is added first.
    tail.AddComponent<CelestialMechanics::CelestialTail>()->Follow(*orbit);
    auto* pointer = comet.AddComponent<MyTargetIndicator>();
    pointer->targetIndicatorTemplate = std::string(TargetIndicatorPath);
    pointer->targetName = MyLanguageHelper::GetI2Text("Comet");
    pointer->targetColor = kCometGlow;
    // Seen through the telescope, not in the main view's close-ups.
    comet.SetLayerRecursively(kTelescopeLayer);
    return comet;
}

// Expects a body that already carries its orbit, as the giant does. The line's look is set here,
// and the path component on the same object takes the number of segments.
void AddOrbitLine(GameObject& body, vec4 color, float width) {
    auto* line = body.AddComponent<engine::LineRenderer>();
    line->startColor = line->endColor = color;
    line->startWidth = line->endWidth = width;
    body.AddComponent<CelestialMechanics::CelestialOrbitPath>()->segments = 96;
}

// A banded giant on a wide orbit, its rings tilted a little out of its orbital plane.
void BuildRingedGiant(engine::World& world, engine::Transform& system) {
    GameObject& giant = world.CreateObject("Ringed Giant", &system);
    auto* orbit = giant.AddComponent<CelestialMechanics::CelestialOrbit>();
    // Periapsis is the nearest distance to the star. With eccentricity 0.08 the semi-major axis is
    // 34 / 0.92, about 37, and the farthest distance about 39.9, so the giant moves within the 8
    // to 60 range given to the generated planets.
    orbit->SetPeriapsis(34.0);
    orbit->SetEccentricity(0.08);
    orbit->SetInclination(4.0f);
    orbit->SetPeriod(90.0);
    orbit->meanAnomaly = -60.0;
    AddOrbitLine(giant, vec4(0.9f, 0.8f, 0.6f, 0.35f), 0.25f);
    // The sphere is a child of the orbiting object, which keeps the orbit line and the visible
    // body on separate objects.
    GameObject& planet = world.CreateObject("Planet", &giant.transform());
    AddRenderer(planet, engine::MakeSphere(2.2f, 32, 20), engine::Shading::Lit, Look::Rgb(0xD9B77E));
    GameObject& rings = world.CreateObject("Rings", &planet.transform());
    // The rotation is local to the planet, so this tilt comes on top of whatever the orbit does to
    // the parent.
    rings.transform().SetLocalRotation(engine::Euler(18.0f, 0.0f, 8.0f));
    AddRenderer(rings, nullptr, engine::Shading::Lit, vec4(0.93f, 0.86f, 0.7f, 0.85f)).material->doubleSided = true;
    auto* ring = rings.AddComponent<CelestialMechanics::CelestialRings>();
    // The inner edge at 3.0 lies outside the 2.2 sphere, which leaves a visible gap; the band
    // itself is 5.2 - 3.0 = 2.2 wide.
    ring->innerRadius = 3.0f;
    ring->outerRadius = 5.2f;
    ring->segments = 96;
    // Called last, once the radii and the segment count hold their final values.
    ring->Generate();
}

// No position is set, so the star stays at the system's origin, the point the system's camera
// looks at. The halo is optional: when its template yields no object the star is simply left
// without one.
void BuildStar(engine::World& world, engine::Transform& system) {
    GameObject& star = world.CreateObject("Star", &system);
    AddRenderer(star, engine::MakeSphere(3.0f, 32, 20), engine::Shading::Emissive, Look::Rgb(0xFFD27A));
    auto* light = star.AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    // Well beyond the outermost planet distance of 60, so distant planets are still within the
    // light's reach.
    light->range = 400.0f;
    light->intensity = 1.6f;
    // The star's soft halo, as the game's stars have.
    if (GameObject* glow = world.Instantiate("Prefabs/Effects/StarGlow", &star.transform())) {
        glow->transform().SetLocalScale(vec3(9.0f));
    }
}

}  // namespace

// Fills in settings only: it neither chooses a seed nor starts the generation, so a caller can
// apply it to a generator of its own and set the seed separately.
void AuthorGenerator(CelestialMechanics::CelestialGenerator& generator) {
    // By Kepler's third law, a parameter of 400 corresponds to a period of about 7.1 at distance 8
    // and about 146 at distance 60, so raising it makes orbits faster.
    generator.gravitationParameter = 400.0;
    generator.planetColor = Look::Rgb(0x8FA6FF);
    generator.numberOfPlanets = {12.0f, 18.0f};
    generator.planetDistanceRange = {8.0f, 60.0f};
    generator.planetEccentricityRange = {0.02f, 0.2f};
    generator.planetSizeRange = {0.7f, 1.5f};
    generator.moonColor = Look::Rgb(0xC9CED8);
    generator.numberOfMoons = {0.0f, 4.0f};
    generator.moonDistanceRange = {1.6f, 3.0f};
    generator.moonSizeRange = {0.2f, 0.4f};
    generator.cometColor = kCometGlow;
    generator.numberOfComets = {2.0f, 5.0f};
    generator.cometDistanceRange = {10.0f, 30.0f};
    generator.cometSizeRange = {0.25f, 0.45f};
}

namespace {

// Settings and seed are written after the component has been added, so they have to be in place
// before the generator first reads them.
void BuildGenerator(engine::World& world, engine::Transform& system, unsigned seed) {
    auto* generator = world.CreateObject("Generator", &system).AddComponent<CelestialMechanics::CelestialGenerator>();
    AuthorGenerator(*generator);
    generator->seed = seed;
}

}  // namespace

void RegisterGeneratedSystemTemplates(engine::Resources& resources) { resources.RegisterTemplate(kCometPath, BuildComet); }

GameObject& BuildCometShower(engine::World& world, engine::Transform& parent) {
    GameObject& shower = world.CreateObject("Comets", &parent);
    auto* comets = shower.AddComponent<CelestialMechanics::CelestialCometGenerator>();
    comets->model = kCometPath;
    comets->rate = 20.0f;
    // Eccentricities above 1 are open, hyperbolic paths: a comet sweeps past once and does not
    // come back. The closest approach is a(e - 1), from 40 * 0.05 = 2 up to 140 * 0.6 = 84 with
    // the axis range below.
    comets->eccentricityRange = {1.05f, 1.6f};
    comets->semiMajorAxisRange = {40.0f, 140.0f};
    comets->periodRange = {40.0f, 70.0f};
    comets->sizeRange = {3.0f, 5.0f};
    return shower;
}

// The seed is handed to the planet generator unchanged; the star, the giant and the camera do not
// depend on it.
GameObject& BuildGeneratedSystem(engine::World& world, unsigned seed) {
    GameObject& system = world.CreateObject("GeneratedSystem");
    BuildStar(world, system.transform());
    BuildGenerator(world, system.transform(), seed);
    BuildRingedGiant(world, system.transform());
    // Rate and eccentricity are left at the component's defaults, unlike in the shower; only the
    // axes, periods and sizes are scaled down to this system.
    auto* comets = world.CreateObject("Comets", &system.transform()).AddComponent<CelestialMechanics::CelestialCometGenerator>();
    comets->model = kCometPath;
    comets->semiMajorAxisRange = {6.0f, 20.0f};
    comets->periodRange = {15.0f, 30.0f};
    comets->sizeRange = {0.5f, 0.9f};

    GameObject& eye = world.CreateObject("System Camera", &system.transform());
    auto* camera = eye.AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->farClipPlane = 2000.0f;
    camera->backgroundColor = Look::SpaceDeep();
    const vec3 at(0.0f, 70.0f, -95.0f);
    eye.transform().SetPosition(at);
    // The direction from the camera to the origin is -at, so this aims at the star only while the
    // system's root stays at the origin. The view is from about 118 units away, looking down by
    // roughly 36 degrees.
    eye.transform().SetRotation(engine::LookRotation(-at));
    return system;
}
