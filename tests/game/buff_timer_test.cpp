/*
 * Runs countdown timers in a small world and checks the seconds they report, their steps, their
 * finish and their routine state. The countdowns start on one owner component and move on when a
 * test steps the world. Callbacks of a watched timer feed counters in the fixture, which add up
 * across restarts; a timer that is not watched is checked through its state and seconds left.
 */
#include "game/buff_timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"
#include "tests/support/frames.h"

namespace {

using engine::RoutineState;

class BuffTimerTest : public ::testing::Test {
protected:
    BuffTimerTest() : owner(world.CreateObject("Owner").AddComponent<engine::Component>()) {}

    void Watch(BuffTimer& timer) {
        timer.onSecond = [this](int left) { seconds.push_back(left); };
        timer.onStep = [this] { ++steps; };
        timer.onFinish = [this] { ++finishes; };
    }
    void Seconds(double s) { test_support::StepSeconds(world, s); }

    engine::World world;
    engine::Component* owner;
    std::vector<int> seconds;
    int steps = 0;
    int finishes = 0;
};

TEST_F(BuffTimerTest, RunsDownToItsLastSecondThenFinishes) {
    BuffTimer boost(1, -1);
    Watch(boost);
    boost.Start(*owner, 2);
    EXPECT_EQ(boost.state(), RoutineState::Running);
    Seconds(2.0);
    EXPECT_EQ(boost.state(), RoutineState::Running);  // one more second past 00:00
    Seconds(1.0);
    EXPECT_EQ(boost.state(), RoutineState::Finished);
    // The start value is reported at once and the second constructor argument is the last one: 2,
    // 1, 0, -1 takes three seconds, so the timer still runs after two.
    EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0, -1}));
    EXPECT_EQ(finishes, 1);
}

TEST_F(BuffTimerTest, StepsCutEverySecondAndARestartReplacesTheCountdown) {
    BuffTimer autoTap(4, 0);
    Watch(autoTap);
    autoTap.Start(*owner, 3);
    Seconds(1.0);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(autoTap.left(), 2);
    autoTap.Start(*owner, 1);
    // Four steps a second: the first second gave 4, and the new one-second countdown gives 4 more
    // although two seconds pass.
    Seconds(2.0);
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(finishes, 1);  // the replaced countdown never finished
    EXPECT_EQ(autoTap.state(), RoutineState::Finished);
}

TEST_F(BuffTimerTest, GameTimeStandsStillWhileTheClockIsStoppedRealTimeDoesNot) {
    BuffTimer game(1, 0);
    BuffTimer real(1, 0, BuffTimer::Clock::RealTime);
    game.Start(*owner, 5);
    real.Start(*owner, 5);
    world.clock().SetTimeScale(0.0f);  // a video plays
    Seconds(2.0);
    EXPECT_EQ(game.left(), 5);
    EXPECT_EQ(real.left(), 3);
    world.clock().SetTimeScale(1.0f);
    Seconds(1.0);
    EXPECT_EQ(game.left(), 4);
}

TEST_F(BuffTimerTest, StopsByHandAndWithItsOwner) {
    BuffTimer byHand(1, 0);
    BuffTimer withOwner(1, 0);
    Watch(byHand);
    byHand.Start(*owner, 5);
    withOwner.Start(*owner, 5);
    byHand.Stop();
    EXPECT_EQ(byHand.state(), RoutineState::Stopped);
    world.Destroy(&owner->gameObject());
    test_support::StepFrames(world, 1);
    EXPECT_EQ(withOwner.state(), RoutineState::Stopped);
    // Six seconds outlast the five-second countdown, so a timer still running would have reported
    // its finish.
    Seconds(6.0);
    EXPECT_EQ(finishes, 0);
}

}  // namespace
