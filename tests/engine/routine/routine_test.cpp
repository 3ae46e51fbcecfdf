/*
 * Checks how coroutines started on a component wait, resume, nest, stop and fail as a world is
 * stepped. The routines of one test component write to a log or count ticks, and the tests compare
 * that trace after a known number of frames. Starting a routine runs it at once up to its first
 * wait; from there the world's steps carry it on. The handle from the start tells whether it
 * finished or was stopped, even once its component has been destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

class Runner : public Component {
public:
    std::vector<std::string> log;
    int ticks = 0;

    Routine Seconds(double seconds) {
        log.push_back("begin");
        co_await WaitForSeconds(seconds);
        log.push_back("end");
    }
    Routine Realtime(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("real");
    }
    Routine Frames() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await WaitForSeconds(0.1);
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-begin");
        co_await Inner();
        log.push_back("outer-end");
    }
    // The flag is held by reference across the wait, so the caller's variable must outlive the
    // routine; a change between frames is seen at the next check.
    Routine Until(const bool& flag) {
        // An owning condition, made a named local as the note in routine.h asks.
        auto ready = [&flag, keep = std::make_shared<int>(1)] { return flag && *keep == 1; };
        co_await WaitUntil(ready);
        log.push_back("until");
    }
    Routine FrameEnd() {
        co_await EndOfFrame();
        log.push_back("end-of-frame");
    }
    Routine Fixed() {
        co_await FixedStep();
        log.push_back("fixed");
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    // Built from world, so it must stay declared after it: members are initialised in the order of
    // declaration.
    Runner& runner = *world.CreateObject("runner").AddComponent<Runner>();

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
};

TEST_F(RoutineTest, StartRunsToFirstWaitAndResumesAfterGameSeconds) {
    RoutineHandle handle = runner.StartCoroutine(runner.Seconds(0.5));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
    // 29 frames make 0.483 seconds, just short of 0.5; the 30th reaches it.
    Frames(29);
    EXPECT_TRUE(handle.isRunning());
    Frames(1);
    EXPECT_EQ(runner.log.back(), "end");
    EXPECT_EQ(handle.state(), RoutineState::Finished);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealtimeWaits) {
    world.clock().SetTimeScale(0.0f);
    runner.StartCoroutine(runner.Seconds(0.1));
    runner.StartCoroutine(runner.Realtime(0.1));
    // 120 steps of 1/60 are two unscaled seconds, far past the 0.1 asked for, while game time
    // stands still. The six frames after the scale returns give the game wait its whole 0.1
    // second.
    Frames(120);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin", "real"}));
    world.clock().SetTimeScale(1.0f);
    Frames(6);
    EXPECT_EQ(runner.log.back(), "end");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    runner.StartCoroutine(runner.Frames());
    // The first tick comes from the start itself, before any frame, hence 11 after ten frames.
    EXPECT_EQ(runner.ticks, 1);
    Frames(10);
    EXPECT_EQ(runner.ticks, 11);
}

TEST_F(RoutineTest, NestedRoutineResumesTheOuterWhenItEnds) {
    RoutineHandle handle = runner.StartCoroutine(runner.Outer());
    Frames(5);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    // The inner wait of 0.1 second is six frames: five leave it pending, and two more pass it with
    // one to spare. Both ends are then logged without a further wait.
    Frames(2);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_EQ(handle.state(), RoutineState::Finished);
}

TEST_F(RoutineTest, StoppedByHandleNeverResumes) {
    RoutineHandle handle = runner.StartCoroutine(runner.Outer());
    // Outer is suspended inside Inner here, so the stop has to reach the nested wait too, or
    // "inner-end" would appear within the 30 frames.
    handle.Stop();
    Frames(30);
    EXPECT_EQ(handle.state(), RoutineState::Stopped);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    RoutineHandle handle = runner.StartCoroutine(runner.Frames());
    runner.gameObject().SetActive(false);
    // Switching the object on again does not revive the routine: ticks stays at the 1 from its
    // start.
    runner.gameObject().SetActive(true);
    Frames(5);
    EXPECT_EQ(runner.ticks, 1);
    EXPECT_EQ(handle.state(), RoutineState::Stopped);
    // An inactive object cannot start one either.
    runner.gameObject().SetActive(false);
    EXPECT_FALSE(runner.StartCoroutine(runner.Frames()));
}

TEST_F(RoutineTest, DestroyedComponentTakesItsRoutinesWithIt) {
    RoutineHandle handle = runner.StartCoroutine(runner.Frames());
    world.Destroy(&runner.gameObject());
    // From here on only the handle and the world are read, since runner refers to the destroyed
    // component.
    Frames(3);
    EXPECT_EQ(handle.state(), RoutineState::Stopped);
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    bool flag = false;
    runner.StartCoroutine(runner.Until(flag));
    Frames(3);
    EXPECT_TRUE(runner.log.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"until"}));
    runner.StartCoroutine(runner.FrameEnd());
    // Update and EndFrame are called apart here, to show that the routine is still waiting between
    // them.
    world.Update(kFrame);
    EXPECT_EQ(runner.log.size(), 1u);
    world.EndFrame();
    EXPECT_EQ(runner.log.back(), "end-of-frame");
}

// Passes skip when no one waits for them: a wait stopped or served must not leave another
// of its kind unserved.
TEST_F(RoutineTest, WaitsForTheFrameEndAndFixedStepResumeBesideOthersEnded) {
    // Each round starts two waits of each kind and stops the first, so one of each must still
    // resume. The second round repeats this after the earlier waits have gone, giving two entries
    // of each kind.
    for (int round = 0; round < 2; ++round) {
        RoutineHandle frameEnd = runner.StartCoroutine(runner.FrameEnd());
        runner.StartCoroutine(runner.FrameEnd());
        RoutineHandle fixed = runner.StartCoroutine(runner.Fixed());
        runner.StartCoroutine(runner.Fixed());
        frameEnd.Stop();
        fixed.Stop();
        Frames(2);
    }
    // Sorted because the order between the two kinds of wait is not what is tested.
    std::sort(runner.log.begin(), runner.log.end());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"end-of-frame", "end-of-frame", "fixed", "fixed"}));
}

TEST_F(RoutineTest, AnErrorStopsOnlyThatRoutine) {
    RoutineHandle failing = runner.StartCoroutine(runner.Failing());
    RoutineHandle ticking = runner.StartCoroutine(runner.Frames());
    // The throw comes on the first of these frames, inside Step, and must not escape from it. The
    // failed routine ends as Stopped, not Finished.
    Frames(3);
    EXPECT_EQ(failing.state(), RoutineState::Stopped);
    EXPECT_TRUE(ticking.isRunning());
}

}  // namespace
}  // namespace engine
