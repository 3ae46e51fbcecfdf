/*
 * Drives the level-up dialog through finger taps on the real scene and checks what it pays, when
 * its buttons respond and what it blocks underneath. Production is stopped and the balance noted
 * before the dialog opens, so the later difference is the payment alone. The fake video service
 * answers at once, which lets a test choose between a watched and a failed video by setting a flag
 * beforehand.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "engine/ui/button.h"
#include "game/popup_dialog.h"
#include "hud_fixture.h"

namespace {

constexpr const char* kView = "Canvas/LevelUpView";
constexpr const char* kFace = "Canvas/LevelUpView/Panel/Face/";

class LevelUpViewTest : public HudFixture {
protected:
    // Production 100 atoms a second, the dialog opened from the level-up button.
    void Open(int freeRewards) {
        Constants::SetTodayFreeRewardNum(freeRewards);
        RegisterCollectEffect();
        // AddAds marks its object to outlive scene loads, so a second Open in the same test reuses
        // it instead of adding another service.
        if (!ads) ads = &AddAds();
        Boot();
        StopProduction();
        Sun().grade = 100;
        manager->nowAllPlanetData.level = 1;
        before = Atoms();
        hud->ShowLevelUpReady();
        Click("Canvas/MainView/TopBar/LevelView/LevelUpBtn");
        Frames(1);
    }
    // The extra 0.05 s carries the clock safely past the end of the pop-in before a button is
    // clicked.
    void Settle() { Seconds(PopupDialog::PopSeconds + 0.05); }
    // A path that finds nothing gives false; an object that is found must carry a Button.
    bool Interactable(const std::string& path) {
        engine::GameObject* object = Object(path);
        return object && object->GetComponent<engine::Button>()->interactable;
    }

    FakeAds* ads = nullptr;
    int before = 0;
};

TEST_F(LevelUpViewTest, TheDialogPopsInOverTheHudShowsTheRewardAndBlocksTapsUnderneath) {
    Open(0);
    ASSERT_TRUE(Shown(kView));
    EXPECT_EQ(TextAt(std::string(kFace) + "Title"), "Level up!");
    EXPECT_EQ(TextAt(std::string(kFace) + "BonusNumText"), "+18K");
    EXPECT_EQ(TextAt(std::string(kFace) + "AdsBtn/Text"), "Collect x5");
    // Popping in: a quarter of its size at first, full size after 0.3 s.
    EXPECT_LT(Object("Canvas/LevelUpView/Panel")->transform().localScale().x, 1.0f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Object("Canvas/LevelUpView/Panel")->transform().localScale().x, 1.0f);
    // Neither the view behind nor the planet list takes a tap while the dialog is open.
    manager->nowAllPlanetData.atomNum = 100000;
    // Taken after the balance is raised, so a grade that stays the same is not owed to an empty
    // purse.
    const int atoms = Atoms();
    const int grade = Sun().grade;
    TapAt({50.0f, 900.0f});
    Click(Row(0));
    EXPECT_EQ(Atoms(), atoms);
    EXPECT_EQ(Sun().grade, grade);
}

TEST_F(LevelUpViewTest, CollectPays180SecondsAndTheVideoFiveTimesThatAndEachRaisesTheLevelOnce) {
    struct Case {
        const char* button;
        bool watched;
        int paid;
    };
    // Grade 100 yields 100 atoms a second: 100 x 180 = 18000, and five times that is 90000.
    // Closing pays like collecting, and a failed video still pays the plain 18000.
    for (const Case c : {Case{"CollectBtn", true, 18000}, Case{"CloseBtn", true, 18000}, Case{"AdsBtn", true, 90000},
                         Case{"AdsBtn", false, 18000}}) {
        Open(0);
        ads->watched = c.watched;
        Settle();
        Click(std::string(kFace) + c.button);
        Frames(1);
        EXPECT_FALSE(Shown(kView)) << c.button;
        EXPECT_EQ(Atoms() - before, c.paid) << c.button;
        EXPECT_EQ(manager->nowAllPlanetData.level, 2) << c.button;
        // Leaving the scene drops the finished dialog, and the next Open boots the game again with
        // its grade, level and starting balance set afresh.
        world.scenes().LoadSceneImmediately("MyLogo");
        Frames(1);
    }
}

TEST_F(LevelUpViewTest, AFreeRewardPaysTheVideoRewardWithoutAVideoAndSpendsOneOfTheDay) {
    Open(3);
    EXPECT_EQ(TextAt(std::string(kFace) + "AdsBtn/AdsFreeNumText"), "Free(3/10)");
    Settle();
    Click(std::string(kFace) + "AdsBtn");
    // The fake records each video it is asked to show, so an empty list proves that none was
    // requested.
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(Atoms() - before, 90000);
    EXPECT_EQ(Constants::GetTodayFreeRewardNum(), 2);
    EXPECT_EQ(manager->nowAllPlanetData.level, 2);
}

// Open is not used here because the service must already be unready when the dialog appears.
TEST_F(LevelUpViewTest, WithNoFreeRewardLeftTheReasonShowsAndTheButtonWaitsForAVideo) {
    Constants::SetTodayFreeRewardNum(0);
    RegisterCollectEffect();
    FakeAds& video = AddAds();
    video.ready = false;
    Boot();
    hud->ShowLevelUpReady();
    Click("Canvas/MainView/TopBar/LevelView/LevelUpBtn");
    Frames(1);
    EXPECT_EQ(TextAt(std::string(kFace) + "AdsBtn/AdsFreeNumText"), "No free rewards left today");
    EXPECT_FALSE(Interactable(std::string(kFace) + "AdsBtn"));
    EXPECT_EQ(video.fills, 1);
    Seconds(0.35);
    Click(std::string(kFace) + "AdsBtn");
    EXPECT_TRUE(Shown(kView));
    video.ready = true;
    // The open dialog has to notice by itself that a video became ready; nothing reopens it.
    Seconds(0.35);
    EXPECT_TRUE(Interactable(std::string(kFace) + "AdsBtn"));
}

}  // namespace
