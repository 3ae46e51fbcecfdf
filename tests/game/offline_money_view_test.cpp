/*
 * Checks the offline earnings dialog in two ways: the away-time text is tested as a plain
 * function, and the payouts are tested through the running HUD. The dialog tests share one path:
 * Open boots the game and shows the dialog, a button is clicked, and the atom balance is read
 * back. Because Open sets the balance itself, the expected totals are the starting 1000 plus the
 * payout.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "game/offline_money_view.h"
#include "hud_fixture.h"

namespace {

constexpr const char* kFace = "Canvas/OfflineMoneyView/Panel/Face/";

class OfflineMoneyViewTest : public HudFixture {
protected:
    // The ad source is set up before Boot, and production is stopped before the balance is set, so
    // nothing but the payout can move it afterwards.
    void Open(int amount, bool watched) {
        RegisterCollectEffect();
        AddAds().watched = watched;
        Boot();
        StopProduction();
        manager->nowAllPlanetData.atomNum = 1000;
        hud->ShowMoneyDialog(amount, 95);
        Frames(1);
    }
};

TEST(OfflineMoneyAwayText, HoursAndMinutesThenDaysFromADayOn) {
    // 95 minutes is 1 hour and 35 minutes. 1439 is the last value without a day part; 1500 is 1440
    // + 60, hence one day and one hour.
    EXPECT_EQ(OfflineMoneyView::AwayText(95), "01:35:00");
    EXPECT_EQ(OfflineMoneyView::AwayText(1439), "23:59:00");
    EXPECT_EQ(OfflineMoneyView::AwayText(1500), "1d. 01:00:00");
    EXPECT_EQ(OfflineMoneyView::AwayText(3 * 1440), "3d. 00:00:00");
}

struct PayCase {
    const char* button;
    bool watched;
    int atoms;
    int diamonds;
};

class OfflineMoneyPayTest : public OfflineMoneyViewTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(OfflineMoneyPayTest, CollectPaysOnceAWatchedVideoThreeTimesAndThirtyDiamondsAFailedOneOnce) {
    const PayCase c = GetParam();
    Open(1500, c.watched);
    EXPECT_EQ(TextAt(std::string(kFace) + "MoneyText"), "+1500 ");
    EXPECT_EQ(TextAt(std::string(kFace) + "AwayMinuteText"), "01:35:00");
    Seconds(0.35);
    Click(std::string(kFace) + c.button);
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/OfflineMoneyView"));
    EXPECT_EQ(Atoms(), 1000 + c.atoms);
    EXPECT_EQ(Constants::GetDiamondCount(), c.diamonds);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OfflineMoneyPayTest,
                         ::testing::Values(PayCase{"CloseBtnCollect", true, 1500, 0}, PayCase{"GetAdsBtn", true, 4500, 30},
                                           PayCase{"GetAdsBtn", false, 1500, 0}));

TEST_F(OfflineMoneyViewTest, ThreeTimesAHugeAmountSaturatesInsteadOfWrappingIntoALoss) {
    // Three times this amount is 3,000,000,000, more than a 32-bit int can hold, so the balance
    // has to stop at its cap.
    Open(1'000'000'000, true);
    Seconds(0.35);
    Click(std::string(kFace) + "GetAdsBtn");
    EXPECT_EQ(Atoms(), 2147483646);
}

}  // namespace
