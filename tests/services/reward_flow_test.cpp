// The HUD's level-up reward through the real manager and the demo video service, in the
// running game scene: a watched video pays the video's reward, a failed one the failure
// action's smaller one, each exactly once; one closed early, or no service, pays nothing and
// leaves the level where it was, so the level-up is still there to be taken.
#include <gtest/gtest.h>

#include "scenes/game_registry.h"
#include "services/ads_manager.h"
#include "services/demo_video_mode.h"
#include "tests/game/hud_fixture.h"
#include "tests/services/services_fixture.h"

namespace {

struct RewardCase {
    const char* name;
    DemoVideoMode mode;
    double watchSeconds;  // before closing the overlay; 0 when none shows
    int paid;             // atoms
    int level = 2;        // the level view moves on once the reward is settled
};

class LevelUpRewardTest : public ServicesTest, public ::testing::WithParamInterface<RewardCase> {
protected:
    LevelUpRewardTest() {
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        UseDemoVideos(GetParam().mode);
        RegisterGame(world);
        world.resources().RegisterTemplate("Views/Main/CollectEffectView", [](engine::World& w) -> engine::GameObject& {
            engine::GameObject& effect = w.CreateObject("CollectEffectView");
            effect.AddComponent<FakeCollectEffect>();
            return effect;
        });
        world.scenes().LoadSceneImmediately("MyGame");
        Frames(2);
        hud = world.Find("Canvas")->GetComponent<MainCanvasController>();
        manager = world.Find("MainContainer")->GetComponent<GameDataManager>();
        manager->StopCoroutine(manager->addAtomCorou);
        manager->nowAllPlanetData.planetList1[0].grade = 100;
    }

    MainCanvasController* hud = nullptr;
    GameDataManager* manager = nullptr;
};

}  // namespace

TEST_P(LevelUpRewardTest, TheLevelUpRewardIsPaidOnceByHowTheVideoEnded) {
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(world.FindObjectOfType<RewardVideo>(), ads);
    ads->FillRewardAd();
    const int before = manager->nowAllPlanetData.atomNum;
    hud->ShowLevelUpReady();
    hud->ShowLevelUpRewardAds();
    if (GetParam().watchSeconds > 0) {
        ASSERT_NE(world.Find("DemoVideoOverlay"), nullptr);
        Seconds(GetParam().watchSeconds);
        world.Find("DemoVideoOverlay/CloseBtn")->GetComponent<engine::Button>()->Click();
    }
    Seconds(AdsManager::CompletionGraceSeconds + 0.5);
    EXPECT_EQ(manager->nowAllPlanetData.atomNum - before, GetParam().paid);
    EXPECT_EQ(manager->nowAllPlanetData.level, GetParam().level);
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Endings, LevelUpRewardTest,
                         ::testing::Values(RewardCase{"Watched", DemoVideoMode::On, 5.5, 90000},
                                           RewardCase{"WatchedLateCompletion", DemoVideoMode::LateComplete, 5.5, 90000},
                                           RewardCase{"ClosedEarly", DemoVideoMode::On, 2.0, 0, 1},
                                           RewardCase{"FailedToLoad", DemoVideoMode::FailLoad, 0.0, 18000},
                                           RewardCase{"FailedToShow", DemoVideoMode::FailShow, 0.0, 18000},
                                           // No service: no video is ready; the tap only says so.
                                           RewardCase{"NoVideoService", DemoVideoMode::Off, 0.0, 0, 1}),
                         [](const auto& param) { return std::string(param.param.name); });
