// The lucky wheels: the free spin's clock (its wait, a clock set back), the spin's motion onto
// the picked sector, the small wheel's atom prizes and the gift wheel's reading of its board;
// and on the real game scene a free spin, its wait, video spins and a prize paid once.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/date_tools.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "rewards/free_spin_clock.h"
#include "rewards/gift_wheel_view.h"
#include "rewards/wheel_face.h"
#include "rewards/wheel_normal_view.h"
#include "rewards/wheel_prize_picker.h"
#include "rewards/wheel_small_view.h"
#include "rewards/wheel_spin.h"
#include "tests/core/prefs_fixture.h"
#include "tests/game/hud_fixture.h"

using engine::PlayerPrefs;

namespace {

// Seconds of a local date and time, so the tests hold in any time zone.
std::int64_t LocalStamp(int day, int hour, int minute = 0, int second = 0) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    // Months count from 0, so this is March.
    local.tm_mon = 2;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Leaves it to mktime to find out whether daylight saving holds.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

// One reading of the clock: how far it stands from the spin, how long the wheel waits, and the
// seconds that must still be left, between 0 and the interval.
struct WaitCase {
    std::int64_t afterSpin;  // seconds from the spin to now; negative: the clock was set back
    int interval;
    int left;
};

class FreeSpinWaitTest : public FreshPrefsTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    // Ends the fixed time, which would otherwise carry over into later tests.
    void TearDown() override { DateTools::SetClock({}); }
};

// Stores a spin at a fixed time, moves the clock by the case's amount and reads the wait. The
// stored text is local time without a zone, which is why the stamps are built from local dates.
TEST_P(FreeSpinWaitTest, TheWaitRunsFromTheIntervalToZeroAndNeverPastEitherEnd) {
    const std::int64_t spin = LocalStamp(5, 10);
    DateTools::SetFixedClock(spin);
    FreeSpinClock::SaveFreeSpin();
    EXPECT_EQ(PlayerPrefs::GetString(FreeSpinClock::PRIZE_NEXT_FREE_TIMER), "2026-03-05 10:00:00");
    DateTools::SetFixedClock(spin + GetParam().afterSpin);
    EXPECT_EQ(FreeSpinClock::SecondsLeft(GetParam().interval), GetParam().left);
}

// At 1199 of 1200 seconds one is left; a day later the result is 0, not negative. A clock set back
// by a minute or a day gives the full interval and never more, so the wait cannot grow beyond it.
INSTANTIATE_TEST_SUITE_P(
    Clocks, FreeSpinWaitTest,
    ::testing::Values(WaitCase{0, 1200, 1200}, WaitCase{1199, 1200, 1}, WaitCase{1200, 1200, 0},
                      WaitCase{90000, 1200, 0}, WaitCase{-60, 1200, 1200}, WaitCase{-86400, 1200, 1200},
                      WaitCase{3600, 14400, 10800}, WaitCase{-3600, 14400, 14400}));

// Zero is written in three parts even by the short format, while one second is "00:01". 1199 is 19
// minutes 59 seconds, and 14399 is one second short of four hours.
TEST(FreeSpinClockTest, NoOrAnUnreadableSpinIsFreeAndWaitsAreShownAsTheirWheelsShowThem) {
    FreshStore store;
    EXPECT_EQ(FreeSpinClock::SecondsLeft(1200), 0);
    PlayerPrefs::SetString(FreeSpinClock::PRIZE_NEXT_FREE_TIMER, "soon");
    EXPECT_EQ(FreeSpinClock::SecondsLeft(1200), 0);
    EXPECT_EQ(FreeSpinClock::MinutesSeconds(0), "00:00:00");
    EXPECT_EQ(FreeSpinClock::MinutesSeconds(1), "00:01");
    EXPECT_EQ(FreeSpinClock::MinutesSeconds(1199), "19:59");
    EXPECT_EQ(FreeSpinClock::HoursMinutesSeconds(14399), "03:59:59");
    EXPECT_EQ(FreeSpinClock::HoursMinutesSeconds(0), "00:00:00");
}

