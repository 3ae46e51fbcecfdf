// The star-forming cloud following the opening's count: its scale and belt settle where the
// count puts them, the star shows from 50, and at 100 the cloud goes and everything holds still.
#include <gtest/gtest.h>

#include "bodies/asteroid_belt.h"
#include "bodies/create_sun.h"
#include "bodies/opening_count.h"
#include "bodies/sun_cloud_template.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"

namespace {

using test_support::StepFrames;

class FixedCount : public engine::Component, public OpeningCount {
public:
    int count = 1;
    int AtomNum() const override { return count; }
};

class CreateSunTest : public ::testing::Test {
protected:
    CreateSunTest() {
        RegisterSunCloudTemplates(world.resources());
        controller = world.CreateObject("MainContainer").AddComponent<FixedCount>();
        cloud = world.Instantiate(kSunCloudPath)->GetComponent<CreateSun>();
    }
    float PuffScale() const { return cloud->startCloud->transform().GetChild(0)->localScale().x; }

    engine::World world;
    FixedCount* controller = nullptr;
    CreateSun* cloud = nullptr;
};

TEST_F(CreateSunTest, TheCloudSettlesAtTheScaleItsCountGivesWithTheBeltThinnedToMatch) {
    struct Case {
        int count;
        float scale;
        int asteroids;
        bool sun;
    };
    for (const Case c : {Case{1, 0.99f, 7425, false}, Case{40, 0.6f, 4500, false}, Case{49, 0.51f, 3825, false},
                         Case{50, 0.5f, 3750, true}, Case{90, 0.3f, 2250, true}}) {
        SCOPED_TRACE(c.count);
        controller->count = c.count;
        StepFrames(world, 120);
        EXPECT_NEAR(cloud->outScale, c.scale, 1e-4f);
        EXPECT_NEAR(PuffScale(), c.scale, 1e-4f);
        EXPECT_EQ(cloud->sgtBeltSimple->asteroidCount(), c.asteroids);
        EXPECT_NEAR(cloud->sgtBeltSimple->transform().localScale().y, c.scale, 1e-4f);
        EXPECT_EQ(cloud->sun->activeSelf(), c.sun);
        EXPECT_EQ(cloud->nowTouchCount, c.count);
    }
}

TEST_F(CreateSunTest, TheFirstFrameStartsAtFullSizeAndTheScaleEasesByAFifthAFrame) {
    controller->count = 0;
    StepFrames(world, 2);  // start, then the first update
    EXPECT_FLOAT_EQ(cloud->outScale, 1.0f);
    EXPECT_EQ(cloud->sgtBeltSimple->asteroidCount(), 7500);
    controller->count = 50;
    StepFrames(world, 1);
    EXPECT_NEAR(cloud->outScale, 1.0f + (0.5f - 1.0f) * 0.2f, 1e-6f);
}

TEST_F(CreateSunTest, AtAHundredTheCloudAndBeltVanishAndNothingMovesAfterwards) {
    controller->count = 100;
    StepFrames(world, 2);
    EXPECT_TRUE(cloud->isOpen);
    EXPECT_TRUE(cloud->sun->activeSelf());
    EXPECT_FALSE(cloud->startCloud->activeSelf());
    EXPECT_FALSE(cloud->sgtBeltSimple->gameObject().activeSelf());
    const float scale = cloud->outScale;
    controller->count = 10;
    StepFrames(world, 30);
    EXPECT_EQ(cloud->outScale, scale);
    EXPECT_EQ(cloud->nowTouchCount, 100);
    EXPECT_FALSE(cloud->startCloud->activeSelf());
}

TEST_F(CreateSunTest, WithoutTheOpeningsControllerTheCloudStaysWhole) {
    world.Destroy(&controller->gameObject());
    StepFrames(world, 30);
    EXPECT_FLOAT_EQ(cloud->outScale, 1.0f);
    EXPECT_FALSE(cloud->sun->activeSelf());
    EXPECT_FALSE(cloud->isOpen);
}

}  // namespace
