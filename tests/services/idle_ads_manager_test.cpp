/*
 * Lets simulated time pass and checks that the two idle counters climb from a negative start to 0,
 * where their offer becomes due, and that they can be restarted.
 */
#include "services/idle_ads_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/services/services_fixture.h"

namespace {

class IdleAdsTest : public ServicesTest {
protected:
    IdleAdsTest() { idle = world.CreateObject("IdleAdsManager").AddComponent<IdleAdsManager>(); }
    IdleAdsManager* idle = nullptr;
};

}  // namespace

TEST_F(IdleAdsTest, TheBonusBarLightsAfterTenSecondsAndTheMeteorAfterTwenty) {
    EXPECT_EQ(idle->bonusTimeSec, -10);
    EXPECT_EQ(idle->meteorTimeSec, -20);
    Seconds(9.5);
    EXPECT_FALSE(idle->ShouldShowBonusBar());
    // The bonus counter starts at -10 and gains one a second: after 9.5 s it is still below 0,
    // after 10.5 s it has arrived.
    Seconds(1.0);
    EXPECT_TRUE(idle->ShouldShowBonusBar());
    EXPECT_FALSE(idle->ShouldShowMeteorAds());
    Seconds(10.0);
    EXPECT_TRUE(idle->ShouldShowMeteorAds());
    Seconds(30.0);
    EXPECT_EQ(idle->bonusTimeSec, 0) << "a counter at 0 waits";
    EXPECT_EQ(idle->meteorTimeSec, 0);
}

TEST_F(IdleAdsTest, TheCountdownsStandStillWithTheGameClock) {
    Seconds(4.5);
    world.clock().SetTimeScale(0.0f);
    Seconds(30.0);
    // Only the 4.5 s before the stop count: -10 + 4 = -6. Six more seconds then bring it to 0.
    EXPECT_EQ(idle->bonusTimeSec, -6);
    world.clock().SetTimeScale(1.0f);
    Seconds(6.0);
    EXPECT_TRUE(idle->ShouldShowBonusBar());
}

TEST_F(IdleAdsTest, TheBonusTimeIsTheCountersSizeAfterTheHudRestartsIt) {
    idle->RestBonusBarTime(-70);
    EXPECT_EQ(idle->GetBonusTime(), 70);
    Seconds(70.5);
    EXPECT_EQ(idle->GetBonusTime(), 0);
    EXPECT_TRUE(idle->ShouldShowBonusBar());
}

TEST_F(IdleAdsTest, TheNextMeteorComesAfterTwentyThirtyOrFortySeconds) {
    std::set<int> seen;
    // The next wait is drawn from three values, so many draws are made to see each of them at
    // least once and no other.
    for (int i = 0; i < 300; ++i) {
        idle->EndMeteorAds();
        seen.insert(idle->meteorTimeSec);
    }
    EXPECT_EQ(seen, (std::set<int>{-40, -30, -20}));
}