// The shortest turn between two looks of the wheel, in degrees.
float Turn(float from, float to) {
    // From 350 to 10 the plain difference is -340, which becomes +20. Whole turns vanish, so a
    // step of more than half a turn would be read as going the other way.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// Steps each spin at 60 frames a second from several starting looks, one of them just short of a
// full turn, onto every sector with both edge offsets and none.
TEST(WheelSpinTest, EverySpinTurnsOneWayThreeTurnsAndMoreAndStopsOnItsTarget) {
    const WheelPrizePicker picker({10, 10, 10, 10, 10, 10, 20, 20});
    for (float start : {0.0f, 123.0f, 359.5f}) {
        for (std::size_t index = 0; index < 8; ++index) {
            for (float offset : {-20.0f, 0.0f, 20.0f}) {
                WheelSpin spin;
                const float target = picker.TargetAngle(index, offset);
                spin.Begin(start, target);
                float angle = start;
                float turned = 0.0f;
                int frames = 0;
                // The cap of 20 seconds ends the loop if a spin never stops; the check on
                // running() after it then fails.
                while (spin.running() && frames < 60 * 20) {
                    const float next = spin.Advance(1.0f / 60.0f);
                    const float step = Turn(angle, next);
                    // Turning is negative, so a positive step would be the wheel jerking
                    // backwards. Zero is allowed for a frame without movement.
                    ASSERT_LE(step, 0.0f) << "frame " << frames;
                    // Added up from the visible steps, because the first and last angles alone
                    // would not tell how many turns the wheel made between them.
                    turned += step;
                    angle = next;
                    ++frames;
                }
                EXPECT_FALSE(spin.running());
                // Compared exactly: the last step must hand back the target itself, not a sum of
                // steps that comes close.
                EXPECT_EQ(angle, target);
                EXPECT_LE(turned, -1080.0f);
                // A visible spin of a few seconds.
                EXPECT_GT(frames, 60 * 2);
                EXPECT_LT(frames, 60 * 8);
            }
        }
    }
}

struct AtomCase {
    int production;
    std::size_t sector;
    int atoms;
};

class SmallWheelAtomsTest : public ::testing::TestWithParam<AtomCase> {};

// Sector 0 pays 600 seconds of production and each later one 60 less. At 5 atoms a second, sector
// 2 gives 5 * 480 = 2400 and sector 7 gives 5 * 180 = 900.
TEST_P(SmallWheelAtomsTest, SectorsPayFromSixHundredDownToOneHundredEightySecondsOfProduction) {
    EXPECT_EQ(WheelSmallView::AtomPrize(GetParam().production, GetParam().sector), GetParam().atoms);
}

// No production pays nothing. 4000000 times 600 is 2400000000, over the int limit, so the prize
// stays at INT_MAX.
INSTANTIATE_TEST_SUITE_P(Sectors, SmallWheelAtomsTest,
                         ::testing::Values(AtomCase{5, 2, 2400}, AtomCase{5, 0, 3000}, AtomCase{5, 7, 900},
                                           AtomCase{0, 3, 0}, AtomCase{INT_MAX, 0, INT_MAX},
                                           AtomCase{4000000, 0, INT_MAX}));

// Six sectors of 60 degrees are centred on multiples of 60, so sector 0 reaches from -30 up to,
// but not including, 30. -40 is the same as 320, which lies in sector 5; 725 is two turns and 5
// degrees. A board without sectors reads as 0 instead of dividing by zero.
TEST(GiftWheelTest, TheSectorUnderThePointerIsReadFromTheBoardsAngle) {
    EXPECT_EQ(GiftWheelView::SectorAt(0.0f, 6), 0);
    EXPECT_EQ(GiftWheelView::SectorAt(29.9f, 6), 0);
    EXPECT_EQ(GiftWheelView::SectorAt(30.0f, 6), 1);
    EXPECT_EQ(GiftWheelView::SectorAt(-40.0f, 6), 5);
    EXPECT_EQ(GiftWheelView::SectorAt(-10.0f, 6), 0);
    EXPECT_EQ(GiftWheelView::SectorAt(725.0f, 6), 0);
    EXPECT_EQ(GiftWheelView::SectorAt(180.0f, 6), 3);
    EXPECT_EQ(GiftWheelView::SectorAt(10.0f, 0), 0);
}

constexpr const char* kWheelBtn = "Canvas/MainView/RightColumn/WheelBtn";
constexpr const char* kRedPoint = "Canvas/MainView/RightColumn/WheelBtn/RedPoint";
constexpr const char* kWheel = "Canvas/WheelNormalView";
// This and the next one end in a slash so that a child's name can follow directly.
constexpr const char* kLottery = "Canvas/WheelNormalView/Panel/Face/LotteryView/";
constexpr const char* kPrize = "Canvas/WheelNormalView/Panel/Face/ShowPrizeView/";

// Runs the wheels in the real scene under a calendar that stands still. Seconds() advances the
// animations only; waits measured in dates change through Move, so stored times can be compared
// exactly.
class MainWheelTest : public HudFixture {
protected:
    void SetUp() override {
        // Fixed before Boot, so the game never sees the real date.
        DateTools::SetFixedClock(now);
        ads = &AddAds();
        RegisterCollectEffect();
        Boot();
    }
    void TearDown() override { DateTools::SetClock({}); }
    // Opens the main wheel from its HUD button. The result is null when no wheel appeared, so
    // callers check it before use.
    WheelNormalView* Open() {
        Click(kWheelBtn);
        Seconds(0.5);  // the wheel has popped in
        engine::GameObject* view = Object(kWheel);
        return view ? view->GetComponent<WheelNormalView>() : nullptr;
    }
    // Spins with `button` and waits for the wheel to stop; the picked sector must be at the pointer.
    void SpinWith(const std::string& button, WheelNormalView& wheel) {
        Click(kLottery + button);
        // A fatal check leaves only this helper, not the test that called it, and needs a function
        // returning void.
        ASSERT_TRUE(wheel.startLottery);
        // Longer than the eight seconds within which a spin has to end.
        Seconds(10.0);
        ASSERT_FALSE(wheel.startLottery);
        // Adding the picked sector's own angle cancels it out. With 45 degree sectors, sector 2
        // stopped at -1170 gives -1170 + 90 = -1080, a whole number of turns, so 0 from the
        // pointer.
        float fromPointer = std::fmod(wheel.WheelAngle() + wheel.itemAngle * static_cast<float>(wheel.nowPrizeId), 360.0f);
        // Brings the remainder between -180 and 180, so that 359 counts as one degree off.
        if (fromPointer > 180.0f) fromPointer -= 360.0f;
        if (fromPointer < -180.0f) fromPointer += 360.0f;
        EXPECT_LE(std::fabs(fromPointer), WheelView::LandingSpread + 0.01f);
        // The face turned as one: the picked label is drawn under the pointer, turned with it.
        const auto* hub = Object(std::string(kLottery) + "Wheel")->GetComponent<engine::RectTransform>();
        const auto* label = wheel.prizeItems.at(wheel.nowPrizeId)->GetComponent<engine::RectTransform>();
        const engine::vec2 toLabel = glm::normalize(label->CanvasRect().center() - hub->CanvasRect().center());
        // For a direction of length one, y is the cosine of its angle from straight up. Larger
        // means nearer to the pointer; half a degree is left for rounding.
        EXPECT_GE(toLabel.y, std::cos((WheelView::LandingSpread + 0.5f) * 3.14159265f / 180.0f));
        // The label is turned by just as much as it missed the pointer, so it stands upright after
        // a dead centre stop.
        EXPECT_NEAR(std::remainder(label->CanvasFrame().degrees - fromPointer, 360.0f), 0.0f, 0.01f);
        EXPECT_TRUE(Shown(std::string(kPrize) + "PrizeText"));
        EXPECT_EQ(TextAt(std::string(kPrize) + "PrizeText"),
                  "+" + std::to_string(wheel.prizeItemsData[wheel.nowPrizeId].prizeNum));
    }
    // Keeps now and the fixed clock together; tests compare stored times with now.
    void Move(std::int64_t seconds) {
        now += seconds;
        DateTools::SetFixedClock(now);
    }

    std::int64_t now = LocalStamp(10, 10);
    FakeAds* ads = nullptr;
};

// Six seeds give several landings. Each round opens the wheel, spins, takes the prize and must
// find the wheel closed and the red point gone.
TEST_F(MainWheelTest, FreeSpinsLandOnThePickedSectorAndPayTheirPrizeOnce) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // Clears the stored spin so the wheel is free again without moving the clock. The red
        // point is then refreshed by hand to match.
        PlayerPrefs::SetString(FreeSpinClock::PRIZE_NEXT_FREE_TIMER, "");
        hud->RefreshWheelRedPoint();
        EXPECT_TRUE(Shown(kRedPoint));
        // Seeded before the wheel opens, so everything it draws from the shared generator can be
        // repeated.
        engine::Random::Seed(seed);
        WheelNormalView* wheel = Open();
        ASSERT_NE(wheel, nullptr);
        EXPECT_TRUE(Shown(std::string(kLottery) + "LotteryBtn"));
        EXPECT_FALSE(Shown(std::string(kLottery) + "AdLotteryBtn"));
        SpinWith("LotteryBtn", *wheel);
        // Read before the take button is pressed, because that destroys the view this pointer
        // leads to.
        const int prize = wheel->prizeItemsData[wheel->nowPrizeId].prizeNum;
        const int before = Constants::GetDiamondCount();
        Click(std::string(kPrize) + "TakeBtn");
        Frames(2);
        EXPECT_EQ(Constants::GetDiamondCount() - before, prize);
        EXPECT_EQ(Object(kWheel), nullptr);
        EXPECT_FALSE(Shown(kRedPoint));
        // The stored time is that of the spin, exactly, since the clock has not moved.
        EXPECT_EQ(PlayerPrefs::GetString(FreeSpinClock::PRIZE_NEXT_FREE_TIMER), DateTools::LocalDateTime(now));
    }
}

