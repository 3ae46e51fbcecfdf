/*
 * Raises real signals in the test process and checks that the application's run ends through the
 * ordinary quit request, then checks how much time the run hands to the preferences store. The
 * signal test depends on a QuitSignals object being alive while the signal arrives.
 */
#include "engine/app/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/app/application.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"

namespace {

class QuitSignalsTest : public testing::TestWithParam<int> {};

TEST_P(QuitSignalsTest, ASignalEndsTheRunThroughTheQuitPath) {
    engine::World world;
    engine::HeadlessBackend backend;
    engine::Application app(world, backend);
    {
        // Has to exist before the raise: the default action of each of these signals would end the
        // test process itself.
        const engine::QuitSignals signals;
        app.Frame(1.0 / 60);
        EXPECT_FALSE(world.quitRequested());
        std::raise(GetParam());
        EXPECT_EQ(engine::QuitSignals::Received(), GetParam());
        // The hour is only a ceiling. Ending in under 10 frames shows that the signal stopped the
        // run, not the time limit.
        app.Run({.seconds = 3600.0, .frames = {}});
        EXPECT_TRUE(world.quitRequested());
        EXPECT_LT(world.clock().frameCount(), 10u);
    }
    // Gone with the object: a new one starts without the old signal.
    const engine::QuitSignals again;
    EXPECT_EQ(engine::QuitSignals::Received(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalsTest, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
                         [](const testing::TestParamInfo<int>& signal) { return std::string(sigabbrev_np(signal.param)); });

TEST(ApplicationTest, FramesCommitTheStoreOnTheirOwnClock) {
    struct CountingPrefs : engine::MemoryPrefs {
        double advanced = 0.0;
        void Advance(double seconds) override { advanced += seconds; }
    };
    auto prefs = std::make_shared<CountingPrefs>();
    engine::PlayerPrefs::SetBackend(prefs);
    engine::World world;
    // 50 frames a second makes a step of 0.02 s, so 100 frames with 99 steps add up to 1.98 s.
    engine::HeadlessBackend backend(1080, 1920, 50.0);
    engine::Application app(world, backend);
    app.Run({.seconds = {}, .frames = 100});
    EXPECT_NEAR(prefs->advanced, 99 * 0.02, 1e-9);  // the first frame takes no time
    engine::PlayerPrefs::SetBackend(nullptr);
}

}  // namespace
