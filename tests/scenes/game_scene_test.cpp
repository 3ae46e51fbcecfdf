#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "bodies/normal_planet.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "core/production_display.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "game/main_game_controller.h"
#include "scenes/game_registry.h"

namespace {

// Stands in for the HUD: remembers what the production showed.
class DisplayLog : public engine::Component, public ProductionDisplay {
public:
    int atoms = -1;
    int product = -1;
    float fill = -1.0f;
    bool levelUpReady = false;
    void ChangeAtomText(int atomNum) override { atoms = atomNum; }
    void ChangeProductSpeedText(int value) override { product = value; }
    void SetLevelProgress(float value) override { fill = value; }
    void ShowLevelUpReady() override { levelUpReady = true; }
};

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        RegisterGame(world);
    }
    ~GameSceneTest() override { engine::PlayerPrefs::SetBackend(nullptr); }

    void Boot() {
        display = world.CreateObject("Canvas").AddComponent<DisplayLog>();
        world.DontDestroyOnLoad(display->gameObject());
        world.scenes().LoadSceneImmediately("MyGame");
        manager = world.Find("MainContainer")->GetComponent<GameDataManager>();
        controller = world.Find("MainContainer")->GetComponent<MainGameController>();
        Seconds(0.1);
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    NormalPlanet* Body(int index) {
        return world.Find("MainContainer/Planets")->transform().GetChild(index)->GetChild(0)->gameObject().GetComponent<NormalPlanet>();
    }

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
    EXPECT_NEAR(world.clock().time() - start, 251 * 0.2, 0.2);
    EXPECT_FALSE(display->levelUpReady);
    Seconds(0.2);
    EXPECT_EQ(manager->nowAllPlanetData.ex, 251);
    EXPECT_TRUE(display->levelUpReady);
    EXPECT_FLOAT_EQ(display->fill, 251.0f / 252.0f);
}

TEST_F(GameSceneTest, AddAtomSaturatesJustBelowTheLargestCount) {
    Boot();
    manager->nowAllPlanetData.atomNum = 2147483000;
    manager->AddAtom(1000);
    EXPECT_EQ(manager->nowAllPlanetData.atomNum, 2147483646);
}

TEST_F(GameSceneTest, PricesInWrappingThirtyTwoBitArithmetic) {
    EXPECT_EQ(GameDataManager::PriceOf(0, 1, 10, 1), 60);  // (1 + 11) * 10 / 2
    EXPECT_EQ(GameDataManager::PriceOf(0, 1, 1, 3), 2);    // galaxies 3 and 4 double
    EXPECT_EQ(GameDataManager::PriceOf(0, 609, 1, 1), 609);
    EXPECT_EQ(GameDataManager::PriceOf(0, 610, 1, 1), 1220);
    // A product past 2^31 wraps, then halves by an arithmetic shift.
    const std::uint32_t product = 2u * (144u * 55505u + 144u * 55605u) * 100u;
    EXPECT_EQ(GameDataManager::PriceOf(8, 55505, 100, 3), static_cast<std::int32_t>(product) >> 1);
    EXPECT_LT(GameDataManager::PriceOf(8, 55505, 100, 3), 0);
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

TEST_F(GameSceneTest, XMaxStopsAtTheMaximumAndABodyAtItsMaximumIsRefused) {
    Boot();
    manager->nowAllPlanetData.planetList1[0].grade = 2088 - 30;
    manager->SetPanelAddNum(100);
    ASSERT_TRUE(manager->UpdatePlanetGradeAt(0));
    EXPECT_EQ(manager->nowAllPlanetData.planetList1[0].grade, 2088);
    EXPECT_TRUE(manager->nowAllPlanetData.planetList1[0].isMaxGrade);
    EXPECT_EQ(Body(0)->grade, 1 + 30);  // the body added exactly the 30 grades that were left
    EXPECT_FALSE(manager->UpdatePlanetGradeAt(0));
}

TEST_F(GameSceneTest, APurchaseIsRefusedWhileTheBodyWaitsForItsModel) {
    Boot();
    Body(0)->isWaitingLoad = true;
    const std::string before = engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA);
    EXPECT_FALSE(manager->UpdatePlanetGradeAt(0));
    EXPECT_EQ(manager->nowAllPlanetData.planetList1[0].grade, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA), before);
}

TEST_F(GameSceneTest, MoneyLevelTwoInGalaxyOneDividesProductionByAMillion) {
    GameData::SetMoneyNumLevel(2);
    Boot();
    manager->nowAllPlanetData.planetList1[0].grade = 999999;
    EXPECT_EQ(manager->GetAllAtomProduct(), 0);
    manager->nowAllPlanetData.planetList1[0].grade = 2500000;
    EXPECT_EQ(manager->GetAllAtomProduct(), 2);
}

TEST_F(GameSceneTest, UnlockingAddsTheNextBodyOnlyOnce) {
    Boot();
    manager->AddNewPlanetData(1);
    manager->AddNewPlanetData(1);
    manager->AddNewPlanetData(9);  // galaxy 1 has bodies 0 to 8 only
    EXPECT_EQ(manager->nowAllPlanetData.planetList1.size(), 2u);
    EXPECT_TRUE(Body(1)->gameObject().activeInHierarchy());
}

TEST_F(GameSceneTest, LeavingTheSceneAfterAResetKeepsTheReset) {
    Boot();
    Seconds(2.0);
    GameData::ResetAllData();
    world.scenes().LoadSceneImmediately("MyTrivia");
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA), "");
    // Without a reset, leaving saves the live record.
    world.scenes().LoadSceneImmediately("MyGame");
    Seconds(2.0);
    world.scenes().LoadSceneImmediately("MyTrivia");
    EXPECT_NE(engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA).find("\"atomNum\":10"), std::string::npos);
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
    EXPECT_EQ(sun->curPieceCount, 91);
    int shown = 0;
    for (const engine::Transform* piece : sun->planetSeperate->children()) {
        if (piece->gameObject().activeSelf()) {
            ++shown;
            EXPECT_LT(piece->localPosition().x, 1000.0f);
        }
    }
    EXPECT_EQ(shown, 91);
}

}  // namespace
