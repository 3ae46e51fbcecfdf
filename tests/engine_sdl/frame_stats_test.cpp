#include <gtest/gtest.h>

#include "engine/platform/sdl/backend_overlay.h"
#include "engine/platform/sdl/frame_stats.h"

namespace engine {
namespace {

TEST(FrameStatsTest, CountsTheLastSecondWithItsMedianAndWorstFrame) {
    FrameStats stats;
    EXPECT_EQ(stats.Summarise().framesPerSecond, 0);
    // A slow frame, then 40 frames of 20 ms with one of 45 ms: the slow one is over a second old.
    stats.Add(0.0, 0.5);
    double now = 0.5;
    for (int i = 0; i < 40; ++i) {
        const double frame = i == 30 ? 0.045 : 0.020;
        now += frame;
        stats.Add(now, frame);
    }
    FrameStats::Summary summary = stats.Summarise();
    EXPECT_EQ(summary.framesPerSecond, 40);
    EXPECT_NEAR(summary.medianMs, 20.0, 1e-9);
    EXPECT_NEAR(summary.worstMs, 45.0, 1e-9);
    // After a stall of more than a second only the stalled frame is left.
    stats.Add(now + 1.5, 1.5);
    summary = stats.Summarise();
    EXPECT_EQ(summary.framesPerSecond, 1);
    EXPECT_NEAR(summary.worstMs, 1500.0, 1e-9);
}

TEST(FrameStatsTest, MedianOfAnEvenCountIsTheMeanOfTheMiddlePair) {
    FrameStats stats;
    stats.Add(0.01, 0.010);
    stats.Add(0.04, 0.030);
    EXPECT_NEAR(stats.Summarise().medianMs, 20.0, 1e-9);
}

TEST(BackendOverlayTest, StatsLineGroupsTheTriangleCount) {
    FrameStats::Summary summary{59, 16.66, 18.24};
    EXPECT_EQ(BackendOverlay::StatsLine(summary, 1234567), "59 fps  16.7 ms median  18.2 ms worst  1 234 567 triangles");
    EXPECT_EQ(BackendOverlay::StatsLine({}, 12), "0 fps  0.0 ms median  0.0 ms worst  12 triangles");
}

}  // namespace
}  // namespace engine
