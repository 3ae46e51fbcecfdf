#include <vector>

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        GameObject& object = world.CreateObject("Glow");
        object.transform().SetPosition({1, 2, 3});
        particles = object.AddComponent<ParticleSystem>();
        particles->emissionRate = 100.0f;
        particles->startLifetime = 0.5f;
        particles->startSpeed = 2.0f;
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.Step(1.0 / 60.0);
    }
    World world;
    ParticleSystem* particles = nullptr;
};

// Sparks only feed the picture: a world no one looks at spends nothing on them, and a
// seen one still emits.
TEST_F(ParticleSystemTest, AnUnseenWorldLeavesTheSparksOut) {
    World unseen;
    unseen.SetUnseen(true);
    auto* sparks = unseen.CreateObject("Sparks").AddComponent<ParticleSystem>();
    sparks->emissionRate = 100.0f;
    for (int i = 0; i < 30; ++i) unseen.Step(1.0 / 60.0);
    EXPECT_EQ(sparks->particleCount(), 0);
    Run(0.5);
    EXPECT_GT(particles->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndKeepsOnlyTheLiving) {
    Run(0.25);
    EXPECT_NEAR(particles->particleCount(), 25, 2);
    Run(1.0);
    // Lifetime 0.5 s at 100 per second: about 50 alive at once.
    EXPECT_NEAR(particles->particleCount(), 50, 3);
    for (const Particle& p : particles->particles()) {
        EXPECT_LT(p.age, p.lifetime);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        // Born at the object and flown at the start speed for its age.
        EXPECT_NEAR(glm::length(p.position - vec3(1, 2, 3)), 2.0f * p.age, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeMoveFromStartToEndOverLife) {
    particles->startColor = {1, 0, 0, 1};
    particles->endColor = {0, 0, 1, 0};
    particles->startSize = 2.0f;
    particles->endSizeScale = 0.5f;
    Particle p;
    p.lifetime = 2.0f;
    p.age = 0.5f;
    EXPECT_NEAR(particles->ColorOf(p).r, 0.75f, 1e-6f);
    EXPECT_NEAR(particles->ColorOf(p).a, 0.75f, 1e-6f);
    EXPECT_NEAR(particles->SizeOf(p), 1.75f, 1e-6f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesFadeAndPauseFreezesThem) {
    Run(0.3);
    particles->Pause();
    const int frozen = particles->particleCount();
    Run(1.0);
    EXPECT_EQ(particles->particleCount(), frozen);
    particles->Play();
    particles->Stop();
    EXPECT_FALSE(particles->isEmitting());
    Run(0.6);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleSystemTest, OneShotHonoursDelayAndDurationAndTheCap) {
    particles->Stop(true);
    particles->loop = false;
    particles->startDelay = 0.5f;
    particles->duration = 0.2f;
    particles->maxParticles = 10;
    particles->Play();
    Run(0.45);
    EXPECT_EQ(particles->particleCount(), 0);
    Run(0.2);
    EXPECT_EQ(particles->particleCount(), 10);
    Run(1.0);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

// Particles of different lifetimes die out of birth order: whether the dead lead the list or
// sit among the living, what is listed is the living, in birth order, at their true ages.
TEST_F(ParticleSystemTest, TheDeadLeaveFromAnywhereAndTheLivingKeepTheirOrder) {
    particles->Stop(true);
    particles->emissionRate = 0.0f;
    for (float lifetime : {0.3f, 1.0f, 0.2f, 0.9f, 0.5f}) {
        particles->startLifetime = lifetime;
        particles->Emit(1);
    }
    const auto lifetimes = [&] {
        std::vector<float> living;
        for (const Particle& p : particles->particles()) {
            EXPECT_NEAR(glm::length(p.position - vec3(1, 2, 3)), 2.0f * p.age, 1e-5f);
            living.push_back(p.lifetime);
        }
        EXPECT_EQ(particles->particleCount(), static_cast<int>(living.size()));
        return living;
    };
    particles->Simulate(0.25f);  // one from the middle
    EXPECT_EQ(lifetimes(), (std::vector<float>{0.3f, 1.0f, 0.9f, 0.5f}));
    particles->Simulate(0.1f);  // the first
    EXPECT_EQ(lifetimes(), (std::vector<float>{1.0f, 0.9f, 0.5f}));
    particles->Simulate(0.2f);  // the last
    EXPECT_EQ(lifetimes(), (std::vector<float>{1.0f, 0.9f}));
    particles->startLifetime = 0.1f;
    particles->Emit(1);
    particles->Simulate(0.4f);  // the second and the newest, the first stays
    EXPECT_EQ(lifetimes(), (std::vector<float>{1.0f}));
    particles->Simulate(1.0f);
    EXPECT_TRUE(lifetimes().empty());
}

}  // namespace
}  // namespace engine
