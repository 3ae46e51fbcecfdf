/*
 * Boots the real game scene in a world stepped by hand and checks that time turns into atoms and
 * experience, grades into planet pieces, and that the pieces come back after a reload. The fixture
 * registers the game when it is constructed. Each test then calls Boot, which fills the pointers
 * the tests read, and moves the clock on with Seconds before looking at the results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "bodies/normal_planet.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "core/production_display.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "game/main_game_controller.h"
#include "scenes/game_registry.h"
#include "tests/support/display_log.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"

namespace {

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() { RegisterGame(world); }

    void Boot() {
        display = world.CreateObject("Canvas").AddComponent<DisplayLog>();
        // The log is created before the load and kept across it, so one display records the values
        // through every scene load of a test.
        world.DontDestroyOnLoad(display->gameObject());
        world.scenes().LoadSceneImmediately("MyGame");
        manager = world.Find("MainContainer")->GetComponent<GameDataManager>();
        controller = world.Find("MainContainer")->GetComponent<MainGameController>();
        Seconds(0.1);
    }
    void Seconds(double seconds) { test_support::StepSeconds(world, seconds); }
    // Looks the planet up afresh on each call, so it can be used after a reload. The pointers
    // manager and controller are set only in Boot.
    NormalPlanet* Body(int index) {
        return world.Find("MainContainer/Planets")->transform().GetChild(index)->GetChild(0)->gameObject().GetComponent<NormalPlanet>();
    }

    // Declared before the world, so the store is set up first and outlives the world on
    // destruction.
    FreshStore store;
    engine::World world;
    DisplayLog* display = nullptr;
    GameDataManager* manager = nullptr;
    MainGameController* controller = nullptr;
};

TEST_F(GameSceneTest, AFreshGalaxyProducesOneAtomASecondAndFillsTheLevelBar) {
    Boot();
    EXPECT_TRUE(Body(0)->gameObject().activeInHierarchy());
    EXPECT_FALSE(Body(1)->gameObject().activeInHierarchy());
    const double start = world.clock().time();
    Seconds(10.0);
    EXPECT_EQ(manager->nowAllPlanetData.atomNum, 110);
    EXPECT_EQ(display->atoms, 110);
    // 0.2 s a tick: after 251 ticks 251 experience, and the 252nd fills the bar.
    while (manager->nowAllPlanetData.ex < 251 && world.clock().time() < 100.0) world.Step(1.0 / 60);
    // 251 ticks of 0.2 s make 50.2 s. The tolerance of one tick also covers the 0.1 s that Boot
    // ran before start was read.
    EXPECT_NEAR(world.clock().time() - start, 251 * 0.2, 0.2);
    EXPECT_FALSE(display->levelUpReady);
    Seconds(0.2);
    // The tick that fills the bar adds no experience: the count stays at 251 and only the ready
    // flag changes.
    EXPECT_EQ(manager->nowAllPlanetData.ex, 251);
    EXPECT_TRUE(display->levelUpReady);
    EXPECT_FLOAT_EQ(display->fill, 251.0f / 252.0f);
}

TEST_F(GameSceneTest, ABoughtGradeGrowsTheBodyAndSavesTheRecord) {
    engine::PlayerPrefs::SetInt(Constants::PREF_IS_FIRST_PLAY, 1);
    Boot();
    manager->SetPanelAddNum(10);
    ASSERT_TRUE(manager->UpdatePlanetGradeAt(0));  // grade 11: layer 1 with one piece
    Seconds(1.0);
    EXPECT_EQ(Body(0)->stage, 1);
    EXPECT_EQ(Body(0)->curPieceCount, 1);
    EXPECT_EQ(GameData::GetAllGameData().planetList1[0].grade, 11);
}

TEST_F(GameSceneTest, AReloadShowsTheSamePiecesInPlace) {
    Boot();
    manager->SetPanelAddNum(100);
    ASSERT_TRUE(manager->UpdatePlanetGradeAt(0));  // grade 101: 91 pieces of layer 1
    Seconds(1.0);
    world.scenes().LoadSceneImmediately("MyGame");
    Seconds(0.5);
    NormalPlanet* sun = Body(0);
    EXPECT_EQ(sun->stage, 1);
    // The first ten grades give no pieces, so grade 101 shows 101 - 10 = 91, just as grade 11
    // shows one.
    EXPECT_EQ(sun->curPieceCount, 91);
    int shown = 0;
    for (const engine::Transform* piece : sun->planetSeparate->children()) {
        if (piece->gameObject().activeSelf()) {
            ++shown;
            EXPECT_LT(piece->localPosition().x, 1000.0f);
        }
    }
    EXPECT_EQ(shown, 91);
}

}  // namespace
