#include "game/galaxy_system.h"

#include <array>
#include <fmt/format.h>

#include "assets/starfield.h"
#include "assets/body_model_path.h"
#include "bodies/asteroid_belt.h"
#include "bodies/sate_orbit_script.h"
#include "bodies/satellite_data.h"
#include "bodies/satellite_rotate.h"
#include "bodies/normal_planet.h"
#include "bodies/rotate_simple.h"
#include "bodies/sun_double_script.h"
#include "bodies/sun_three_script.h"
#include "bodies/sun_script.h"
#include "core/game_data.h"
#include "assets/body_look.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "orbits/celestial_orbit.h"
#include "orbits/celestial_orbit_path.h"
#include "orbits/celestial_rotation.h"

using engine::GameObject;
using engine::World;

namespace {

// Orbit of body i >= 1: the first planet close to the star, the others a steady step further
// out, so that even Saturn's rings keep clear of their neighbours. Periods follow Kepler's
// third law from a 24 s year of the first planet.
constexpr double kFirstPeriapsis = 30.0;
constexpr double kOrbitStep = 24.0;
constexpr double kFirstPeriod = 24.0;
// The main camera sees a body from a fixed angle that turns with the body's anomaly. With the
// periapsis turned by this much, that angle looks at the body from the star's side, its day side.
constexpr float kArgumentFacingTheView = 129.0f;
constexpr float kPlanetGlowScale = 2.6f;  // the glow rule's value at grade 1
constexpr float kStarGlowScale = 5.2f;
constexpr float kOrbitLineWidth = 0.6f;
const engine::vec4 kOrbitLineColor{0.55f, 0.68f, 1.0f, 0.35f};
constexpr int kBeltAsteroids = 3000;
constexpr float kMultiStarTurn = 4.0f;  // degrees a second
const std::array<float, 6> kUpgradeFxRadius{1.0f, 1.15f, 1.3f, 1.45f, 1.6f, 1.75f};
// How the Milky Way's bodies lean (degrees; Venus and Uranus beyond 90 turn the other way) and
// how long one turn takes in game seconds: slow enough to build on, quick enough to be seen.
constexpr std::array<float, 9> kSolarTilt{7.25f, 0.03f, 177.4f, 23.4f, 25.2f, 3.1f, 26.7f, 97.8f, 28.3f};
constexpr std::array<double, 9> kSolarTurnSeconds{120.0, 90.0, 150.0, 40.0, 42.0, 24.0, 26.0, 34.0, 32.0};
// A satellite circles this far out from its planet's surface, clear of the planet as it grows.
constexpr float kSatelliteOrbitScale = 1.3f;
constexpr float kSatelliteOrbitMargin = 2.5f;

std::string BodyName(int galaxy, int index) {
    if (galaxy == 1) return std::string(GameData::PLANETS_NAME.at(static_cast<size_t>(index)));
    return fmt::format("{0}_Planet{1}", galaxy, index + 1);
}

void AddOrbit(GameObject& orbitObject, int index) {
    auto* orbit = orbitObject.AddComponent<CelestialMechanics::CelestialOrbit>();
    if (index == 0) {
        // The star holds the centre; its orbit only exists so every body has one.
        orbit->SetPeriapsis(0.0);
        orbit->SetEccentricity(0.0);
        return;
    }
    const double periapsis = kFirstPeriapsis + kOrbitStep * (index - 1);
    orbit->SetPeriapsis(periapsis);
    orbit->SetEccentricity(0.02 + 0.01 * (index % 4));
    orbit->SetPeriod(kFirstPeriod * std::pow(periapsis / kFirstPeriapsis, 1.5));
    orbit->SetInclination(static_cast<float>((index % 3) - 1) * 1.5f);
    orbit->SetArgument(kArgumentFacingTheView);
    orbit->meanAnomaly = index * 73.0;  // spread the bodies around the star at the start
}

void AddOrbitLine(GameObject& orbitObject) {
    auto* line = orbitObject.AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = kOrbitLineWidth;
    line->startColor = line->endColor = kOrbitLineColor;
    orbitObject.AddComponent<CelestialMechanics::CelestialOrbitPath>()->segments = 128;
    orbitObject.SetLayer(kTelescopeLayer);
}

GameObject& AddEffect(World& world, const std::string& path, engine::Transform& parent, float scale, bool active) {
    GameObject* effect = world.Instantiate(path, &parent);
    GameObject& holder = effect ? *effect : world.CreateObject(path, &parent);
    holder.transform().SetLocalScale(engine::vec3(scale));
    holder.SetActive(active);
    return holder;
}

// The star lights its planets.
void AddStarLight(GameObject& body) {
    auto* light = body.AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->range = 600.0f;
    light->intensity = 1.6f;
    light->color = engine::vec3(1.0f, 0.95f, 0.85f);
}

std::string FirePath(int galaxy) {
    return galaxy == 1 ? "Prefabs/Effects/SunFire" : fmt::format("Prefabs/Effects/SunFire_{0}", galaxy);
}

// The rocks that circle a multiple star, between its stars and the first planet, turning slowly.
void AddAsteroidBelt(World& world, GameObject& body, int galaxy) {
    GameObject& belt = world.CreateObject("AsteroidBelt", &body.transform());
    auto* rocks = belt.AddComponent<AsteroidBelt>();
    rocks->shape.seed = static_cast<std::uint32_t>(galaxy);
    rocks->SetAsteroidCount(kBeltAsteroids);
    belt.AddComponent<Rotate>()->speed = -1.5f;  // against the stars' turn
}

// A double or triple star: a glow and a flame at each star's place.
void AddMultiStar(World& world, GameObject& body, int galaxy) {
    MultiStarScript* star = galaxy == 2 ? static_cast<MultiStarScript*>(body.AddComponent<Sun_Double_Script>())
                                        : body.AddComponent<Sun_Three_Script>();
    star->maxStage = static_cast<int>(GameData::PiecesOf(galaxy, 0).size());
    GameObject& fire = world.CreateObject("OutFire", &body.transform());
    for (int part = 0; part < star->starCount(); ++part) {
        GameObject& glow = AddEffect(world, "Prefabs/Effects/StarGlow", body.transform(), kStarGlowScale, true);
        glow.SetName(fmt::format("StarGlow{}", "ABC"[part]));
        glow.transform().SetLocalPosition(star->PlacementOf(part));
        star->glowParticles.emplace_back(&glow.transform());
        AddEffect(world, FirePath(galaxy), fire.transform(), 1.0f, true).transform().SetLocalPosition(star->PlacementOf(part));
    }
    fire.SetActive(false);
    star->outFireEffect = &fire.transform();
    AddAsteroidBelt(world, body, galaxy);
    // The stars circle their common centre, slowly enough to build on.
    body.AddComponent<Rotate>()->speed = kMultiStarTurn;
}

// Each single body turns about its own tilted axis; the multiple stars circle their centre instead.
void AddSpin(GameObject& body, int galaxy, int index) {
    auto* spin = body.AddComponent<CelestialMechanics::CelestialRotation>();
    const auto solar = static_cast<size_t>(index);
    const bool milkyWay = galaxy == 1 && solar < kSolarTilt.size();
    spin->SetDeclination(milkyWay ? kSolarTilt[solar] : static_cast<float>((index * 11 + galaxy * 7) % 30));
    spin->SetRightAscension(static_cast<float>(index * 40));
    spin->SetPeriod(milkyWay ? kSolarTurnSeconds[solar] : 30.0 + 6.0 * index);
}

void AddBody(World& world, GameObject& orbitObject, int galaxy, int index) {
    GameObject& body = world.CreateObject(BodyName(galaxy, index), &orbitObject.transform());
    const bool star = index == 0;
    if (star) AddStarLight(body);
    if (star && assets::PartCountOf(galaxy, index) > 1) {
        AddMultiStar(world, body, galaxy);
        body.SetActive(false);
        return;
    }
    NormalPlanet* planet = star && GameData::HasSingleStar(galaxy) ? body.AddComponent<SunScript>() : body.AddComponent<NormalPlanet>();
    planet->planetIndex = index;
    planet->maxStage = static_cast<int>(GameData::PiecesOf(galaxy, index).size());
    planet->upgradeFXRadius.assign(kUpgradeFxRadius.begin(), kUpgradeFxRadius.end());
    const std::string glow = star ? "Prefabs/Effects/StarGlow" : "Prefabs/Effects/Glow";
    planet->glowParticle = &AddEffect(world, glow, body.transform(), star ? kStarGlowScale : kPlanetGlowScale, true).transform();
    if (auto* sun = dynamic_cast<SunScript*>(planet)) {
        sun->outFireEffect = &AddEffect(world, FirePath(galaxy), body.transform(), 1.0f, false).transform();
    }
    AddSpin(body, galaxy, index);
    // The telescope view circles a tapped body.
    body.SetTag("Planet");
    body.AddComponent<engine::SphereCollider>()->radius = assets::BodyRadius(assets::BodyPart{galaxy, index});
    // Bodies wait hidden until the record says they are unlocked.
    body.SetActive(false);
}

// One hidden slot per satellite of the galaxy, in its planet's orbit object so it follows the
// planet; a satellite placed later turns about the planet on a tilted axis of its own.
void AddSatelliteSlots(World& world, GameObject& system, int galaxy) {
    auto* holder = system.AddComponent<SateOrbitScript>();
    for (const SateData& sate : SatelliteData::GetShippedSateData(galaxy, world.resources())) {
        engine::Transform* orbitObject = system.transform().GetChild(sate.planetIndex);
        if (!orbitObject || sate.id < 0) continue;
        GameObject& slot = world.CreateObject(fmt::format("Satellite_{0}", sate.id), orbitObject);
        auto* spin = slot.AddComponent<SatelliteRotate>();
        spin->randomizeAxisOnStart = true;
        const float radius = assets::BodyRadius(assets::BodyPart{galaxy, sate.planetIndex});
        spin->childLocalPos = engine::vec3(0.0f, 0.0f, kSatelliteOrbitScale * radius + kSatelliteOrbitMargin);
        spin->SetEnabled(false);
        slot.SetActive(false);
        if (holder->satelliteParents.size() <= static_cast<size_t>(sate.id)) {
            holder->satelliteParents.resize(static_cast<size_t>(sate.id) + 1);
        }
        holder->satelliteParents[static_cast<size_t>(sate.id)] = &slot.transform();
    }
}

}  // namespace

