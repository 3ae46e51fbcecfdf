// The big-bang opening played headless: the story's pace, taps counted only once the count
// shows, the hint, the count's clamp at 100, the burst and the hand-over to the game.
#include <gtest/gtest.h>

#include <string>

#include "bodies/create_sun.h"
#include "engine/platform/haptics.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "progression/cam_bigbang_move.h"
#include "scenes/game_registry.h"
#include "tests/support/fresh_store.h"
#include "tests/support/frames.h"
#include "tests/support/haptics_log.h"

namespace {

using test_support::StepFrames;
using test_support::StepSeconds;

class OpeningTest : public ::testing::Test {
protected:
    OpeningTest() {
        RegisterGame(world);
        world.scenes().LoadSceneImmediately("MyLoading");
        StepFrames(world, 1);
    }

    CamBigbangMove& Opening() { return *world.Find("MainContainer")->GetComponent<CamBigbangMove>(); }
    bool Shown(const std::string& path) {
        const engine::GameObject* object = world.FindIncludingInactive(path);
        return object && object->activeInHierarchy();
    }
    std::string Counter() { return world.FindIncludingInactive("Canvas/AtomGroup/AtomNumText")->GetComponent<engine::Text>()->PlainText(); }
    // A finger down and up in the middle of the view.
    void Tap() {
        world.input().PressTouch(0, {270.0f, 480.0f});
        StepFrames(world, 1);
        world.input().ReleaseTouch(0, {270.0f, 480.0f});
        StepFrames(world, 1);
    }
    // Frames until the count is full; the seconds they took.
    double UntilFull() {
        int frames = 0;
        while (Opening().atomNum < CamBigbangMove::FullCount && frames < 60 * 60) {
            StepFrames(world, 1);
            ++frames;
        }
        return frames / 60.0;
    }

    FreshStore store;
    HapticsLog haptics;
    engine::World world;
};

TEST_F(OpeningTest, TheStoryComesFirstAndTapsBeforeTheCountShowsAreNotCounted) {
    EXPECT_EQ(world.Find("Canvas/TitleText")->GetComponent<engine::Text>()->text, "The Big Bang");
    EXPECT_FALSE(Shown("SystemBoom"));
    StepSeconds(world, 1.0);
    EXPECT_TRUE(Shown("Canvas/YearsText"));
    EXPECT_FALSE(Shown("Canvas/AtomGroup"));
    StepSeconds(world, 4.8);  // 5.8 s: the count shows, the hint not yet
    EXPECT_TRUE(Shown("Canvas/AtomGroup"));
    EXPECT_EQ(Counter(), "1/100");
    Tap();
    EXPECT_EQ(Opening().atomNum, 1);
    EXPECT_TRUE(haptics.kinds.empty()) << "nobody listens to taps yet";
    EXPECT_FALSE(Shown("Canvas/TapText"));
    StepSeconds(world, 0.8);  // 6.6 s
    EXPECT_TRUE(Shown("Canvas/TapText"));
    EXPECT_TRUE(Shown("Canvas/TapHand"));
    EXPECT_EQ(world.Find("Canvas/TapText")->GetComponent<engine::Text>()->text, "Tap to gather the atoms into a star!");
    EXPECT_GE(Opening().atomNum, 2) << "the count climbs by itself";
}

TEST_F(OpeningTest, ATapAddsOneOrTwoWithABurstAndATickAndTheHintGoesOnlyPastTwenty) {
    StepSeconds(world, 6.6);
    for (int i = 0; i < 40; ++i) {
        const int before = Opening().atomNum;
        const bool hintBefore = Shown("Canvas/TapText");
        Opening().OnTouchDown({270.0f, 480.0f, 0.0f});
        const int added = Opening().atomNum - before;
        EXPECT_TRUE(added == 1 || added == 2) << added;
        EXPECT_EQ(Shown("Canvas/TapText"), hintBefore && before <= CamBigbangMove::HintCount) << before;
        EXPECT_EQ(Shown("Canvas/TapHand"), Shown("Canvas/TapText"));
        EXPECT_EQ(Counter(), std::to_string(Opening().atomNum) + "/100");
        if (Opening().atomNum >= 90) break;
    }
    ASSERT_FALSE(haptics.kinds.empty());
    EXPECT_EQ(haptics.kinds.back(), engine::HapticKind::Medium);
    EXPECT_FALSE(Shown("Canvas/TapText"));
    // Through the screen: the recogniser hands the touch to the opening.
    const size_t ticks = haptics.kinds.size();
    Tap();
    EXPECT_EQ(haptics.kinds.size(), ticks + 1);
}

TEST_F(OpeningTest, ATapAtNinetyNineStopsAtAHundredAndTheGameLoadsAfterTheFlightAway) {
    StepSeconds(world, 6.6);
    Opening().atomNum = 99;
    Opening().OnTouchDown({270.0f, 480.0f, 0.0f});
    EXPECT_EQ(Opening().atomNum, 100);
    EXPECT_EQ(Counter(), "100/100");
    StepSeconds(world, 0.25);
    EXPECT_TRUE(Shown("SystemBoom"));
    const CreateSun* cloud = Opening().creatSun.get();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->isOpen);
    EXPECT_FALSE(cloud->startCloud->activeSelf());
    EXPECT_TRUE(cloud->sun->activeSelf());
    // The count is over: a tap is no longer heard.
    const size_t ticks = haptics.kinds.size();
    Tap();
    EXPECT_EQ(haptics.kinds.size(), ticks);
    StepSeconds(world, 2.5);
    EXPECT_EQ(world.scenes().activeScene(), "MyLoading");
    StepSeconds(world, 0.4);
    EXPECT_EQ(world.scenes().activeScene(), "MyGame");
}

TEST_F(OpeningTest, WithoutATapTheCountTakesAboutTwentyOneSecondsAndTheCameraFliesOut) {
    StepSeconds(world, 6.5);
    const double seconds = UntilFull();
    // 99 steps of 0.2 s and a frame, each wait rounded to whole frames; a few ran already.
    EXPECT_GT(seconds, 99 * 0.2 + 1.0);
    EXPECT_LT(seconds, 99 * (0.2 + 2.0 / 60.0) + 0.1);
    StepSeconds(world, 2.9);
    EXPECT_NEAR(glm::distance(world.Find("Main Camera")->transform().position(), CamBigbangMove::FlyAwayPosition), 0.0f, 10.0f);
    EXPECT_EQ(world.scenes().activeScene(), "MyLoading");
    StepSeconds(world, 0.2);
    EXPECT_EQ(world.scenes().activeScene(), "MyGame");
}

}  // namespace