// Walks one wheel through a whole day: a wait with one second to go, three video spins, none left,
// the free spin back again, and a new date.
TEST_F(MainWheelTest, AfterAFreeSpinTheWheelWaitsTwentyMinutesAndOffersThreeVideoSpinsADay) {
    FreeSpinClock::SaveFreeSpin();
    // One second short of the 1200 that the wheel waits.
    Move(1199);
    WheelNormalView* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(Shown(std::string(kLottery) + "LotteryBtn"));
    EXPECT_EQ(TextAt(std::string(kLottery) + "NextFreeTimeBar/PrizeTimeText"), "00:01");
    EXPECT_EQ(TextAt(std::string(kLottery) + "AdLotteryBtn/AdFreeText"), "Free (3/3)");
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        // Taking a prize closes the wheel, so the second and third spins need a new one and a new
        // pointer.
        if (spin > 1) wheel = Open();
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(Shown(std::string(kLottery) + "AdLotteryBtn"));
        SpinWith("AdLotteryBtn", *wheel);
        // The stored number counts the spins used, while the label shows those left: after the
        // first, 1 and "Free (2/3)".
        EXPECT_EQ(PlayerPrefs::GetInt(WheelNormalView::GIFT_NUMBER), spin);
        EXPECT_EQ(TextAt(std::string(kLottery) + "AdLotteryBtn/AdFreeText"),
                  "Free (" + std::to_string(3 - spin) + "/3)");
        // Doubled by a video: twice the prize, once, even with the take button pressed after it.
        const int prize = wheel->prizeItemsData[wheel->nowPrizeId].prizeNum;
        const int before = Constants::GetDiamondCount();
        wheel->GetPrizesBtnClick();
        // Pressed after the doubled prize was taken and before a frame has passed, when it could
        // still pay a second time.
        wheel->ShowPrizeCloseBtnClick();
        Frames(2);
        EXPECT_EQ(Constants::GetDiamondCount() - before, 2 * prize);
    }
    // Two videos a round, one for the spin and one for doubling its prize.
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"Wheel", "Wheel", "Wheel", "Wheel", "Wheel", "Wheel"}));
    ASSERT_NE(Open(), nullptr);
    // With the day's video spins used up and the free spin still waiting, neither button may show.
    EXPECT_FALSE(Shown(std::string(kLottery) + "AdLotteryBtn"));
    EXPECT_FALSE(Shown(std::string(kLottery) + "LotteryBtn"));
    // Removed directly, since closing is not the subject here; the frame after it lets the view go
    // before the next one opens.
    world.Destroy(Object(kWheel));
    Frames(1);
    // From 10:20:00 the free spin is back, with the HUD's red point.
    Move(1);
    hud->RefreshWheelRedPoint();
    EXPECT_TRUE(Shown(kRedPoint));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(std::string(kLottery) + "LotteryBtn"));
    world.Destroy(Object(kWheel));
    Frames(1);
    // The next local date gives three video spins again.
    Move(86400);
    // Uses up the free spin on the new date, so the wheel has to offer the video button and show
    // its fresh count.
    FreeSpinClock::SaveFreeSpin();
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(std::string(kLottery) + "AdLotteryBtn"));
    EXPECT_EQ(TextAt(std::string(kLottery) + "AdLotteryBtn/AdFreeText"), "Free (3/3)");
}

