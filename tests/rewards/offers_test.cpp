/*
 * Plays through the reward offers in the booted game by clicking their buttons and then reading
 * texts, balances and buff times. Start seeds the free rewards and diamonds and boots the scene;
 * Open clicks a button, waits until the view has popped up and points face at its contents. Later
 * paths in a test are built from face, so it has to match the view that is open. The fake ads
 * record which video was asked for, which tells a free reward from a watched one.
 */
#include <gtest/gtest.h>

#include "core/buffs.h"
#include "core/constants.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/popup_dialog.h"
#include "tests/game/hud_fixture.h"

namespace {

class OffersTest : public HudFixture {
protected:
    // The game with production 10 atoms a second, a video service and the collect effect.
    void Start(int freeRewards = 0, int diamonds = 0) {
        Constants::SetTodayFreeRewardNum(freeRewards);
        Constants::SetDiamondCount(diamonds);
        RegisterCollectEffect();
        ads = &AddAds();
        Boot();
        // With production stopped, a difference between two Atoms readings comes from the reward
        // alone and can be compared exactly.
        StopProduction();
        Sun().grade = 10;
    }
    void Open(const char* button, const std::string& view) {
        Click(button);
        Frames(1);
        // The extra 0.05 s carries the wait past the end of the pop animation before the test
        // touches the view.
        Seconds(PopupDialog::PopSeconds + 0.05);
        face = "Canvas/" + view + "/Panel/Face/";
    }
    // A path that finds nothing counts as not interactable. An object that is found must carry a
    // Button.
    bool Interactable(const std::string& path) {
        engine::GameObject* object = Object(path);
        return object && object->GetComponent<engine::Button>()->interactable;
    }

    static constexpr const char* kBoostBtn = "Canvas/MainView/LeftColumn/BoostBtn";
    static constexpr const char* kFireBtn = "Canvas/MainView/LeftColumn/ClickFireBtn";
    FakeAds* ads = nullptr;
    std::string face;
};

TEST_F(OffersTest, TheLastFreeRewardBuysABoostAndTheNextOfferAsksForAVideo) {
    Start(1);
    Open(kBoostBtn, "BoostAdsView");
    EXPECT_EQ(TextAt(face + "Title"), "Triple production");
    EXPECT_EQ(TextAt(face + "Btns/AdsBtn/AdsFreeNumText"), "Free(1/10)");
    // Triple production adds two shares to the normal one: 2 x 10 x 300 = 6000.
    EXPECT_EQ(TextAt(face + "NumText"), "+6000 ");  // twice 300 s of 10 atoms
    Click(face + "Btns/AdsBtn");
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/BoostAdsView"));
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(Buffs::GetBoostLeftTime(), 300);
    EXPECT_TRUE(manager->IsBoosted());
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), 0);
    // None left: the reason shows, and the button plays a video now.
    Open(kBoostBtn, "BoostAdsView");
    EXPECT_EQ(TextAt(face + "Btns/AdsBtn/AdsFreeNumText"), "No free rewards left today");
    EXPECT_EQ(TextAt(face + "ContentText"), "+6 min");
    Click(face + "Btns/AdsBtn");
    EXPECT_EQ(ads->shown, std::vector<std::string>{"Boost"});
    // The video's six minutes are added to the 300 s still left, giving 660, and do not replace
    // them.
    EXPECT_EQ(Buffs::GetBoostLeftTime(), 300 + 360);
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), 0);
}

TEST_F(OffersTest, WithMoreThanElevenMinutesOfBoostLeftOnlyTheCountdownShows) {
    // 700 s is 11 minutes and 40 seconds, just over the 660 s limit. It is stored before Start so
    // that the scene boots with it.
    Buffs::SetBoostLeftTime(700);
    Start();
    Open(kBoostBtn, "BoostAdsView");
    EXPECT_FALSE(Shown(face + "Btns"));
    EXPECT_TRUE(Shown(face + "TimerGo"));
    EXPECT_FALSE(Shown(face + "NumText"));
    EXPECT_EQ(TextAt(face + "TimerGo/TimerText"), "11:40");
}

TEST_F(OffersTest, TheDiamondButtonChecksTheBalanceAtEveryTapAndNeverGoesNegative) {
    Start(0, 30);
    Open(kBoostBtn, "BoostAdsView");
    EXPECT_TRUE(Interactable(face + "Btns/DiamondBtn"));
    Constants::SetDiamondCount(10);  // spent elsewhere while the offer is open
    Click(face + "Btns/DiamondBtn");
    // Ten diamonds do not cover the price of 30, so the tap takes nothing and grants no boost.
    EXPECT_EQ(Constants::GetDiamondCount(), 10);
    EXPECT_EQ(Buffs::GetBoostLeftTime(), 0);
    Constants::SetDiamondCount(30);
    hud->RefreshDiamond();
    // Switched on by hand so that the next tap reaches the handler whatever state the refused tap
    // left the button in. A balance equal to the price is enough: 30 - 30 = 0.
    Object(face + "Btns/DiamondBtn")->GetComponent<engine::Button>()->interactable = true;
    Click(face + "Btns/DiamondBtn");
    Frames(1);
    EXPECT_EQ(Constants::GetDiamondCount(), 0);
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/DiamondView/DiamondText"), "0");
    EXPECT_EQ(Buffs::GetBoostLeftTime(), 300);
    EXPECT_FALSE(Shown("Canvas/BoostAdsView"));
}

