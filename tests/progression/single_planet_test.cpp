/*
 * Boots the single-planet scene on a headless world and checks its economy, saves and naming,
 * along with its separation from the main game's records. Most tests prepare the preferences store
 * first, call Boot to load the scene on top of it, step frames to let time pass, then compare
 * three views: the live entity in the manager, the JSON in the store and the text on the canvas.
 * Preferences have to be written before Boot, because the scene picks them up while loading. Two
 * tests skip the scene and drive a lone SPDataManager for pure arithmetic.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/all_planet_data.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/single_planet_entity.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "progression/next_galaxy.h"
#include "progression/planet_name.h"
#include "progression/sp_canvas_controller.h"
#include "progression/sp_data_manager.h"
#include "progression/sp_game_controller.h"
#include "progression/sp_planet_model.h"
#include "scenes/game_registry.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"
#include "tests/support/haptics_log.h"

using engine::PlayerPrefs;

namespace {

// Builds on the default record, so untouched fields keep their defaults. The maxima are resized to
// match the grades, 300 for each part, so a three-grade list yields a consistent three-part
// planet.
SinglePlanetEntity WithGrades(std::vector<int> grades, int money = 0) {
    SinglePlanetEntity entity = SinglePlanetEntity::Default();
    entity.grades = std::move(grades);
    entity.maxGrades.assign(entity.grades.size(), 300);
    entity.moneyNum = money;
    return entity;
}

// The real "MyPlanet" on a headless world, started on a given record (or none: a fresh store).
class SinglePlanetTest : public ::testing::Test {
protected:
    // The scene can only be loaded by name once the game is registered with this world.
    SinglePlanetTest() { RegisterGame(world); }

    // Saves the record, if given, before the load so that the scene starts from it. With null the
    // store is left as the test prepared it, which is how raw or malformed JSON gets in. It may be
    // called twice in one test; the pointers are looked up anew, since those from the previous
    // load belong to objects of the old scene.
    void Boot(const SinglePlanetEntity* record = nullptr) {
        if (record) GameData::SaveSPData(*record);
        world.scenes().LoadSceneImmediately("MyPlanet");
        manager = world.Find("MainContainer")->GetComponent<SPDataManager>();
        controller = world.Find("MainContainer")->GetComponent<SPGameController>();
        hud = world.Find("Canvas")->GetComponent<SPCanvasController>();
        test_support::StepFrames(world, 1);
    }
    void Seconds(double seconds) { test_support::StepSeconds(world, seconds); }
    // Parses what is really in the preferences, not the manager's copy, so a change that was never
    // saved shows up as a mismatch.
    SinglePlanetEntity Stored() {
        SinglePlanetEntity stored;
        EXPECT_TRUE(engine::FromJson(PlayerPrefs::GetString(GameData::CURRENT_SINGLE_PLANET_DATA), stored));
        return stored;
    }
    // The path must name an existing object with a Text; inactive ones count too. The comparison
    // is exact, so the trailing blank in "210 " matters.
    std::string TextAt(const char* path) { return world.FindIncludingInactive(path)->GetComponent<engine::Text>()->text; }

    // Declared before the world, so it is constructed first and destroyed last: the world has a
    // fresh store for its whole life.
    FreshStore store;
    engine::World world;
    // Null until Boot runs, and stale after any later scene load until looked up again.
    SPDataManager* manager = nullptr;
    SPGameController* controller = nullptr;
    SPCanvasController* hud = nullptr;
};

TEST_F(SinglePlanetTest, AFreshStoreStartsTheTestPlanetAndEarnsOneAtomASecond) {
    Boot();
    EXPECT_EQ(manager->spEntity, SinglePlanetEntity::Default());
    EXPECT_EQ(manager->GetAllAtomProduct(), 1);
    // The default balance is 200 and ungraded parts still yield the base 1 a second, so ten
    // seconds give 210.
    Seconds(10.0);
    EXPECT_EQ(manager->spEntity.moneyNum, 210);
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/AtomText"), "210 ");
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/ProductSpeedText"), "1  /s");
    EXPECT_EQ(TextAt("Canvas/MainView/NamePlate/PlanetNameText"), "XYZ-123");
}

// One row: the grades, then the expected production per second, the plain tap and the tap under a
// boost.
struct ProductCase {
    std::vector<int> grades;
    int product;
    int tap;
    int boostedTap;
};

TEST_F(SinglePlanetTest, ProductionAndTapsFollowTheGrades) {
    // Production is 1 plus each grade times its one-based part number. A tap is half of that,
    // rounded down but at least 1. The boost triples the finished tap, not the production before
    // halving: for production 3 the tap is 1 and the boosted one 3, where halving 9 would give 4.
    const std::vector<ProductCase> cases{
        {{0, 0, 0, 0}, 1, 1, 3},
        {{2, 0, 1}, 6, 3, 9},  // 1 + 1x2 + 2x0 + 3x1
        {{2, 0, 0, 0}, 3, 1, 3},  // half of 3 is 1.5: one atom
        {{1, 1, 0, 0}, 4, 2, 6},
    };
    FreshStore fresh;
    engine::World solo;
    auto* production = solo.CreateObject("MainContainer").AddComponent<SPDataManager>();
    for (const ProductCase& c : cases) {
        production->spEntity = WithGrades(c.grades);
        production->moneyBonusMulti = 1.0f;
        EXPECT_EQ(production->GetAllAtomProduct(), c.product);
        EXPECT_EQ(production->TapAmount(), c.tap);
        production->BeginBoost();
        EXPECT_EQ(production->TapAmount(), c.boostedTap);
        production->EndBoost();
    }
}

TEST_F(SinglePlanetTest, ABoostTriplesTheSecondsProduction) {
    // Seconds left over from an earlier boost; set before Boot so the scene resumes it. Production
    // 6 then becomes 18.
    PlayerPrefs::SetInt("BUFF_BOOST_LEFT_TIME", 100);
    const SinglePlanetEntity record = WithGrades({2, 0, 1}, 0);
    Boot(&record);
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 3.0f);
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/ProductSpeedText"), "18  /s");
    Seconds(1.0);
    EXPECT_EQ(manager->spEntity.moneyNum, 18);
    EXPECT_TRUE(world.Find("Canvas/MainView/LeftColumn/BoostBtn/TimeText")->activeSelf());
}

TEST_F(SinglePlanetTest, TheOfferScreensGrantThroughThisHudIntoThisGame) {
    Constants::SetDiamondCount(100);
    const SinglePlanetEntity record = WithGrades({2, 0, 1, 0}, 0);  // 6 a second
    Boot(&record);
    // The boost bought with diamonds on its screen: production tripled, exactly.
    hud->ClickBoostBtn();
    test_support::StepFrames(world, 2);
    world.Find("Canvas/BoostAdsView/Panel/Face/Btns/DiamondBtn")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Constants::GetDiamondCount(), 70);
    EXPECT_FLOAT_EQ(manager->moneyBonusMulti, 3.0f);
    // No frame has run since the click, so the full five minutes are still left.
    EXPECT_EQ(hud->boostLeftTime(), 300);
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/DiamondView/DiamondText"), "70");
    // The bonus pays five minutes of the plain production once its coins land.
    const int before = manager->spEntity.moneyNum;
    hud->BonusAdsSucc();
    Seconds(3.0);
    // The bonus ignores the running boost: 6 x 300 = 1800, while the three seconds waited pay the
    // boosted 18 each, 54 more.
    EXPECT_EQ(manager->spEntity.moneyNum, before + 6 * 300 + 3 * 18);
    // Auto-tap taps four times a second at the boosted tap (3 x 3).
    const int tapsFrom = manager->spEntity.moneyNum;
    hud->StartAutoTap();
    Seconds(1.0);
    // A lower bound: one second of boosted production, 18, plus four taps of 9, so at least 54.
    EXPECT_GE(manager->spEntity.moneyNum - tapsFrom, 18 + 4 * 9);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::ALL_GAME_DATA));
}

TEST_F(SinglePlanetTest, TheBalanceStopsShortOfTheLimitInsteadOfOverflowing) {
    FreshStore fresh;
    engine::World solo;
    auto* production = solo.CreateObject("MainContainer").AddComponent<SPDataManager>();
    production->spEntity = WithGrades({0, 0, 0, 0}, INT_MAX - 3);
    production->AddAtom(10.0);
    // Adding 10 to INT_MAX - 3 would pass the int range; the balance is held at INT_MAX - 1
    // instead.
    EXPECT_EQ(production->spEntity.moneyNum, 2147483646);
    production->spEntity.moneyNum = 5;
    production->AddAtom(0.2);  // rounded up
    EXPECT_EQ(production->spEntity.moneyNum, 6);
}

TEST_F(SinglePlanetTest, RaisingAGradeStopsAtItsMaximumWithTheStepsHaptic) {
    SinglePlanetEntity record = WithGrades({295, 0, 300, 0}, 0);
    Boot(&record);
    // Created after Boot, so the single entry expected below comes from the raise alone.
    HapticsLog haptics;
    // Asks for ten levels where only five remain, so 295 goes to 300 and the haptic follows the
    // five really gained. The balance is 0: raising a grade takes no payment, unlike Purchase.
    controller->SetPanelAddNum(10);
    EXPECT_TRUE(manager->UpdatePlanetGradeAt(0));
    EXPECT_EQ(manager->spEntity.grades[0], 300);
    EXPECT_EQ(Stored().grades[0], 300);
    ASSERT_EQ(haptics.kinds.size(), 1u);
    EXPECT_EQ(haptics.kinds[0], engine::HapticKind::Heavy);  // a step of 5

    // At its maximum nothing changes and nothing is saved.
    PlayerPrefs::SetString(GameData::CURRENT_SINGLE_PLANET_DATA, "marker");
    EXPECT_FALSE(manager->UpdatePlanetGradeAt(2));
    EXPECT_FALSE(manager->UpdatePlanetGradeAt(7));
    EXPECT_EQ(PlayerPrefs::GetString(GameData::CURRENT_SINGLE_PLANET_DATA), "marker");
}

TEST_F(SinglePlanetTest, BuyingGradesPaysTheShownPriceAndGrowsThePlanet) {
    Boot();
    const engine::Text* price = world.Find("Canvas/BottomContainer/Face/PartList/Part1/BuyBtn")
                                    ->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(price->text, "20 ");  // 20 x part 1 x grade 1
    EXPECT_EQ(SPDataManager::PriceOf(3, 0, 1), 80);
    // Ten levels at once cost the sum of their single prices: 20 x (1 + 2 + ... + 10) = 20 x 55 =
    // 1100.
    EXPECT_EQ(SPDataManager::PriceOf(0, 0, 10), 20 * 55);
    EXPECT_EQ(SPDataManager::PriceOf(3, 299, 1), 80 * 300);
    EXPECT_EQ(world.Find("MainContainer/Planet")->GetComponent<SPPlanetModel>()->shownLayers(), 1);

    EXPECT_TRUE(manager->Purchase(0));
    EXPECT_TRUE(manager->Purchase(1));
    EXPECT_EQ(manager->spEntity.moneyNum, 200 - 20 - 40);
    EXPECT_EQ(manager->spEntity.grades, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Stored().grades, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Stored().moneyNum, 140);
    EXPECT_EQ(TextAt("Canvas/MainView/Balance/ProductSpeedText"), "4  /s");
    EXPECT_EQ(TextAt("Canvas/BottomContainer/Face/PartList/Part1/GradeText"), "1/300");
    EXPECT_EQ(world.Find("MainContainer/Planet")->GetComponent<SPPlanetModel>()->shownLayers(), 2);

    // Too poor: refused, nothing paid.
    controller->SetPanelAddNum(100);
    // A hundred levels of part 4 cost 80 x 5050 = 404000 against 140 atoms. The purchase is all or
    // nothing: it does not fall back to fewer levels.
    EXPECT_FALSE(manager->Purchase(3));
    EXPECT_EQ(manager->spEntity.moneyNum, 140);
    EXPECT_EQ(manager->spEntity.grades[3], 0);
}

TEST_F(SinglePlanetTest, TheRecordIsSavedWithoutAnyMainRecordAndTheMainRecordIsLeftAlone) {
    Boot();
    Seconds(3.0);
    world.scenes().LoadSceneImmediately("MyPlanet");  // leaving saves what changed
    // 200 plus three seconds at 1. No frame runs after the reload, so the new scene has earned
    // nothing yet.
    EXPECT_EQ(Stored().moneyNum, 203);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::ALL_GAME_DATA));
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::CURRENT_GALAXY_INDEX));
}

TEST_F(SinglePlanetTest, TheMainGameAndItsResetsLeaveThisGamesRecordAlone) {
    const SinglePlanetEntity record = WithGrades({3, 2, 1, 0}, 777);
    GameData::SaveSPData(record);
    const std::string before = PlayerPrefs::GetString(GameData::CURRENT_SINGLE_PLANET_DATA);
    world.scenes().LoadSceneImmediately("MyGame");
    Seconds(3.0);
    GameData::ClearData();
    GameData::ResetAllData();
    world.scenes().LoadSceneImmediately("MyGalaxy");
    Seconds(0.5);
    // Compared as raw text, so even a rewrite with other formatting would fail.
    EXPECT_EQ(PlayerPrefs::GetString(GameData::CURRENT_SINGLE_PLANET_DATA), before);
}

TEST_F(SinglePlanetTest, AMalformedRecordIsKeptAsABackupAndReplaced) {
    PlayerPrefs::SetString(GameData::CURRENT_SINGLE_PLANET_DATA, R"({"moneyNum":"lots")");
    Boot();
    EXPECT_EQ(manager->spEntity, SinglePlanetEntity::Default());
    // The backup keeps the unreadable text unchanged, while the live key already holds the default
    // record.
    EXPECT_EQ(PlayerPrefs::GetString("CURRENT_SINGLE_PLANET_DATA_CORRUPT_BACKUP"), R"({"moneyNum":"lots")");
    EXPECT_EQ(Stored(), SinglePlanetEntity::Default());
}

TEST_F(SinglePlanetTest, ARecordWithFewerGradesThanMaximaGetsTheMissingOnes) {
    PlayerPrefs::SetString(GameData::CURRENT_SINGLE_PLANET_DATA,
                           R"({"moneyNum":500,"grades":[4],"maxGrades":[300,300,300,300]})");
    Boot();
    // The short list is filled with zeros up to the length of the maxima, so the last part has a
    // grade to raise.
    EXPECT_EQ(manager->spEntity.grades, (std::vector<int>{4, 0, 0, 0}));
    // Every part can be bought, the last one too.
    EXPECT_TRUE(manager->Purchase(3));
    EXPECT_EQ(manager->spEntity.grades, (std::vector<int>{4, 0, 0, 1}));
    EXPECT_EQ(manager->spEntity.moneyNum, 500 - 80);
}

TEST_F(SinglePlanetTest, NamingThePlanet) {
    Boot();
    EXPECT_TRUE(manager->RenamePlanet("  Gaia  "));
    EXPECT_EQ(Stored().name, "Gaia");
    EXPECT_EQ(TextAt("Canvas/MainView/NamePlate/PlanetNameText"), "XYZ-123");  // the dialog redraws it
    EXPECT_FALSE(manager->RenamePlanet("   "));
    EXPECT_FALSE(manager->RenamePlanet(""));
    EXPECT_EQ(Stored().name, "Gaia");
    // Twenty-six letters are cut to the first sixteen, not refused.
    EXPECT_TRUE(manager->RenamePlanet("Abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(manager->spEntity.name, "Abcdefghijklmnop");
}

TEST(PlanetNameTest, CountsCutsAndDeletesWholeCharacters) {
    // Counted in characters, not bytes: é takes two bytes in UTF-8.
    EXPECT_EQ(planet_name::CharacterCount("héllo"), 5u);
    EXPECT_EQ(planet_name::Fit("地球地球地球", 4), "地球地球");
    // Control characters such as the newline and the backspace are dropped, not counted.
    EXPECT_EQ(planet_name::Fit("ab\ncd\b", 8), "abcd");
    EXPECT_EQ(planet_name::Fit("abc defg", 4), "abc");  // no blank left at the cut
    std::string typed = "Tèrra";
    planet_name::Type(typed, "\b\b", 16);
    EXPECT_EQ(typed, "Tèr");
    // The backspace is applied first, leaving two characters; the limit of 4 then admits two more
    // and the third is dropped.
    planet_name::Type(typed, "\bあいう", 4);
    EXPECT_EQ(typed, "Tèあい");
}

TEST_F(SinglePlanetTest, TheDeveloperResetStartsThisGameOverAndKeepsTheMainGame) {
    PlayerPrefs::SetString(GameData::ALL_GAME_DATA, "{\"level\":7}");
    const SinglePlanetEntity record = WithGrades({5, 5, 5, 5}, 999);
    Boot(&record);
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/LevelView/LevelText"), "Lv.7");
    hud->TestResetData();
    test_support::StepFrames(world, 2);
    // The reset reloads the scene, so the manager from Boot must not be used any more.
    manager = world.Find("MainContainer")->GetComponent<SPDataManager>();
    EXPECT_EQ(manager->spEntity, SinglePlanetEntity::Default());
    EXPECT_EQ(PlayerPrefs::GetString(GameData::ALL_GAME_DATA), "{\"level\":7}");
    EXPECT_EQ(world.scenes().activeScene(), "MyPlanet");
}

}  // namespace

namespace {

// The way on to the next galaxy shows once the map has opened it, never as a way round building
// this one; from here, with no live record of the galaxy game, the stored one steps with the
// money level.
TEST_F(SinglePlanetTest, TheWayOnShowsOnceTheMapOpensTheNextGalaxyAndStepsTheStoredRecord) {
    Boot();
    EXPECT_FALSE(world.FindIncludingInactive("Canvas/MainView/NextGalaxyBtn")->activeSelf());
    AllPlanetData record;
    // One entry for each body of the first galaxy, with the list length taken from the game data
    // itself.
    for (int i = 0; i < GameData::BodyCountOf(1); ++i) record.planetList1.push_back({i, "Body", 10, true});
    record.atomNum = 5000;
    PlayerPrefs::SetString(GameData::ALL_GAME_DATA, engine::ToJson(record));
    // Booted again because the button was hidden on the first load, before this record existed.
    Boot();
    engine::GameObject* next = world.Find("Canvas/MainView/NextGalaxyBtn");
    ASSERT_NE(next, nullptr);
    engine::LogCapture capture;
    next->GetComponent<NextGalaxyBtn>()->nextBtn->Click();
    EXPECT_TRUE(capture.Contains("SetMoneyNumLevel: 1"));
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 2);
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 1);
    const AllPlanetData stored = GameData::GetAllGameData();
    // One step of the money level divides the atoms by a thousand: 5000 becomes 5. Read before any
    // frame runs, so the values come from the click and not from the next scene.
    EXPECT_EQ(stored.atomNum, 5);
    EXPECT_EQ(stored.atomNumLevel, 1);
    test_support::StepFrames(world, 2);
    EXPECT_EQ(world.scenes().activeScene(), "MyGame");
}

}  // namespace