// Presses close twice on one spin: a second into it, where it must be ignored, and after the stop,
// where it has to pay the prize and not throw it away.
TEST_F(MainWheelTest, ClosingDoesNothingWhileTheWheelTurnsAndTakesThePrizeOnceItShows) {
    WheelNormalView* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    Click(std::string(kLottery) + "LotteryBtn");
    Seconds(1.0);
    ASSERT_TRUE(wheel->startLottery);
    const int before = Constants::GetDiamondCount();
    Click("Canvas/WheelNormalView/Panel/Face/CloseBtn");
    ASSERT_NE(Object(kWheel), nullptr);
    Seconds(9.0);
    ASSERT_FALSE(wheel->startLottery);
    // The view is gone after the click, so the prize is read first.
    const int prize = wheel->prizeItemsData[wheel->nowPrizeId].prizeNum;
    Click("Canvas/WheelNormalView/Panel/Face/CloseBtn");
    Frames(2);
    EXPECT_EQ(Object(kWheel), nullptr);
    EXPECT_EQ(Constants::GetDiamondCount() - before, prize);
}

// The free spin is put on its wait so that the video button shows. A failed video must not use up
// one of the day's spins either.
TEST_F(MainWheelTest, AVideoSpinWhoseVideoFailsClosesTheWheelWithoutASpin) {
    FreeSpinClock::SaveFreeSpin();
    ads->watched = false;
    ASSERT_NE(Open(), nullptr);
    Click(std::string(kLottery) + "AdLotteryBtn");
    Frames(2);
    EXPECT_EQ(Object(kWheel), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(WheelNormalView::GIFT_NUMBER), 0);
}