TEST_F(OffersTest, TheTimeMachinePaysThreeHundredSecondsOnceTheBarIsDue) {
    Start();
    // Zero makes the bar due at once, so the offer opens with its buttons and not with the
    // countdown.
    hud->ResetBonusBarTime(0);
    Open("Canvas/MainView/BonusBarBtn", "BonusAdsView");
    EXPECT_EQ(TextAt(face + "Title"), "Time Machine");
    EXPECT_EQ(TextAt(face + "NumText"), "+3000 ");
    EXPECT_TRUE(Shown(face + "Btns"));
    const int before = Atoms();
    Click(face + "Btns/AdsBtn");
    EXPECT_EQ(ads->shown, std::vector<std::string>{"Bonus"});
    // 300 s of 10 atoms with no multiplier. Taking the reward also restarts the wait for the bar,
    // as the next check shows.
    EXPECT_EQ(Atoms() - before, 3000);
    EXPECT_FALSE(hud->offers.idleAdsManager->ShouldShowBonusBar());
    // Before the bar is due, the offer counts down to it.
    Open("Canvas/MainView/BonusBarBtn", "BonusAdsView");
    EXPECT_FALSE(Shown(face + "Btns"));
    EXPECT_TRUE(Shown(face + "TimerGo"));
}

TEST_F(OffersTest, BuyingAutoTapSecondsFillsTheBarThenStartsTheNextTier) {
    Buffs::SetAutoTime(120);
    Start(0, 100);
    Open(kFireBtn, "AutoTapView");
    auto* fill = Object(face + "ProgressBar/ProgressImg")->GetComponent<engine::Image>();
    // The bar has five marks ten seconds apart, from 90 to 130. 120 is the fourth, so the fill is
    // 4/5.
    EXPECT_NEAR(fill->fillAmount, 0.8f, 1e-5f);
    EXPECT_EQ(TextAt(face + "ProgressBar/AutoTimeText0"), "90s");
    EXPECT_EQ(TextAt(face + "ProgressBar/AutoTimeText4"), "130s");
    EXPECT_EQ(TextAt(face + "UpBtn/Text"), "30");
    Click(face + "UpBtn");
    Click(face + "UpBtn");  // ignored while the bar moves
    EXPECT_EQ(Buffs::GetAutoTime(), 130);
    // One price of 30 is gone from 100. Had the second click counted, the balance would be lower
    // and the time past 130.
    EXPECT_EQ(Constants::GetDiamondCount(), 70);
    Seconds(1.2);
    // 130 was the last mark of the old tier and is the first of the new one, 130 to 170, so the
    // fill drops to 1/5.
    EXPECT_NEAR(fill->fillAmount, 0.2f, 1e-5f);
    EXPECT_EQ(TextAt(face + "ProgressBar/AutoTimeText0"), "130s");
    EXPECT_EQ(TextAt(face + "ProgressBar/AutoTimeText4"), "170s");
    EXPECT_EQ(TextAt(face + "UpBtn/Text"), "40");
    EXPECT_EQ(TextAt(face + "ContentText"), "The sky is tapped for you 4 times a second for 130 seconds.");
}

TEST_F(OffersTest, AutoTapAtItsMostIgnoresTheUpgradeAndItsVideoStartsTapping) {
    Buffs::SetAutoTime(250);
    Start(0, 100);
    Open(kFireBtn, "AutoTapView");
    Click(face + "UpBtn");
    EXPECT_EQ(Constants::GetDiamondCount(), 100);
    EXPECT_EQ(Buffs::GetAutoTime(), 250);
    Click(face + "Btns/AdsBtn");
    EXPECT_EQ(ads->shown, std::vector<std::string>{"AutoTap"});
    EXPECT_EQ(Buffs::GetAutoLeftTime(), 250);
    const int before = Atoms();
    // Taps come every 0.25 s. 1.05 s leaves a margin after the fourth and ends well before a fifth
    // at 1.25 s.
    Seconds(1.05);
    EXPECT_EQ(Atoms() - before, 4 * 5);  // four taps of half the production
}

TEST_F(OffersTest, TheSmallDiamondGiftPaysTwentyForAVideoAndNeverFromTheFreeRewards) {
    Start(5);
    // This view is created directly under the HUD and not through Open, so the wait and the face
    // path are set by hand.
    world.Instantiate("Views/Main/ShopSmallView", &hud->transform());
    Frames(1);
    Seconds(0.35);
    face = "Canvas/ShopSmallView/Panel/Face/";
    // Five free rewards are in stock, yet the free label stays hidden and the tap below plays a
    // video.
    EXPECT_FALSE(Shown(face + "Btns/AdsBtn/AdsFreeNumText"));
    // The gain is diamonds, and its icon says so.
    EXPECT_EQ(TextAt(face + "NumText"), "+20");
    EXPECT_EQ(Object(face + "NumTextIcon")->GetComponent<engine::Image>()->sprite->name, "UI/Icons/Diamond");
    Click(face + "Btns/AdsBtn");
    EXPECT_EQ(ads->shown, std::vector<std::string>{"Shop"});
    EXPECT_EQ(Constants::GetDiamondCount(), 20);
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), 5);
}

}  // namespace
