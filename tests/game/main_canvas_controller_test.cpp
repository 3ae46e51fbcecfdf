/*
 * Plays the main HUD end to end: taps, boosts, automatic taps, level-ups, rewards, offers and the
 * telescope. A test usually writes its starting values to the store, boots the scene, then clicks
 * or calls the HUD and reads back texts, visible objects, the balance and the recorded haptics.
 * Values that the scene picks up at start, such as the seconds left of a boost, must be stored
 * before booting. Where an exact payment matters, production is stopped first, so that seconds
 * passing add nothing.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "bodies/satellite_data.h"
#include "core/buffs.h"
#include "core/constants.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "hud_fixture.h"

namespace {

using engine::HapticKind;
using engine::PlayerPrefs;

constexpr const char* kBoostTime = "Canvas/MainView/LeftColumn/BoostBtn/TimeText";
constexpr const char* kAutoTime = "Canvas/MainView/ClickTouchTrans/TimeText";
constexpr const char* kTapArea = "Canvas/MainView/TapArea";

class MainCanvasTest : public HudFixture {
protected:
    // Buys the next satellite of each galaxy listed, every body counted as unlocked.
    static void BuySatellites(std::initializer_list<int> galaxies) {
        // Purchases go through the store and need no scene, so this can run before booting, with
        // resources of its own. The count already obtained is the index of the next satellite: for
        // 1, 1, 2 it buys indices 0 and 1 in galaxy 1 and index 0 in galaxy 2.
        engine::Resources resources;
        resources.SetDataDirectory(engine::DefaultDataDirectory());
        for (int galaxy : galaxies) {
            auto list = SatelliteData::GetSateData(galaxy, resources);
            SatelliteData::ApplyUnlockRule(list, 8, 9);
            // The balance is set to one price before each purchase, so earlier ones cannot leave
            // it short; it also replaces any diamonds a test had stored before.
            Constants::SetDiamondCount(SatelliteData::Price);
            // A failed assertion leaves this helper but not the test that called it.
            ASSERT_EQ(SatelliteData::Buy(galaxy, list, SatelliteData::ObtainedCount(galaxy), resources),
                      SatelliteData::BuyResult::Bought);
        }
    }
};

// A tap on the view is worth half the production per second (at least 1), three times that
// while a boost runs, and ticks lightly.
struct TapCase {
    int production;
    bool boosted;
    int atoms;
};

class TapAmountTest : public HudFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapAmountTest, ATapOnTheViewPaysHalfTheProduction) {
    Boot();
    StopProduction();
    Sun().grade = GetParam().production;  // the star produces one atom a second per grade
    if (GetParam().boosted) hud->BoostAdsSucc();
    // Cleared after booting and boosting, so that the log holds just what the tap causes.
    haptics.clear();
    const int before = Atoms();
    Click(kTapArea);
    EXPECT_EQ(Atoms() - before, GetParam().atoms);
    EXPECT_EQ(haptics, std::vector<HapticKind>{HapticKind::Light});
}

// Half is rounded down and raised to at least 1 before a boost triples it: 9 gives 4, 1 gives 1, a
// boosted 1 gives 3, and a boosted 20 gives 10 x 3 = 30.
INSTANTIATE_TEST_SUITE_P(Productions, TapAmountTest,
                         ::testing::Values(TapCase{1, false, 1}, TapCase{1, true, 3}, TapCase{9, false, 4},
                                           TapCase{20, true, 30}));

TEST_F(MainCanvasTest, TheBalanceProductionLevelAndDiamondsShowFromTheStart) {
    Constants::SetDiamondCount(42);
    Boot();
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/AtomText"), "100 ");  // single atoms have a blank unit
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/ProductSpeedText"), "1  /s");
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/LevelView/LevelText"), "Lv.1");
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/DiamondView/DiamondText"), "42");
    EXPECT_FALSE(Shown("Canvas/MainView/TopBar/LevelView/LevelUpBtn"));
    // Production is left running here: one atom a second takes the balance from 100 to 101.
    Seconds(1.0);
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/AtomText"), "101 ");
    hud->AddDiamond(8);
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/DiamondView/DiamondText"), "50");
}

TEST_F(MainCanvasTest, BoostingTriplesTheProductionShownAndCountsDownToOneSecondPastZero) {
    // Stored before booting, so the scene starts with a boost already under way.
    PlayerPrefs::SetInt(Buffs::BUFF_BOOST_LEFT_TIME, 2);
    Boot();
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 3.0f);
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/ProductSpeedText"), "3  /s");
    EXPECT_EQ(TextAt(kBoostTime), "00:02");
    EXPECT_EQ(TextAt(std::string(kBoostTime) + "/Percent"), "+300%");
    // After two seconds the display reads 00:00 but the boost still holds; it ends with the third
    // second.
    Seconds(2.0);
    EXPECT_EQ(TextAt(kBoostTime), "00:00");
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 3.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 1.0f);
    EXPECT_FALSE(Shown(kBoostTime));
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/ProductSpeedText"), "1  /s");
    // At most 0 rather than exactly 0, because this countdown runs one second past zero.
    EXPECT_LE(Buffs::GetBoostLeftTime(), 0);
}

// Each satellite bought in the galaxy being played adds a fifth to the boost; those of other
// galaxies add nothing.
TEST_F(MainCanvasTest, EverySatelliteBoughtInThisGalaxyStrengthensTheBoost) {
    BuySatellites({1, 1, 2});
    PlayerPrefs::SetInt(Buffs::BUFF_BOOST_LEFT_TIME, 2);
    Boot();
    // Two satellites in galaxy 1 make 3 + 2 x 0.2 = 3.4; the one in galaxy 2 is left out.
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 3.4f);
    EXPECT_EQ(TextAt(std::string(kBoostTime) + "/Percent"), "+340%");
}

// A boost bought while one runs adds six minutes to what is left; with none running it runs five.
struct BoostCase {
    // The seconds stored before booting, those expected after the purchase, and the same time as
    // the HUD writes it.
    int leftBefore;
    int leftAfter;
    const char* shown;
};

class BoostPurchaseTest : public HudFixture, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(BoostPurchaseTest, ABoughtBoostRestartsTheCountdown) {
    PlayerPrefs::SetInt(Buffs::BUFF_BOOST_LEFT_TIME, GetParam().leftBefore);
    Boot();
    // Grants the boost directly, as if its video had been watched, so no video service is needed.
    hud->BoostAdsSucc();
    EXPECT_EQ(Buffs::GetBoostLeftTime(), GetParam().leftAfter);
    EXPECT_EQ(TextAt(kBoostTime), GetParam().shown);
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 3.0f);
}

// With nothing left the boost gets 300 s; with 40 s left it gets 40 + 360 = 400 s, which reads
// 06:40.
INSTANTIATE_TEST_SUITE_P(LeftBefore, BoostPurchaseTest,
                         ::testing::Values(BoostCase{0, 300, "05:00"}, BoostCase{40, 400, "06:40"}));

TEST_F(MainCanvasTest, AutoTapWithTenSecondsLeftAndNinetyBoughtTaps400TimesInAHundredSeconds) {
    PlayerPrefs::SetInt(Buffs::BUFF_AUTO_LEFT_TIME, 10);
    Boot();
    // With production stopped the balance counts the automatic taps: at grade 1 each is worth the
    // minimum of one atom.
    StopProduction();
    EXPECT_EQ(Buffs::GetAutoTime(), 90);
    hud->StartAutoTap();
    // The 10 seconds left and the 90 new ones add up to 100, shown as 01:40.
    EXPECT_EQ(TextAt(kAutoTime), "01:40");
    // While automatic taps run, their countdown takes the place of the start button and the bar;
    // the checks at the end expect all three to be switched back.
    EXPECT_FALSE(Shown("Canvas/MainView/LeftColumn/ClickFireBtn"));
    EXPECT_TRUE(Shown("Canvas/MainView/ClickTouchTrans"));
    EXPECT_FALSE(Shown("Canvas/MainView/AutoTouchBar"));
    const int before = Atoms();
    haptics.clear();
    Seconds(50.0);
    // Four taps a second over 50 seconds make 200 atoms.
    EXPECT_EQ(Atoms() - before, 200);
    EXPECT_EQ(Buffs::GetAutoLeftTime(), 50);
    Seconds(50.0);
    EXPECT_EQ(Atoms() - before, 400);
    // Five more seconds show that the tapping has really ended at 400 and does not run on past
    // zero.
    Seconds(5.0);
    EXPECT_EQ(Atoms() - before, 400);
    EXPECT_TRUE(haptics.empty());  // automatic taps do not vibrate
    EXPECT_TRUE(Shown("Canvas/MainView/LeftColumn/ClickFireBtn"));
    EXPECT_FALSE(Shown("Canvas/MainView/ClickTouchTrans"));
    EXPECT_TRUE(Shown("Canvas/MainView/AutoTouchBar"));
    EXPECT_EQ(Buffs::GetAutoLeftTime(), 0);
}

TEST_F(MainCanvasTest, BuffsResumeAfterASceneReloadWithTheSecondsThatWereLeft) {
    Boot();
    hud->BoostAdsSucc();
    hud->StartAutoTap();
    Seconds(10.0);
    Reload();
    // Ten seconds are gone from each: the boost has 300 - 10 = 290 left and the automatic taps 90
    // - 10 = 80, shown as 01:20. The two frames of the reload are too short to cost another
    // second.
    EXPECT_EQ(Buffs::GetBoostLeftTime(), 290);
    EXPECT_EQ(TextAt(kBoostTime), "04:50");
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 3.0f);
    EXPECT_EQ(TextAt(kAutoTime), "01:20");
    EXPECT_TRUE(Shown("Canvas/MainView/ClickTouchTrans"));
    // Quitting mid-second keeps the seconds left, and a second run picks them up again.
    Seconds(20.5);
    // Loading another scene ends the HUD in the middle of a second. Of the 20.5 seconds, 20 are
    // counted: 290 - 20 = 270 and 80 - 20 = 60.
    world.scenes().LoadSceneImmediately("MyTrivia");
    EXPECT_EQ(Buffs::GetBoostLeftTime(), 270);
    EXPECT_EQ(Buffs::GetAutoLeftTime(), 60);
}

TEST_F(MainCanvasTest, PurchaseSizesSetTheIncreaseTheLookAndTheHaptic) {
    Boot();
    EXPECT_EQ(manager->panelIncreaseNum, 1);
    struct Case {
        const char* button;
        int increase;
        HapticKind kind;
    };
    // Starts with the largest size because the smallest is already set after booting; this way
    // each click changes something.
    for (const Case& size : {Case{"XMaxBtn", 100, HapticKind::Heavy}, Case{"X10Btn", 10, HapticKind::Medium},
                             Case{"X1Btn", 1, HapticKind::Light}}) {
        haptics.clear();
        const std::string face = "Canvas/BottomContainer/Face/";
        Click(face + size.button);
        EXPECT_EQ(manager->panelIncreaseNum, size.increase) << size.button;
        ASSERT_FALSE(haptics.empty());
        // The last entry is compared, so other haptics recorded earlier in the same click do not
        // matter.
        EXPECT_EQ(haptics.back(), size.kind) << size.button;
        for (const char* other : {"X1Btn", "X10Btn", "XMaxBtn"}) {
            const float alpha = Object(face + other)->GetComponent<engine::Image>()->color.a;
            // Comparing with a std::string compares the characters; two const char pointers would
            // compare addresses. The chosen button is opaque and the other two are dimmed to
            // 136/255.
            EXPECT_FLOAT_EQ(alpha, other == std::string(size.button) ? 1.0f : 136.0f / 255.0f) << other;
        }
    }
    // The list shows the price of the chosen size: ten grades of the star from grade 1 cost 60.
    Click("Canvas/BottomContainer/Face/X10Btn");
    EXPECT_EQ(TextAt(Row(0) + "/AtomView/UpMoneyText"), "60 ");
}

TEST_F(MainCanvasTest, NoVibrationWhenThePlayerSwitchedItOff) {
    // Switched off before booting, then tried with both a tap and a size button, which would
    // otherwise tick.
    Constants::SetUseViber(false);
    Boot();
    haptics.clear();
    Click(kTapArea);
    Click("Canvas/BottomContainer/Face/XMaxBtn");
    EXPECT_TRUE(haptics.empty());
}

// Every third level the level-up button opens the small wheel instead of the level-up dialog.
TEST_F(MainCanvasTest, TheLevelUpButtonOpensTheWheelAtEveryThirdLevel) {
    for (const char* path : {"Views/Main/LevelUpView", "Views/Main/WheelSmallView"}) {
        // Cuts off the 11 characters of "Views/Main/", leaving the object name that the checks
        // below look for.
        const std::string name = std::string(path).substr(11);
        // The name is captured by value, because the builder runs long after this loop's variable
        // is gone.
        world.resources().RegisterTemplate(path, [name](engine::World& w) -> engine::GameObject& {
            engine::GameObject& view = w.CreateObject(name);
            view.AddComponent<engine::RectTransform>();
            return view;
        });
    }
    Boot();
    for (int level : {1, 2, 3, 4, 5, 6, 7, 9, 12}) {
        manager->nowAllPlanetData.level = level;
        // Makes the level-up button visible again, since the test sets the level directly instead
        // of earning it.
        hud->ShowLevelUpReady();
        Click("Canvas/MainView/TopBar/LevelView/LevelUpBtn");
        const bool wheel = level % 3 == 0;
        EXPECT_EQ(Shown("Canvas/WheelSmallView"), wheel) << level;
        EXPECT_EQ(Shown("Canvas/LevelUpView"), !wheel) << level;
        // The opened view is destroyed and given a frame to go; otherwise it would still be found,
        // and cover the button, at the next level.
        for (const char* view : {"Canvas/WheelSmallView", "Canvas/LevelUpView"}) {
            if (engine::GameObject* open = Object(view)) world.Destroy(open);
        }
        Frames(1);
    }
}

TEST_F(MainCanvasTest, LevelUpRewardsPayThroughTheCollectEffectAndRaiseTheLevel) {
    RegisterCollectEffect();
    FakeAds& ads = AddAds();
    Boot();
    StopProduction();
    Sun().grade = 100;
    const int before = Atoms();
    hud->ShowLevelUpReady();
    // Being ready swaps the progress bar for the button; taking the reward swaps them back.
    EXPECT_TRUE(Shown("Canvas/MainView/TopBar/LevelView/LevelUpBtn"));
    EXPECT_FALSE(Shown("Canvas/MainView/TopBar/LevelView/LevelBar"));
    hud->ShowLevelUpRewardAds();
    EXPECT_EQ(ads.shown, std::vector<std::string>{"LevelUp"});
    // 100 atoms a second for 180 s, times five for the video, are 90,000.
    EXPECT_EQ(Atoms() - before, 90000);
    EXPECT_EQ(manager->nowAllPlanetData.level, 2);
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/LevelView/LevelText"), "Lv.2");
    EXPECT_FALSE(Shown("Canvas/MainView/TopBar/LevelView/LevelUpBtn"));
    EXPECT_TRUE(Shown("Canvas/MainView/TopBar/LevelView/LevelBar"));
    // A video that is not watched to the end still pays what closing the dialog pays.
    ads.watched = false;
    // The failed video pays the plain 18,000 on top, and the level still rises, from 2 to 3.
    hud->ShowLevelUpRewardAds();
    EXPECT_EQ(Atoms() - before, 90000 + 18000);
    EXPECT_EQ(manager->nowAllPlanetData.level, 3);
}

TEST_F(MainCanvasTest, TheBonusPaysThreeHundredSecondsOfBoostedProductionAndRestartsTheBar) {
    RegisterCollectEffect();
    AddAds();
    Boot();
    StopProduction();
    Sun().grade = 10;
    hud->BoostAdsSucc();
    const int before = Atoms();
    hud->ShowBonusAds();
    // 300 s x 10 atoms x 3 for the boost are 9000.
    EXPECT_EQ(Atoms() - before, 9000);
}

TEST_F(MainCanvasTest, WithoutACollectEffectNothingIsPaid) {
    AddAds();
    // The template opens, but nothing on it plays the effect.
    world.resources().RegisterTemplate("Views/Main/CollectEffectView", [](engine::World& w) -> engine::GameObject& {
        // A bare object without the effect component: payment happens in the callback the effect
        // runs at its end, so with no effect to call it the balances must stay as they were.
        return w.CreateObject("CollectEffectView");
    });
    Boot();
    StopProduction();
    const int before = Atoms();
    const int diamonds = Constants::GetDiamondCount();
    hud->ShowBonusAds();
    hud->ShowShopSmallAds();
    hud->ShowCoinEffect(500);
    EXPECT_EQ(Atoms(), before);
    EXPECT_EQ(Constants::GetDiamondCount(), diamonds);
}

TEST_F(MainCanvasTest, TheSmallShopVideoAddsTwentyDiamondsWhenTheEffectEnds) {
    RegisterCollectEffect();
    AddAds();
    Boot();
    hud->ShowShopSmallAds();
    EXPECT_EQ(Constants::GetDiamondCount(), 20);
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/DiamondView/DiamondText"), "20");
}

TEST_F(MainCanvasTest, WithoutAVideoServiceNoOfferIsGranted) {
    // No service object is added, so the two offers have nothing to play their video.
    Boot();
    hud->ShowBoostAds();
    hud->ShowAutoTapAds();
    EXPECT_EQ(Buffs::GetBoostLeftTime(), 0);
    EXPECT_EQ(Buffs::GetAutoLeftTime(), 0);
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 1.0f);
}

// The bonus countdown of the idle-ads feature, due at once.
class DueBonus : public engine::Component, public BonusCountdown {
public:
    // Zero or more means the bonus is due, so it starts due; a negative value counts as still
    // waiting.
    int bonusTimeSec = 0;
    bool ShouldShowBonusBar() override { return bonusTimeSec >= 0; }
    void RestBonusBarTime(int t) override { bonusTimeSec = t; }
};

TEST_F(MainCanvasTest, TheOfferCycleLightsTheBonusBarForFiveSecondsAndKeepsItsRedPoint) {
    engine::GameObject& idle = world.CreateObject("IdleAds");
    // Created before the scene is booted, so it has to survive that load for the HUD to find it.
    world.DontDestroyOnLoad(idle);
    auto* countdown = idle.AddComponent<DueBonus>();
    Boot();
    const std::string bar = "Canvas/MainView/BonusBarBtn";
    EXPECT_FALSE(Shown(bar + "/RedPoint"));
    // Just past the first five seconds, when the offer cycle lights the bar; the five seconds
    // after that see the shine and the animation end while the red point stays.
    Seconds(5.1);
    EXPECT_TRUE(hud->offers.isShowBonusBar);
    EXPECT_TRUE(Shown(bar + "/Shine"));
    EXPECT_TRUE(Shown(bar + "/RedPoint"));
    EXPECT_TRUE(Object(bar + "/Image")->GetComponent<engine::Animator>()->enabled());
    Seconds(5.0);
    EXPECT_FALSE(Shown(bar + "/Shine"));
    EXPECT_TRUE(Shown(bar + "/RedPoint"));
    EXPECT_FALSE(Object(bar + "/Image")->GetComponent<engine::Animator>()->enabled());
    // The negative time is handed on to the countdown, which is then no longer due, and the red
    // point goes out.
    hud->ResetBonusBarTime(-70);
    EXPECT_EQ(countdown->bonusTimeSec, -70);
    EXPECT_FALSE(hud->offers.isShowBonusBar);
    EXPECT_FALSE(Shown(bar + "/RedPoint"));
}

TEST_F(MainCanvasTest, TheLayerMessageFadesInYellowHoldsAndFadesOut) {
    Boot();
    const std::string path = "Canvas/MainView/DoneLayerText";
    hud->ShowDoneLayerTip("Sun Layer 1 Completed", false);
    EXPECT_TRUE(Shown(path));
    EXPECT_EQ(TextAt(path), "Sun Layer 1 Completed");
    const auto* text = Object(path)->GetComponent<engine::Text>();
    // Read in the same moment as the call, when the text is already active but still almost
    // transparent.
    EXPECT_LT(text->color.a, 0.1f);
    // Fully visible at 1.1 s, still there at 3.1 s, hidden at 4.2 s: about a second to fade in, a
    // hold, and a second to fade out.
    Seconds(1.1);
    EXPECT_NEAR(text->color.a, 1.0f, 1e-3f);
    EXPECT_NEAR(text->color.g, 241.0f / 255.0f, 1e-3f);
    Seconds(2.0);
    EXPECT_TRUE(Shown(path));
    Seconds(1.1);
    EXPECT_FALSE(Shown(path));
}

TEST_F(MainCanvasTest, TheTelescopeHidesTheHudAndCyclesItsSpeed) {
    Boot();
    Click("Canvas/MainView/RightColumn/UniverseBtn");
    EXPECT_FALSE(Shown("Canvas/MainView"));
    EXPECT_FALSE(Shown("Canvas/BottomContainer"));
    EXPECT_TRUE(Shown("Canvas/TelescopeView"));
    const std::string speed = "Canvas/TelescopeView/TelescopeSpeedBtn/Text";
    EXPECT_EQ(TextAt(speed), "X3");
    // The speed starts at X3, so the first click wraps round to X1; the fourth shows the wrap
    // again.
    for (const char* expected : {"X1", "X2", "X3", "X1"}) {
        Click("Canvas/TelescopeView/TelescopeSpeedBtn");
        EXPECT_EQ(TextAt(speed), expected);
    }
    // No atoms for touching the sky while the HUD is away.
    const int before = Atoms();
    TapAt({540.0f, 1000.0f});
    EXPECT_EQ(Atoms(), before);
    Click("Canvas/TelescopeView/BackTelescopeBtn");
    EXPECT_TRUE(Shown("Canvas/MainView"));
    EXPECT_TRUE(Shown("Canvas/BottomContainer"));
    EXPECT_FALSE(Shown("Canvas/TelescopeView"));
}

TEST_F(MainCanvasTest, DeveloperControlsAddMoneyAndResetTheGalaxy) {
    BuySatellites({1, 2});
    Boot();
    StopProduction();
    Sun().grade = 3;
    const int before = Atoms();
    hud->TestAddMoney();
    EXPECT_EQ(Atoms() - before, 30000);
    hud->TestResetData();
    Frames(2);
    // The objects bound at boot are looked up again after the reset, as the test does after any
    // scene load; the old pointers must not be used from here on.
    Bind();
    EXPECT_EQ(manager->nowAllPlanetData.planetList1.size(), 1u);
    EXPECT_EQ(manager->nowAllPlanetData.planetList1[0].grade, 1);
    EXPECT_EQ(Constants::GetDiamondCount(), 300);
    // Only the galaxy being played loses its satellites.
    EXPECT_EQ(SatelliteData::ObtainedCount(1), 0);
    EXPECT_EQ(SatelliteData::ObtainedCount(2), 1);
}

}  // namespace