// One round spins and collects, the other closes the wheel without a spin. Both must raise the
// level exactly once, from 3 to 4.
TEST_F(MainWheelTest, TheSmallWheelPaysItsPrizeOrTenDiamondsAndRaisesTheLevelOnce) {
    StopProduction();
    // Gives a production of 5 atoms a second, the figure used for the expected prize below.
    Sun().grade = 5;
    for (bool spin : {true, false}) {
        SCOPED_TRACE(spin);
        // Put back each round, so the check for 4 also catches a level raised twice.
        manager->nowAllPlanetData.level = 3;
        engine::GameObject* object = world.Instantiate(WheelSmallView::TemplatePath, &hud->transform());
        Seconds(0.5);
        auto* wheel = object->GetComponent<WheelSmallView>();
        const int diamonds = Constants::GetDiamondCount();
        const int atoms = Atoms();
        if (spin) {
            Click("Canvas/WheelSmallView/Panel/Face/LotteryView/StartBtn");
            Seconds(10.0);
            const std::size_t sector = wheel->nowPrizeId;
            // Copied, because collecting the prize destroys the wheel.
            const WheelView::PrizeItem prize = wheel->prizeItemsData[sector];
            Click("Canvas/WheelSmallView/Panel/Face/ShowPrizeView/GetPrizeBtn");
            Frames(2);
            const bool isAtoms = prize.prizeType == WheelView::PrizeType::Energy;
            // Only one of the two balances may change: atoms for an energy prize, otherwise
            // diamonds.
            EXPECT_EQ(Atoms() - atoms, isAtoms ? WheelSmallView::AtomPrize(5, sector) : 0);
            EXPECT_EQ(Constants::GetDiamondCount() - diamonds, isAtoms ? 0 : prize.prizeNum);
        } else {
            wheel->CloseBtnClick();
            // The second call comes before the view is gone and must add neither diamonds nor a
            // level.
            wheel->CloseBtnClick();
            Frames(2);
            EXPECT_EQ(Constants::GetDiamondCount() - diamonds, WheelSmallView::CloseDiamonds);
        }
        EXPECT_EQ(manager->nowAllPlanetData.level, 4);
        EXPECT_EQ(Object("Canvas/WheelSmallView"), nullptr);
    }
}

