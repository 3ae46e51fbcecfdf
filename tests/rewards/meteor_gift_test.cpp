// Meteor gifts on the real game scene: a flyer after the countdown, one at a time, a gift that
// pays once when tapped, and a missed flyer that pays nothing and restarts the countdown.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/constants.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "rewards/gift_meteor_view.h"
#include "rewards/show_meteor_time_script.h"
#include "services/idle_ads_manager.h"
#include "tests/game/hud_fixture.h"

using engine::PlayerPrefs;

namespace {

// Tests send meteor flyers across a booted game scene and check what their gifts pay.
// IdleAdsManager holds the countdown in meteorTimeSec, negative while time is left and due at 0;
// ShowMeteorTimeScript checks it at intervals, sends a flyer and marks it with isShowMeteorBtn
// until the flight ends. A tap opens the gift view, whose close button pays the plain gift and
// whose video button the multiplied one. The suite at the end checks the amounts alone, without a
// scene.
constexpr const char* kView = "Canvas/MainView/";
constexpr const char* kGift = "Canvas/GiftMeteorView";

class MeteorGiftTest : public HudFixture {
protected:
    // Boots from a save holding only the Sun at the given grade and no atoms. Production is
    // stopped afterwards so that Atoms() moves only through gifts and can be compared exactly. The
    // two components belong to the scene, so they can be looked up only once it is booted.
    void BootWithSun(int grade) {
        PlayerPrefs::SetString(
            "ALL_GAME_DATA",
            R"({"level":4,"ex":0,"atomNum":0,"atomNumLevel":0,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":)" +
                std::to_string(grade) +
                R"(,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})");
        RegisterCollectEffect();
        Boot();
        StopProduction();
        idle = world.Find("IdleAdsManager")->GetComponent<IdleAdsManager>();
        meteors = world.Find("Canvas")->GetComponent<ShowMeteorTimeScript>();
    }
    // The countdown is due now; the next check sends the flyer.
    void SendFlyer() {
        idle->meteorTimeSec = 0;
        // Slightly longer than one check interval, so at least one check falls inside it.
        Seconds(ShowMeteorTimeScript::CheckSeconds + 0.1);
    }
    // The object must exist. A flyer moves, so its position holds only for the current frame and
    // is read again for each use.
    engine::vec2 At(const std::string& path) const {
        return Object(path)->GetComponent<engine::RectTransform>()->ScreenRect().center();
    }

    IdleAdsManager* idle = nullptr;
    ShowMeteorTimeScript* meteors = nullptr;
};

TEST_F(MeteorGiftTest, TheFirstFlyerIsAMeteorWithItsHintThatCrossesAndIsTappedForItsGiftOnce) {
    BootWithSun(20);
    const int production = manager->GetAllAtomProduct();
    // With no production the gift would be 0, and the atom checks below would pass without a
    // payment.
    ASSERT_GT(production, 0);
    Seconds(3.0);
    EXPECT_EQ(Object(std::string(kView) + "Meteor"), nullptr);  // counting down still
    SendFlyer();
    ASSERT_TRUE(Shown(std::string(kView) + "Meteor"));
    EXPECT_TRUE(Shown(std::string(kView) + "Meteor/Hint"));
    EXPECT_EQ(PlayerPrefs::GetInt(ShowMeteorTimeScript::IS_FIRST_SHOW_METEOR), 1);
    const engine::vec2 start = At(std::string(kView) + "Meteor");
    Seconds(1.0);
    const engine::vec2 later = At(std::string(kView) + "Meteor");
    EXPECT_LT(later.x, start.x);  // flying to the lower left
    EXPECT_LT(later.y, start.y);

    TapAt(At(std::string(kView) + "Meteor"));
    ASSERT_TRUE(Shown(kGift));
    // The tapped flyer is only hidden; its object stays until the flight ends, which the loop
    // further down waits for.
    EXPECT_FALSE(Shown(std::string(kView) + "Meteor"));
    EXPECT_EQ(TextAt(std::string(kGift) + "/Panel/Face/AdsBtn/MultiText"), "Collect x3");
    Seconds(1.0);
    Click(std::string(kGift) + "/Panel/Face/CloseBtn");
    Frames(2);
    // Closing pays the plain gift, 40 seconds of production, not the tripled amount on the video
    // button.
    EXPECT_EQ(Atoms(), production * 40);
    EXPECT_EQ(Object(kGift), nullptr);

    // No new flyer while the hidden one finishes its flight; then the countdown starts again.
    idle->meteorTimeSec = 0;
    Seconds(10.0);
    EXPECT_EQ(Object(std::string(kView) + "Comet"), nullptr);
    EXPECT_EQ(Object(std::string(kView) + "Aerolite"), nullptr);
    // The countdown restarts (at 20, 30 or 40 s to go) the moment the hidden flyer lands.
    for (double waited = 0; Object(std::string(kView) + "Meteor") && waited < ShowMeteorTimeScript::FlightSeconds; waited += 0.1) {
        Seconds(0.1);
    }
    EXPECT_EQ(Object(std::string(kView) + "Meteor"), nullptr);
    EXPECT_FALSE(meteors->isShowMeteorBtn);
    // The shortest restart is -20, and one second may already have been counted when the loop
    // notices the landing, hence -19.
    EXPECT_LE(idle->meteorTimeSec, -19);
    EXPECT_EQ(Atoms(), production * 40);
}

