/*
 * Checks the wheel's choice of prize and the angle at which it has to stop. Target angles are
 * negative and hold at least about three turns; a shown angle takes whole turns away again, so
 * -1125 shows 45, the centre of sector 1 of eight.
 */
#include "rewards/wheel_prize_picker.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// The angle a wheel turned by `angle` shows at the pointer, in [0, 360).
float Shown(float angle) {
    // fmod keeps the sign of its first argument, so a wheel turned by 30 gives -30 here and 330
    // after the correction.
    const float a = std::fmod(-angle, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

TEST(WheelPrizePickerTest, EveryPrizeLandsOnItsSectorAfterThreeTurns) {
    const WheelPrizePicker wheel({10, 10, 10, 10, 10, 10, 20, 20});
    for (std::size_t index = 0; index < 8; ++index) {
        for (float offset : {-20.0f, 0.0f, 20.0f}) {
            const float target = wheel.TargetAngle(index, offset);
            // An offset of +20 on sector 0 may stop 20 degrees short of three full turns.
            EXPECT_LE(target, -1080.0f + 20.0f) << index;
            float fromCentre = std::fabs(Shown(target) - std::fmod(45.0f * static_cast<float>(index), 360.0f));
            // Measures the short way round: 340 degrees from the centre of sector 0 is really 20.
            fromCentre = std::fmin(fromCentre, 360.0f - fromCentre);
            EXPECT_NEAR(fromCentre, std::fabs(offset), 0.01f) << "prize " << index << " offset " << offset;
            const auto sector = static_cast<std::size_t>(std::lround(Shown(target - offset) / 45.0f)) % 8;
            EXPECT_EQ(sector, index);
        }
    }
}

// The weights add up to 100, so 10000 draws should give about 5000, 3000 and 2000.
TEST(WheelPrizePickerTest, SeededPicksFollowTheWeights) {
    const WheelPrizePicker wheel({50, 30, 20});
    std::mt19937 random(1234);
    std::array<int, 3> counts{};
    for (int i = 0; i < 10000; ++i) ++counts.at(wheel.GetPrizeId(random));
    // A fixed seed gives exact counts, close to 50:30:20.
    EXPECT_EQ(counts, (std::array<int, 3>{4948, 3026, 2026}));
}

// With a weight total of zero there is nothing to draw from, and the result must still be a valid
// index.
TEST(WheelPrizePickerTest, NoWeightsPickTheFirstPrize) {
    std::mt19937 random(1);
    EXPECT_EQ(WheelPrizePicker({0, 0}).GetPrizeId(random), 0u);
}

}  // namespace
