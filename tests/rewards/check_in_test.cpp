// The daily check-in on the real game scene: the calendar the HUD opens when a claim is due,
// what each claim pays (the bonus, the day's diamonds, doubled by a video, day 2's atoms), one
// claim whichever buttons answer, the refill of the free rewards, and the welcome-back check
// that follows the claim.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/constants.h"
#include "core/date_tools.h"
#include "core/offline_money_util.h"
#include "engine/prefs/player_prefs.h"
#include "rewards/check_in_item.h"
#include "rewards/check_in_view.h"
#include "rewards/my_achievement_helper.h"
#include "tests/game/hud_fixture.h"

using engine::PlayerPrefs;

namespace {

// Starts the game scene on a chosen calendar day with a chosen number of days already claimed,
// then claims by button or video and compares diamonds, atoms and the login count before and
// after. The fixed clock decides whether a claim is due, so it is set before the login days are
// saved and again before Boot. A claim or a failed video closes the calendar, and the
// offline-money check follows a claim. Frames run after the clicks so that closing and follow-up
// views can take effect.
constexpr const char* kCalendar = "Canvas/CheckInView";
constexpr const char* kFace = "Canvas/CheckInView/Panel/Face/";

// Noon leaves room on both sides of midnight, so a time two hours earlier still falls on the same
// day. Day 0 is allowed: mktime normalises it to the last day of the month before, which
// StartOn(1, 0) relies on.
std::int64_t LocalNoon(int day) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    // Months count from 0 in std::tm, so 4 is May.
    local.tm_mon = 4;
    local.tm_mday = day;
    local.tm_hour = 12;
    // A negative value lets mktime work out whether daylight saving applies, which keeps noon at
    // noon in the local zone.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

class CheckInTest : public HudFixture {
protected:
    void SetUp() override {
        DateTools::SetFixedClock(LocalNoon(1));
        MyAchievementHelper::ClearLoginDay();
        ads = &AddAds();
        RegisterCollectEffect();
    }
    // The clock is shared by the whole process, so the fixed time must not outlast the test.
    void TearDown() override { DateTools::SetClock({}); }
    // The game scene started on day `day` of the month, after `claimed` days of the cycle.
    void StartOn(int day, int claimed) {
        // The earlier claims are saved with the clock on the eve of the day. Saved on the day
        // itself, they would count as today's claim and no calendar would open.
        DateTools::SetFixedClock(LocalNoon(day - 1));
        MyAchievementHelper::ClearLoginDay();
        // Each call adds one to the count even on the same date, so StartOn(4, 3) records three
        // days at once.
        for (int i = 0; i < claimed; ++i) MyAchievementHelper::SaveKeepLoginDay();
        DateTools::SetFixedClock(LocalNoon(day));
        Boot();
        // Running production would add atoms of its own and blur what a claim pays.
        StopProduction();
        Seconds(0.5);  // the calendar has popped in
    }
    // Null once the calendar is gone, which the tests use to tell that it has closed.
    CheckInView* Calendar() const {
        engine::GameObject* view = Object(kCalendar);
        return view ? view->GetComponent<CheckInView>() : nullptr;
    }
    std::string Day(int n) const { return std::string(kFace) + "Day" + std::to_string(n); }

    FakeAds* ads = nullptr;
};

TEST_F(CheckInTest, TheCalendarShowsTheClaimedDaysAndOnlyTodaysDayCanBeClaimed) {
    StartOn(4, 3);
    ASSERT_NE(Calendar(), nullptr);
    EXPECT_EQ(TextAt(std::string(kFace) + "Title"), "Daily check-in");
    EXPECT_EQ(TextAt(Day(4) + "/DayText"), "DAY 4");
    EXPECT_EQ(TextAt(std::string(kFace) + "DailyBonus/NumText"), "250");
    EXPECT_EQ(TextAt(std::string(kFace) + "AdsBtn/Text"), "Collect x2");
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // With three days claimed, days 1 to 3 carry the mark and day 4 is the one button left
        // open.
        EXPECT_EQ(Shown(Day(day) + "/CheckedImage"), day < 4);
        EXPECT_EQ(Object(Day(day))->GetComponent<engine::Button>()->interactable, day == 4);
    }
    EXPECT_EQ(Calendar()->nowCanCheck.get(), Object(Day(4))->GetComponent<CheckInItem>());
}