TEST_F(MeteorGiftTest, AMissedFlyerPaysNothingAndTheNextComesTwentyToFortySecondsLater) {
    BootWithSun(20);
    SendFlyer();
    ASSERT_TRUE(meteors->isShowMeteorBtn);
    Seconds(ShowMeteorTimeScript::FlightSeconds + 0.5);
    EXPECT_FALSE(meteors->isShowMeteorBtn);
    EXPECT_EQ(Object(std::string(kView) + "Meteor"), nullptr);
    EXPECT_EQ(Atoms(), 0);
    const int countdown = idle->meteorTimeSec;
    EXPECT_TRUE(countdown == -20 || countdown == -30 || countdown == -40) << countdown;
    // Stops three seconds short of the due time, and the six seconds after it run three past it,
    // which leaves room for the check interval. From -20 that is no flyer at 17 seconds and one by
    // 23.
    Seconds(-countdown - 3.0);
    EXPECT_FALSE(meteors->isShowMeteorBtn);
    Seconds(6.0);
    EXPECT_TRUE(meteors->isShowMeteorBtn);
}

// A free reward takes the place of the video: the gift is still tripled, no ad is shown and the
// day's count drops from 2 to 1.
TEST_F(MeteorGiftTest, WithFreeRewardsLeftTheVideoButtonPaysTheMultipliedGiftWithoutAVideo) {
    PlayerPrefs::SetInt(std::string(Constants::PREF_TODAY_FREE_REWARD_COUNT), 2);
    FakeAds& ads = AddAds();
    BootWithSun(20);
    const int production = manager->GetAllAtomProduct();
    SendFlyer();
    Click(std::string(kView) + "Meteor");
    Frames(2);
    EXPECT_EQ(TextAt(std::string(kGift) + "/Panel/Face/AdsBtn/AdsFreeNumText"), "Free(2/10)");
    Seconds(1.0);
    Click(std::string(kGift) + "/Panel/Face/AdsBtn");
    Frames(2);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(Atoms(), production * 40 * 3);
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), 1);
}

TEST_F(MeteorGiftTest, WithNoFreeRewardLeftTheCountStaysHiddenAndTheButtonWaitsForAVideo) {
    PlayerPrefs::SetInt(std::string(Constants::PREF_TODAY_FREE_REWARD_COUNT), 0);
    FakeAds& ads = AddAds();
    ads.ready = false;
    BootWithSun(20);
    SendFlyer();
    Click(std::string(kView) + "Meteor");
    Frames(2);
    // Checks the text's own active flag, so the result does not depend on whether its parents are
    // shown.
    EXPECT_FALSE(Object(std::string(kGift) + "/Panel/Face/AdsBtn/AdsFreeNumText")->activeSelf());
    auto* button = Object(std::string(kGift) + "/Panel/Face/AdsBtn")->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    EXPECT_GE(ads.fills, 1);
    ads.ready = true;
    // The open gift view picks up the ready video by itself; nothing reopens it.
    Seconds(0.5);
    EXPECT_TRUE(button->interactable);
}

TEST_F(MeteorGiftTest, AWatchedVideoPaysTheMultipliedGiftAndAFailedOneThePlainGift) {
    FakeAds& ads = AddAds();
    BootWithSun(20);
    const int production = manager->GetAllAtomProduct();
    for (const bool watched : {true, false}) {
        ads.watched = watched;
        // Atoms add up over both rounds, so each payment is measured from its own starting point.
        const int before = Atoms();
        SendFlyer();
        // Only the first flyer is sure to be a meteor. Fixing the kind makes the gift 40 seconds
        // of production tripled in both rounds, and calling the click handler directly avoids
        // needing the flyer's object name.
        meteors->showStar = 0;  // the gift of a meteor, whichever flyer came
        meteors->OnMeteorClick();
        Seconds(1.0);
        Click(std::string(kGift) + "/Panel/Face/AdsBtn");
        Frames(2);
        EXPECT_EQ(Atoms() - before, production * 40 * (watched ? 3 : 1)) << watched;
        // Lets the hidden flyer finish, since the next round's flyer cannot start while this one
        // is in flight.
        Seconds(ShowMeteorTimeScript::FlightSeconds);
    }
}

// The draw matters only for type 2, the diamond gift; amount is the plain gift and multiplied is
// what the video button pays.
struct GiftCase {
    int type;
    int production;
    int draw;
    int amount;
    int multiplied;
};

class GiftAmountTest : public ::testing::TestWithParam<GiftCase> {};

TEST_P(GiftAmountTest, GiftsAreSecondsOfProductionOrDiamondsAndSaturate) {
    const GiftCase& c = GetParam();
    const int amount = GiftMeteorView::GiftAmount(c.type, c.production, c.draw);
    EXPECT_EQ(amount, c.amount);
    EXPECT_EQ(GiftMeteorView::Times(amount, GiftMeteorView::Multiplier(c.type)), c.multiplied);
}

// Type 0 gives 100 x 40 = 4000 and triples it, type 1 gives 100 x 60 = 6000 and doubles it, and
// type 2 ignores production. 60000000 x 40 is 2.4 billion, above INT_MAX, so the amount stops
// there and multiplying leaves it there.
INSTANTIATE_TEST_SUITE_P(Kinds, GiftAmountTest,
                         ::testing::Values(GiftCase{0, 100, 0, 4000, 12000}, GiftCase{1, 100, 0, 6000, 12000},
                                           GiftCase{2, 100, 0, 10, 30}, GiftCase{2, 100, 1, 5, 15},
                                           GiftCase{0, 60000000, 0, INT_MAX, INT_MAX},
                                           GiftCase{1, INT_MAX, 0, INT_MAX, INT_MAX}));

}  // namespace
