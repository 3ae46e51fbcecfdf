// The warp jump: a ring's fade in and out on its delays at the jump's pace, and the jump's two
// phases carrying the avatar with the moving effect, outward (shrinking away) or inward.
#include <gtest/gtest.h>

#include "engine/render/billboard.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "progression/warp_jump_effect.h"
#include "progression/warp_jump_tunnel.h"
#include "tests/support/frames.h"

namespace {

using test_support::StepFrames;
using test_support::StepSeconds;

// Steps components in a bare world through simulated time and reads their public state between
// steps, with no scene loaded. The ring case sets both delays and then calls Init with the pace,
// after which elapsed time alone drives alpha, scale and spin. The jump cases share a fixture that
// hangs two particle systems and a ring under one jump and keeps the avatar outside that
// hierarchy, so the avatar moves because the effect drives it. Their step lengths sit just before
// or just after a delay divided by the pace, which pins down when a phase changes.
TEST(WarpJumpTunnelTest, ARingFadesInAndGrowsFromItsStartDelayAndFadesFromItsFadeDelayAtTheJumpsPace) {
    engine::World world;
    engine::GameObject& object = world.CreateObject("Ring");
    auto* glow = world.CreateObject("Glow", &object.transform()).AddComponent<engine::Billboard>();
    glow->color = engine::vec4(0.5f, 0.8f, 1.0f, 0.8f);
    auto* ring = object.AddComponent<WarpJumpTunnel>();
    ring->StartDelay = 1.0f;
    ring->FadeDelay = 3.0f;
    ring->Init(2.0f);  // delays of 0.5 s and 1.5 s
    EXPECT_EQ(glow->color.a, 0.0f);
    StepSeconds(world, 0.45);
    EXPECT_FALSE(ring->grow);
    EXPECT_EQ(object.transform().localScale(), engine::vec3(1.0f));
    StepSeconds(world, 0.9);  // 1.35 s
    EXPECT_TRUE(ring->grow);
    EXPECT_GT(ring->alpha, 0.7f);
    // The glow's alpha is its own 0.8 times the ring's fade, so a ring alpha of 0.75 would give
    // 0.6.
    EXPECT_NEAR(glow->color.a, 0.8f * ring->alpha, 1e-5f);
    EXPECT_EQ(glm::vec3(glow->color), glm::vec3(0.5f, 0.8f, 1.0f)) << "the glow keeps its hue";
    EXPECT_GT(object.transform().localScale().x, 1.5f);
    EXPECT_NEAR(object.transform().localScale().z, 1.0f, 1e-5f);
    const float grown = ring->alpha;
    // This is 0.45 s past the fade delay of 3.0 / 2.0 = 1.5 s.
    StepSeconds(world, 0.6);  // 1.95 s
    EXPECT_FALSE(ring->grow);
    EXPECT_LT(ring->alpha, grown * 0.5f);
    // It spins about its own z axis only.
    EXPECT_NEAR(glm::length(object.transform().rotation() * engine::vec3(0, 0, 1) - engine::vec3(0, 0, 1)), 0.0f, 1e-4f);
}

class WarpJumpTest : public ::testing::Test {
protected:
    // The jump has to exist before Particles runs, because that helper parents its objects to it.
    // One frame passes before a test calls Init.
    WarpJumpTest() {
        jump = world.CreateObject("Jump").AddComponent<WarpJumpEffect>();
        jump->warpRings = Particles("Rings", 0.5f);
        jump->warpMoveing = Particles("Moving", 1.5f);
        jump->ShipJumpStartPoint = engine::vec3(0.0f, 0.0f, 2.0f);
        jump->ShipJumpEndPoint = engine::vec3(0.0f, 0.0f, 40.0f);
        ring = world.CreateObject("Ring", &jump->transform()).AddComponent<WarpJumpTunnel>();
        avatar = &world.CreateObject("Avatar").transform();
        StepFrames(world, 1);
    }
    engine::ParticleSystem* Particles(const char* name, float delay) {
        auto* system = world.CreateObject(name, &jump->transform()).AddComponent<engine::ParticleSystem>();
        // The delay is given at normal pace; Init's speed shortens it later.
        system->startDelay = delay;
        return system;
    }

    engine::World world;
    WarpJumpEffect* jump = nullptr;
    WarpJumpTunnel* ring = nullptr;
    engine::Transform* avatar = nullptr;
};

TEST_F(WarpJumpTest, TheJumpSwellsAtTheRingsDelayThenCarriesTheAvatarAwayAtTheMovingDelay) {
    jump->Init(avatar, 2.0f);
    EXPECT_EQ(avatar->position(), engine::vec3(0.0f, 0.0f, 2.0f));
    // The ring is also a child of the jump but is not a particle system, so the count stays at
    // two.
    EXPECT_EQ(jump->particles.size(), 2u);
    EXPECT_EQ(jump->warpRings->simulationSpeed, 2.0f);
    EXPECT_EQ(ring->speed, 2.0f);
    StepSeconds(world, 0.2);
    EXPECT_FALSE(jump->isRings);
    StepSeconds(world, 0.1);  // 0.3 s: the rings' 0.5 s at twice the pace
    EXPECT_TRUE(jump->isRings);
    StepSeconds(world, 0.4);
    EXPECT_GT(avatar->localScale().z, 1.0f) << "the avatar swells with the moving effect";
    // The moving effect's 1.5 s at twice the pace is 0.75 s, so the previous step at 0.7 s was
    // still in the swelling phase.
    StepSeconds(world, 0.1);  // 0.8 s
    EXPECT_FALSE(jump->isRings);
    EXPECT_TRUE(jump->isWarping);
    StepSeconds(world, 2.0);
    EXPECT_NEAR(glm::distance(avatar->position(), jump->warpMoveing->transform().position()), 0.0f, 1e-4f);
    EXPECT_GT(avatar->position().z, 20.0f);
    EXPECT_LT(avatar->localScale().x, 0.3f) << "an outward jump shrinks away";
}

TEST_F(WarpJumpTest, AnInwardJumpGrowsToItsRangeAsItGoes) {
    // The direction is chosen before Init starts the jump. At pace 1 the delays stay 0.5 s and 1.5
    // s, so the first check at 1.0 s falls between them, where an outward jump would already be
    // swelling.
    jump->isIn = true;
    jump->Init(avatar, 1.0f);
    StepSeconds(world, 1.0);
    EXPECT_EQ(jump->warpMoveing->transform().localScale(), engine::vec3(1.0f)) << "no swell before it moves";
    StepSeconds(world, 3.0);
    EXPECT_GT(avatar->localScale().z, 1.1f);
    EXPECT_NEAR(avatar->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
