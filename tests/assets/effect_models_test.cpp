// The glow of the glow stage and the flame of a complete star.
#include <gtest/gtest.h>

#include "assets/body_look.h"
#include "assets/effect_models.h"
#include "engine/core/log.h"
#include "engine/render/billboard.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace assets {
namespace {

using engine::Billboard;
using engine::GameObject;

// Counts the objects in the subtree that carry a billboard, the root included. An object adds at
// most one, however many it holds.
int CountBillboards(const GameObject& object) {
    int count = object.GetComponent<Billboard>() ? 1 : 0;
    for (const engine::Transform* child : object.transform().children()) count += CountBillboards(child->gameObject());
    return count;
}

TEST(EffectModels, GlowsAreSoftCloudsOfBillboards) {
    engine::World world;
    // Registration must come before the first Instantiate, which finds these models by path.
    RegisterEffectModels(world.resources());
    for (const std::string path : {"Prefabs/Effects/Glow", "Prefabs/Effects/StarGlow"}) {
        GameObject* glow = world.Instantiate(path);
        ASSERT_NE(glow, nullptr) << path;
        // More than one means that the halo on the root has at least one further billboard among
        // its descendants.
        EXPECT_GT(CountBillboards(*glow), 1) << path;
        const auto* halo = glow->GetComponent<Billboard>();
        ASSERT_NE(halo, nullptr);
        EXPECT_EQ(halo->shape, engine::BillboardShape::Glow);
        EXPECT_EQ(halo->material, nullptr);  // additive
        // Sized so that the glow-stage scales (8 for planets) span about the finished body.
        glow->transform().SetLocalScale(engine::vec3(8.0f));
        // The world size follows the transform's scale: 12 at scale 8 is 1.5 for each unit of
        // scale.
        EXPECT_NEAR(halo->WorldSize(), 12.0f, 1e-3f);
    }
}

TEST(EffectModels, EachStarHasAFlameOfItsSize) {
    engine::World world;
    RegisterEffectModels(world.resources());
    const struct {
        std::string path;
        int galaxy;
    } flames[] = {{"Prefabs/Effects/SunFire", 1}, {"Prefabs/Effects/SunFire_2", 2}, {"Prefabs/Effects/SunFire_3", 3}, {"Prefabs/Effects/SunFire_5", 5}};
    for (const auto& flame : flames) {
        SCOPED_TRACE(flame.path);
        GameObject* fire = world.Instantiate(flame.path);
        ASSERT_NE(fire, nullptr);
        const auto* particles = fire->GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        // The last value is 2 for galaxy 2, 3 for galaxy 3 and otherwise 1, so SunFire_3 is
        // measured against BodyRadius({3, 0, 0, 3}). It must match what the flame was built from,
        // or the radii below disagree.
        const float radius = BodyRadius({flame.galaxy, 0, 0, flame.galaxy == 2 ? 2 : flame.galaxy == 3 ? 3 : 1});
        // The particles start 5 percent inside the star's surface.
        EXPECT_NEAR(particles->shapeRadius, 0.95f * radius, 1e-3f);
        // Nothing here calls Play or steps the world, so the flame has to be running as soon as it
        // is instantiated.
        EXPECT_TRUE(particles->isPlaying());
    }
    engine::LogCapture quiet;
    // The suffix must be a known number and nothing more: an unknown galaxy, an empty suffix,
    // trailing letters and a longer name are all refused.
    for (const std::string path : {"Prefabs/Effects/SunFire_7", "Prefabs/Effects/SunFire_", "Prefabs/Effects/SunFire_2x", "Prefabs/Effects/GlowBig"}) {
        EXPECT_EQ(world.resources().FindTemplate(path), nullptr) << path;
    }
}

}  // namespace
}  // namespace assets