// Reads the prize from where the board is drawn when it stops, not from the wheel's own result,
// and compares the payment with that. The eight seeds must bring both diamond stops and others.
TEST_F(MainWheelTest, TheGiftWheelPaysOnlyTheDiamondsUnderItsPointerOnceAndThenWaitsFourHours) {
    int diamondSpins = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        PlayerPrefs::SetString(FreeSpinClock::PRIZE_NEXT_FREE_TIMER, "");
        engine::Random::Seed(seed);
        engine::GameObject* object = world.Instantiate(GiftWheelView::TemplatePath, &hud->transform());
        Seconds(0.5);
        auto* wheel = object->GetComponent<GiftWheelView>();
        const std::string face = "Canvas/GiftWheelView/Panel/Face/LotteryView/";
        // Shown because the stored spin was cleared; otherwise the wheel would still be waiting.
        EXPECT_EQ(TextAt(face + "StartBtn/Text"), "Free");
        const int diamonds = Constants::GetDiamondCount();
        // A paying stop closes the wheel, so what it offers is read before the spin.
        const std::vector<GiftWheelView::SpinEntity> prizes = wheel->spinEntities;
        Click(face + "StartBtn");
        ASSERT_TRUE(wheel->IsSpinning());
        // The board's last look before it stops.
        float angle = 0.0f;
        // Where each label is drawn, as a direction from the board's centre.
        std::vector<engine::vec2> labels(6);
        // The view is looked up before the wheel is used: a paying stop destroys it, and the
        // pointer must not be followed after that.
        while (Object("Canvas/GiftWheelView") && wheel->IsSpinning()) {
            // Kept from every frame, so the last look survives the view.
            angle = wheel->BoardAngle();
            const engine::vec2 hub = Object(face + "Wheel")->GetComponent<engine::RectTransform>()->CanvasRect().center();
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const engine::vec2 at = Object(face + "Wheel/Items/" + std::to_string(i))
                                            ->GetComponent<engine::RectTransform>()
                                            ->CanvasRect()
                                            .center();
                labels[i] = glm::normalize(at - hub);
            }
            Frames(1);
        }
        // The full wait is left, since the calendar has not moved during the spin.
        EXPECT_EQ(GiftWheelView::GetFreePrizeSeconds(), GiftWheelView::FreeSpinSeconds);
        const int index = GiftWheelView::SectorAt(angle, 6);
        // The sector read is the one drawn under the pointer.
        EXPECT_GE(labels[static_cast<std::size_t>(index)].y, std::cos(31.0f * 3.14159265f / 180.0f));
        const GiftWheelView::SpinEntity prize = prizes[static_cast<std::size_t>(index)];
        if (prize.type == GiftWheelView::MySpinType::Diamond) {
            ++diamondSpins;
            EXPECT_EQ(Constants::GetDiamondCount() - diamonds, prize.num);
            EXPECT_EQ(Object("Canvas/GiftWheelView"), nullptr);
        } else {
            // Other prizes leave the diamonds alone and the view open, but its start button is
            // gone, so the same free spin cannot be used again.
            EXPECT_EQ(Constants::GetDiamondCount(), diamonds);
            ASSERT_TRUE(Shown("Canvas/GiftWheelView"));
            EXPECT_FALSE(Shown(face + "StartBtn"));
            wheel->ClickCloseBtn();
            Frames(2);
        }
    }
    // Makes sure that both branches above really ran; with one kind of stop alone, half of the
    // checks would have been skipped.
    EXPECT_GT(diamondSpins, 0);
    EXPECT_LT(diamondSpins, 8);
}

// The shine is compared twice, by the angle the view reports and by how its picture is drawn,
// while the board must not move without a spin.
TEST_F(MainWheelTest, TheGiftWheelsShineTurnsSteadilyWhileItIsOpenAndTheBoardStaysStill) {
    PlayerPrefs::SetString(FreeSpinClock::PRIZE_NEXT_FREE_TIMER, "");
    engine::GameObject* object = world.Instantiate(GiftWheelView::TemplatePath, &hud->transform());
    Seconds(0.5);
    auto* wheel = object->GetComponent<GiftWheelView>();
    const auto* shine = Object("Canvas/GiftWheelView/Panel/Face/LotteryView/Shine")->GetComponent<engine::RectTransform>();
    const float before = wheel->ShineAngle();
    Seconds(4.0);
    // Four seconds at 20 degrees a second, anticlockwise, and drawn so.
    EXPECT_NEAR(wheel->ShineAngle() - before, 4.0f * GiftWheelView::shineRotateSpeed, 0.5f);
    // The remainder ignores whole turns, by which the two angles may differ.
    EXPECT_NEAR(std::remainder(shine->CanvasFrame().degrees - wheel->ShineAngle(), 360.0f), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(wheel->BoardAngle(), 0.0f);
    EXPECT_FALSE(wheel->IsSpinning());
}

}  // namespace