GameObject& BuildGalaxySystem(World& world, int galaxy) {
    GameObject& system = world.CreateObject("Planets");
    for (int index = 0; index < GameData::BodyCountOf(galaxy); ++index) {
        GameObject& orbitObject = world.CreateObject(fmt::format("Orbit_{0}", index), &system.transform());
        AddOrbit(orbitObject, index);
        if (index > 0) AddOrbitLine(orbitObject);
        AddBody(world, orbitObject, galaxy, index);
        orbitObject.SetActive(false);
    }
    AddSatelliteSlots(world, system, galaxy);
    return system;
}

GameObject& BuildGalaxyBackground(World& world, int galaxy) {
    GameObject& background = world.CreateObject(fmt::format("Background_{0}", galaxy));
    auto* stars = background.AddComponent<engine::MeshRenderer>();
    stars->mesh = assets::MakeStarfield(galaxy, 1500, 2500.0f);
    stars->material = engine::Material::Make(engine::Shading::Unlit, engine::vec4(1.0f));
    stars->material->doubleSided = true;
    return background;
}

void RegisterGalaxyTemplates(engine::Resources& resources) {
    for (int galaxy = 2; galaxy <= GameData::GalaxyCount; ++galaxy) {
        resources.RegisterTemplate(fmt::format("Planets/Planets_{0}", galaxy),
                                   [galaxy](World& world) -> GameObject& { return BuildGalaxySystem(world, galaxy); });
        resources.RegisterTemplate(fmt::format("Prefabs/Background/Background_{0}", galaxy),
                                   [galaxy](World& world) -> GameObject& { return BuildGalaxyBackground(world, galaxy); });
    }
}
