/*
 * Checks the easing curves on their own, then tweens driven by the world: a tween is created on a
 * target, steps of one sixtieth of a second move it on, and the target's transform or a callback's
 * value is compared partway and after the end. Loops, delays, kills and the time scale are covered
 * too.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(EaseTest, EndsAndShapes) {
    for (Ease ease : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                      Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                      Ease::InOutQuart, Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, Ease::InBack, Ease::OutBack,
                      Ease::InOutBack}) {
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f);
    }
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75, and in-cubic is 0.5^3 = 0.125.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

class TweenTest : public ::testing::Test {
protected:
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames; a bare cast would drop a frame
        // whenever the division lands just under it. 0.6 s gives 36 steps.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.Step(kFrame);
    }
    World world;
    // Must stay below world, since members are built in the order they are declared and this one
    // is created in it.
    Transform& t = world.CreateObject("t").transform();
};

TEST_F(TweenTest, MoveReachesItsEndWithDefaultOutQuadAndCallsBack) {
    int completed = 0;
    TweenLocalMove(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Seconds(0.5);
    EXPECT_NEAR(t.localPosition().x, 7.5f, 0.05f);  // out-quad at half time
    Seconds(0.6);
    EXPECT_FLOAT_EQ(t.localPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DelayRelativeAndLinear) {
    t.SetLocalPosition({1, 2, 3});
    TweenLocalMoveAxis(t, Axis::Y, 4, 1.0f).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(t.localPosition().y, 2.0f);
    // The delay is over by now. Half of the run later y is 2 + 4 * 0.5 = 4, and at the end 6,
    // since SetRelative makes 4 an offset from the start.
    Seconds(0.5);
    EXPECT_NEAR(t.localPosition().y, 4.0f, 0.05f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(t.localPosition().y, 6.0f);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndIncrementalLoopsKeepGoing) {
    TweenScale(t, 2.0f, 0.5f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
    Transform& spinner = world.CreateObject("s").transform();
    TweenLocalRotate(spinner, {0, 90, 0}, 1.0f).SetRelative().SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
    // Each incremental loop starts where the last one ended, so 2.5 loops of 90 degrees make 225.
    Seconds(2.5);
    EXPECT_NEAR(glm::dot(spinner.localRotation(), Euler(0, 225, 0)), 1.0f, 1e-3f);
}

TEST_F(TweenTest, KillByTargetOrHandleAndDeathWithTheTarget) {
    TweenHandle a = TweenLocalMove(t, {10, 0, 0}, 1.0f);
    world.tweens().Kill(t);
    EXPECT_FALSE(a.isActive());
    TweenHandle b = TweenLocalMove(t, {10, 0, 0}, 1.0f);
    // Killing with true puts the target at the end value at once, without a Step.
    b.Kill(true);
    EXPECT_FLOAT_EQ(t.localPosition().x, 10.0f);
    GameObject& doomed = world.CreateObject("doomed");
    TweenHandle c = TweenScale(doomed.transform(), 3.0f, 1.0f);
    world.Destroy(&doomed);
    Seconds(0.2);
    EXPECT_FALSE(c.isActive());
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTweensButNotUnscaledOnes) {
    world.clock().SetTimeScale(0.0f);
    TweenLocalMoveAxis(t, Axis::X, 1, 0.5f);
    Transform& u = world.CreateObject("u").transform();
    TweenLocalMoveAxis(u, Axis::X, 1, 0.5f).SetUnscaled();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(u.localPosition().x, 1.0f);
}

TEST_F(TweenTest, CounterAndTyping) {
    int shown = -1;
    std::string typed;
    TweenCounter(world.tweens(), t, 0, 100, 1.0f, [&](int v) { shown = v; }).SetEase(Ease::Linear);
    // Half of five characters is 2.5, and only the two whole ones show.
    TweenTyping(world.tweens(), t, "Héllo", 1.0f, [&](const std::string& s) { typed = s; }).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(shown, 50, 2);
    EXPECT_EQ(typed, "Hé");
    Seconds(0.6);
    EXPECT_EQ(shown, 100);
    EXPECT_EQ(typed, "Héllo");
}

}  // namespace
}  // namespace engine