TEST_F(CheckInTest, DayThreeByVideoPaysTheBonusAndTwiceTheDayThenClosesIntoTheWelcomeBack) {
    StartOn(3, 2);
    // Away for two hours since the last check: the welcome-back dialog follows the claim.
    PlayerPrefs::SetString("last_open_timestamp", std::to_string(LocalNoon(3) - 7200));
    // Starting from zero makes the refill after the claim visible.
    Constants::SetTodayFreeRewardNum(0);
    ASSERT_NE(Calendar(), nullptr);
    EXPECT_FALSE(Shown("Canvas/OfflineMoneyView"));
    const int diamonds = Constants::GetDiamondCount();
    Click(std::string(kFace) + "AdsBtn");
    Frames(2);
    EXPECT_EQ(ads->shown, std::vector<std::string>{"CheckIn"});
    // The video doubles the day's 20 diamonds but not the bonus of 250, so the total is 290.
    EXPECT_EQ(Constants::GetDiamondCount() - diamonds, 250 + 2 * 20);
    EXPECT_EQ(Calendar(), nullptr);
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), CheckInView::FreeRewardsRefill);
    EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), 3);
    EXPECT_FALSE(MyAchievementHelper::IsKeepLoginDay());
    EXPECT_TRUE(Shown("Canvas/OfflineMoneyView"));
}

TEST_F(CheckInTest, DayTwoAlsoPaysSixHundredSecondsOfProduction) {
    StartOn(2, 1);
    // A grade of 10 gives the Sun some output; the payment is a multiple of production, so at zero
    // it could not be checked.
    Sun().grade = 10;
    const int production = manager->GetAllAtomProduct();
    ASSERT_GT(production, 0);
    const int atoms = Atoms();
    const int diamonds = Constants::GetDiamondCount();
    Click(std::string(kFace) + "CheckBtn");
    Frames(2);
    EXPECT_EQ(Atoms() - atoms, 600 * production);
    EXPECT_EQ(Constants::GetDiamondCount() - diamonds, 250 + 15);
}

TEST_F(CheckInTest, OneClaimIsPaidWhicheverOfTheButtonsAndTheVideoAnswer) {
    // The collect effect holds the calendar open, so the other buttons can still be reached.
    world.resources().RegisterTemplate("Views/Main/CollectEffectView", [](engine::World& w) -> engine::GameObject& {
        return w.CreateObject("HeldEffect");
    });
    // The template has to be registered before this call, since Boot happens inside it. Its bare
    // object runs no effect, so nothing tells the calendar to close.
    StartOn(1, 0);
    CheckInView* calendar = Calendar();
    ASSERT_NE(calendar, nullptr);
    const int diamonds = Constants::GetDiamondCount();
    calendar->CheckBtnClick();
    // The first click has already claimed, so the video button must be refused before it shows a
    // video, and the two later clicks must pay nothing: 250 + 10 is paid once.
    calendar->ClickAdsBtn();
    calendar->CheckBtnClick();
    Click(Day(1));
    Frames(2);
    EXPECT_EQ(Constants::GetDiamondCount() - diamonds, 250 + 10);
    EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), 1);
    EXPECT_TRUE(ads->shown.empty());
}

TEST_F(CheckInTest, AFailedVideoClosesWithoutAClaimAndTheCalendarComesBackThatDay) {
    ads->watched = false;
    StartOn(5, 4);
    // The free rewards are refilled even though the failed video claims nothing, so the count is
    // set to a known value first.
    Constants::SetTodayFreeRewardNum(2);
    const int diamonds = Constants::GetDiamondCount();
    Click(std::string(kFace) + "AdsBtn");
    Frames(2);
    EXPECT_EQ(Calendar(), nullptr);
    EXPECT_EQ(Constants::GetDiamondCount(), diamonds);
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), CheckInView::FreeRewardsRefill);
    EXPECT_EQ(MyAchievementHelper::KeepLoginDays(), 4);
    // The clock still stands on day 5 and the login count is still 4, so the claim remains due
    // when the scene starts again.
    Reload();
    EXPECT_NE(Calendar(), nullptr);
}

TEST_F(CheckInTest, WhenNothingIsDueTheWelcomeBackCheckRunsAtOnce) {
    StartOn(6, 0);
    Click(std::string(kFace) + "CheckBtn");
    Frames(2);
    PlayerPrefs::SetString("last_open_timestamp", std::to_string(LocalNoon(6) - 7200));
    // The day was claimed above and the clock has not moved, so this start has no calendar to wait
    // for and the two hours away are reported without a click.
    Reload();
    EXPECT_EQ(Calendar(), nullptr);
    EXPECT_TRUE(Shown("Canvas/OfflineMoneyView"));
}

}  // namespace
