/*
 * Maps an effect path to a prefab whose stored function builds the scene objects each time it is
 * instantiated. Everything random about a glow is drawn while the prefab is made, so its instances
 * look alike; a sun's flame instead carries a radius and a seed for its particle system.
 * MakeEffectModel matches the whole path, and the registered factory only passes paths to it.
 */
#include "assets/effect_models.h"

#include <charconv>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/body_look.h"
#include "assets/seeded_random.h"
#include "engine/render/billboard.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace assets {
namespace {

using engine::GameObject;
using engine::vec3;
using engine::vec4;
using engine::World;

constexpr std::string_view kGlow = "Prefabs/Effects/Glow";
constexpr std::string_view kStarGlow = "Prefabs/Effects/StarGlow";
constexpr std::string_view kSunFire = "Prefabs/Effects/SunFire";
constexpr int kPuffs = 7;

struct Puff {
    vec3 offset;
    float size;
    vec4 color;
};

struct GlowModel {
    std::string name;
    vec4 halo;
    std::vector<Puff> puffs;
};

void AddBillboard(GameObject& object, float size, vec4 color) {
    auto* billboard = object.AddComponent<engine::Billboard>();
    billboard->size = size;
    billboard->color = color;
}

// A halo with a few brighter puffs drifting in it reads as a cloud rather than a lamp.
GlowModel MakeGlow(std::string_view path, vec4 halo, vec3 warm, vec3 cool) {
    // Seeding from the path gives each glow its own arrangement. Adding or reordering draws in the
    // loop changes every later puff.
    SeededRandom random(PathSeed(path));
    GlowModel model{std::string(path.substr(path.rfind('/') + 1)), halo, {}};
    for (int i = 0; i < kPuffs; ++i) {
        // The farthest puff reaches 0.32 + 0.7 / 2 = 0.67 from the centre, inside the halo's
        // half-width of 0.75.
        const vec3 offset = random.UnitVector() * random.Range(0.08f, 0.32f);
        const float size = random.Range(0.35f, 0.7f);
        const vec3 color = glm::mix(warm, cool, random.Value());
        model.puffs.push_back({offset, size, vec4(color, 0.45f)});
    }
    return model;
}

std::shared_ptr<engine::Prefab> GlowPrefab(GlowModel model) {
    // The lambda owns the model, since the prefab outlives this call and may be instantiated many
    // times.
    return std::make_shared<engine::Prefab>([model = std::move(model)](World& world) -> GameObject& {
        GameObject& root = world.CreateObject(model.name);
        AddBillboard(root, 1.5f, model.halo);
        for (size_t i = 0; i < model.puffs.size(); ++i) {
            // Parented to the root, so the puffs' offsets are measured from the halo and move with
            // it.
            GameObject& puff = world.CreateObject(fmt::format("Puff_{}", i), &root.transform());
            puff.transform().SetLocalPosition(model.puffs[i].offset);
            AddBillboard(puff, model.puffs[i].size, model.puffs[i].color);
        }
        return root;
    });
}

std::shared_ptr<engine::Prefab> SunFirePrefab(float radius, std::uint32_t seed) {
    return std::make_shared<engine::Prefab>([radius, seed](World& world) -> GameObject& {
        GameObject& root = world.CreateObject("SunFire");
        AddBillboard(root, 2.8f * radius, vec4(1.0f, 0.55f, 0.2f, 0.45f));
        GameObject& flames = world.CreateObject("Flames", &root.transform());
        auto* fire = flames.AddComponent<engine::ParticleSystem>();
        // Tongues born just under the surface lick out a third of the radius and die red.
        fire->shapeRadius = 0.95f * radius;
        fire->startLifetime = 1.4f;
        // Speed is distance over lifetime: at radius 1 a particle covers 0.35 in 1.4 seconds,
        // going from 0.95 to about 1.3. Changing the lifetime alone keeps that reach.
        fire->startSpeed = 0.35f * radius / fire->startLifetime;
        fire->startSize = 0.35f * radius;
        fire->endSizeScale = 0.3f;
        fire->startColor = vec4(1.0f, 0.62f, 0.18f, 0.9f);
        fire->endColor = vec4(1.0f, 0.18f, 0.02f, 0.0f);
        fire->emissionRate = 90.0f;
        fire->maxParticles = 256;
        fire->localSpace = true;
        fire->lengthScale = 0.6f;
        fire->SetSeed(seed);
        // The finished star is opaque to its radius; a little less, for its relief.
        fire->occluderRadius = 0.9f * radius;
        return root;
    });
}

// The galaxy of "SunFire_{g}", or 1 for the plain path; 0 for anything else.
int SunFireGalaxy(std::string_view path) {
    if (path == kSunFire) return 1;
    const std::string prefix = std::string(kSunFire) + "_";
    // substr shortens itself when the path is shorter than the prefix, so short paths just fail
    // the comparison.
    if (path.substr(0, prefix.size()) != prefix) return 0;
    const std::string_view digits = path.substr(prefix.size());
    int galaxy = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), galaxy);
    // The number must fill the whole rest: "SunFire_3" gives 3, while "SunFire_", "SunFire_3x" and
    // "SunFire_7" all give 0.
    if (error != std::errc() || end != digits.data() + digits.size() || galaxy < 1 || galaxy > 6) return 0;
    return galaxy;
}

}  // namespace

std::shared_ptr<engine::Prefab> MakeEffectModel(std::string_view path) {
    if (path == kGlow) return GlowPrefab(MakeGlow(path, vec4(0.55f, 0.75f, 1.0f, 0.55f), vec3(0.9f, 0.95f, 1.0f), vec3(0.5f, 0.6f, 1.0f)));
    if (path == kStarGlow) return GlowPrefab(MakeGlow(path, vec4(1.0f, 0.72f, 0.35f, 0.6f), vec3(1.0f, 0.9f, 0.6f), vec3(1.0f, 0.5f, 0.15f)));
    if (const int galaxy = SunFireGalaxy(path)) {
        const BodyPart star{galaxy, 0, 0, PartCountOf(galaxy, 0)};
        // The plain path and "SunFire_1" share a radius, but each seeds its flame from its own
        // path text.
        return SunFirePrefab(BodyRadius(star), PathSeed(path));
    }
    return nullptr;
}

void RegisterEffectModels(engine::Resources& resources) {
    const engine::Resources::Factory factory = [](std::string_view path) -> std::shared_ptr<engine::Asset> { return MakeEffectModel(path); };
    // One factory serves all three prefixes, because the full path decides the effect, not the
    // prefix that matched.
    for (const std::string_view prefix : {kGlow, kStarGlow, kSunFire}) resources.RegisterFactory(std::string(prefix), factory);
}

}  // namespace assets
