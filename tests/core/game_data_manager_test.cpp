#include "core/game_data_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/game_options.h"
#include "core/play_stats.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "tests/support/display_log.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"
#include "tests/support/haptics_log.h"

namespace {

using engine::PlayerPrefs;

// Stands in for the scene assembly: remembers the pieces and bodies it was asked for.
class AssemblyLog : public engine::Component, public GalaxyAssembly {
public:
    std::vector<std::pair<int, int>> added;  // (body, pieces)
    std::vector<int> shown;
    bool waiting = false;
    void AddPieceAtIndex(int index, int pieces) override { added.emplace_back(index, pieces); }
    void AddNewPlane(int index) override { shown.push_back(index); }
    bool IsBodyWaitingLoad(int /*index*/) const override { return waiting; }
};

// Counts what is read from the store, to show what the beat leaves alone.
class CountingPrefs : public engine::MemoryPrefs {
public:
    std::optional<engine::PrefValue> Get(std::string_view key) const override {
        ++reads;
        return MemoryPrefs::Get(key);
    }
    mutable int reads = 0;
};

// The production on "MainContainer" beside its assembly, and a HUD on "Canvas", in one scene.
class GameDataManagerTest : public ::testing::Test {
protected:
    void Boot() {
        world.InstantiateWith([this](engine::World& w) -> engine::GameObject& {
            display = w.CreateObject("Canvas").AddComponent<DisplayLog>();
            engine::GameObject& container = w.CreateObject("MainContainer");
            manager = container.AddComponent<GameDataManager>();
            assembly = container.AddComponent<AssemblyLog>();
            return container;
        });
        test_support::StepFrames(world, 1);
    }
    // The record as the store holds it.
    static AllPlanetData Stored() { return GameData::GetAllGameData(); }
    PlanetData& Sun() { return manager->nowAllPlanetData.planetList1[0]; }
    void Seconds(double seconds) { test_support::StepSeconds(world, seconds); }

    FreshStore store;
    engine::World world;
    HapticsLog hapticsLog;
    std::vector<engine::HapticKind>& haptics = hapticsLog.kinds;
    DisplayLog* display = nullptr;
    GameDataManager* manager = nullptr;
    AssemblyLog* assembly = nullptr;
};

TEST_F(GameDataManagerTest, AddAtomSaturatesJustBelowTheLargestCount) {
    Boot();
    manager->nowAllPlanetData.atomNum = 2147483000;
    manager->AddAtom(1000);
    EXPECT_EQ(manager->nowAllPlanetData.atomNum, 2147483646);
    EXPECT_EQ(display->atoms, 2147483646);
}

TEST_F(GameDataManagerTest, PricesInWrappingThirtyTwoBitArithmetic) {
    EXPECT_EQ(GameDataManager::PriceOf(0, 1, 10, 1), 60);  // (1 + 11) * 10 / 2
    EXPECT_EQ(GameDataManager::PriceOf(0, 1, 1, 3), 2);    // galaxies 3 and 4 double
    EXPECT_EQ(GameDataManager::PriceOf(0, 609, 1, 1), 609);
    EXPECT_EQ(GameDataManager::PriceOf(0, 610, 1, 1), 1220);
    // A product past 2^31 wraps, then halves by an arithmetic shift.
    const std::uint32_t product = 2u * (144u * 55505u + 144u * 55605u) * 100u;
    EXPECT_EQ(GameDataManager::PriceOf(8, 55505, 100, 3), static_cast<std::int32_t>(product) >> 1);
    EXPECT_LT(GameDataManager::PriceOf(8, 55505, 100, 3), 0);
}

TEST_F(GameDataManagerTest, XMaxStopsAtTheMaximumAndABodyAtItsMaximumIsRefused) {
    Boot();
    Sun().grade = 2088 - 30;
    manager->SetPanelAddNum(100);
    ASSERT_TRUE(manager->UpdatePlanetGradeAt(0));
    EXPECT_EQ(Sun().grade, 2088);
    EXPECT_TRUE(Sun().isMaxGrade);
    // The body was asked for exactly the 30 grades that were left.
    EXPECT_EQ(assembly->added, (std::vector<std::pair<int, int>>{{0, 30}}));
    EXPECT_FALSE(manager->UpdatePlanetGradeAt(0));
}

TEST_F(GameDataManagerTest, APurchaseIsRefusedWhileTheBodyWaitsForItsModel) {
    Boot();
    assembly->waiting = true;
    const std::string before = PlayerPrefs::GetString(GameData::ALL_GAME_DATA);
    EXPECT_FALSE(manager->UpdatePlanetGradeAt(0));
    EXPECT_EQ(Sun().grade, 1);
    EXPECT_EQ(PlayerPrefs::GetString(GameData::ALL_GAME_DATA), before);
}

TEST_F(GameDataManagerTest, MoneyLevelTwoInGalaxyOneDividesProductionByAMillion) {
    GameData::SetMoneyNumLevel(2);
    Boot();
    Sun().grade = 999999;
    EXPECT_EQ(manager->GetAllAtomProduct(), 0);
    Sun().grade = 2500000;
    EXPECT_EQ(manager->GetAllAtomProduct(), 2);
}

TEST_F(GameDataManagerTest, UnlockingAddsTheNextBodyOnlyOnce) {
    Boot();
    manager->AddNewPlanetData(1);
    manager->AddNewPlanetData(1);
    manager->AddNewPlanetData(9);  // galaxy 1 has bodies 0 to 8 only
    EXPECT_EQ(manager->nowAllPlanetData.planetList1.size(), 2u);
    EXPECT_EQ(assembly->shown, std::vector<int>{1});
}

TEST_F(GameDataManagerTest, LeavingAfterAResetKeepsTheReset) {
    Boot();
    Seconds(2.0);
    GameData::ResetAllData();
    world.Destroy(&manager->gameObject());
    test_support::StepFrames(world, 1);
    EXPECT_EQ(PlayerPrefs::GetString(GameData::ALL_GAME_DATA), "");
    // Without a reset, leaving saves the live record.
    Boot();
    Seconds(2.0);
    world.Destroy(&manager->gameObject());
    test_support::StepFrames(world, 1);
    EXPECT_NE(PlayerPrefs::GetString(GameData::ALL_GAME_DATA).find("\"atomNum\":10"), std::string::npos);
}

// A tap is worth half the production per second (at least 1), three times that while a boost
// runs, and a tripled tap of a huge production stops at the largest count.
struct TapCase {
    int sunGrade;  // the Sun alone produces one atom a second per grade
    bool boosted;
    int amount;
};

class TapAmountTest : public GameDataManagerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapAmountTest, ATapPaysHalfTheProduction) {
    Boot();
    Sun().grade = GetParam().sunGrade;
    if (GetParam().boosted) manager->BeginBoost(0);
    EXPECT_EQ(manager->TapAmount(), GetParam().amount);
}

INSTANTIATE_TEST_SUITE_P(Productions, TapAmountTest,
                         ::testing::Values(TapCase{0, false, 1}, TapCase{1, false, 1}, TapCase{1, true, 3},
                                           TapCase{9, false, 4}, TapCase{20, true, 30},
                                           TapCase{INT_MAX, false, 1073741823}, TapCase{INT_MAX, true, INT_MAX}));

// A purchase the maximum cuts short is priced for the grades it really adds, and the price the
// row shows is the price paid. The Sun's maximum is 2088; from grade 610 each grade costs twice
// its number.
struct BoundaryCase {
    int size;
    int grade;
    int grades;  // what the purchase adds
    int price;
};

class PurchaseBoundaryTest : public GameDataManagerTest, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(PurchaseBoundaryTest, PaysForTheGradesItAdds) {
    Boot();
    const BoundaryCase& c = GetParam();
    manager->nowAllPlanetData.atomNum = 1000000;
    Sun().grade = c.grade;
    manager->SetPanelAddNum(c.size);
    const GameDataManager::PurchaseQuote quote = manager->QuotePurchase(0);
    EXPECT_EQ(quote.grades, c.grades);
    EXPECT_EQ(quote.price, c.price);
    EXPECT_EQ(manager->GetUpgradeMoneyAtIndex(0), c.price);  // money level 0: the row shows it as is
    ASSERT_TRUE(manager->Purchase(0));
    EXPECT_EQ(Sun().grade, c.grade + c.grades);
    EXPECT_EQ(manager->nowAllPlanetData.atomNum, 1000000 - c.price);
    EXPECT_EQ(assembly->added, (std::vector<std::pair<int, int>>{{0, c.grades}}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PurchaseBoundaryTest,
    ::testing::Values(BoundaryCase{1, 2087, 1, 2 * 2087},                              // x1, the last grade
                      BoundaryCase{10, 2087, 1, 2 * 2087},                             // x10, one grade left
                      BoundaryCase{10, 2083, 5, (2 * 2083 + 2 * 2088) * 5 / 2},        // x10, five left
                      BoundaryCase{10, 2078, 10, (2 * 2078 + 2 * 2088) * 10 / 2},      // x10, exactly ten left
                      BoundaryCase{100, 2087, 1, 2 * 2087},                            // xMax, one grade left
                      BoundaryCase{100, 2058, 30, (2 * 2058 + 2 * 2088) * 30 / 2},     // xMax, thirty left
                      BoundaryCase{100, 1988, 100, (2 * 1988 + 2 * 2088) * 100 / 2}));  // xMax, exactly 100 left

TEST_F(GameDataManagerTest, AtTheMaximumNothingIsQuotedAndNothingChanges) {
    Boot();
    Sun().grade = 2088;
    Sun().isMaxGrade = true;
    for (int size : {1, 10, 100}) {
        manager->SetPanelAddNum(size);
        EXPECT_EQ(manager->QuotePurchase(0).grades, 0) << size;
        EXPECT_EQ(manager->GetUpgradeMoneyAtIndex(0), 0) << size;
        EXPECT_FALSE(manager->Purchase(0)) << size;
    }
    EXPECT_EQ(manager->nowAllPlanetData.atomNum, 100);
    EXPECT_TRUE(assembly->added.empty());
}

TEST_F(GameDataManagerTest, ARefusedPurchaseChangesNothing) {
    Boot();
    manager->SetPanelAddNum(10);  // ten grades of the Sun from grade 1 cost 60
    manager->nowAllPlanetData.atomNum = 59;
    const std::string stored = PlayerPrefs::GetString(GameData::ALL_GAME_DATA);
    EXPECT_FALSE(manager->QuotePurchase(0).allowed);
    EXPECT_FALSE(manager->Purchase(0));
    manager->nowAllPlanetData.atomNum = 60;
    assembly->waiting = true;
    EXPECT_FALSE(manager->Purchase(0));
    EXPECT_EQ(manager->nowAllPlanetData.atomNum, 60);
    EXPECT_EQ(Sun().grade, 1);
    EXPECT_EQ(PlayerPrefs::GetString(GameData::ALL_GAME_DATA), stored);
    EXPECT_TRUE(assembly->added.empty());
    EXPECT_TRUE(haptics.empty());
}

TEST_F(GameDataManagerTest, APurchaseSavesTheRecordWithItsPaymentAndTicksBySize) {
    Boot();
    manager->SetPanelAddNum(10);
    haptics.clear();
    ASSERT_TRUE(manager->Purchase(0));
    const AllPlanetData stored = Stored();
    EXPECT_EQ(stored.planetList1[0].grade, 11);
    EXPECT_EQ(stored.atomNum, 100 - 60);
    EXPECT_EQ(display->atoms, 40);
    // The grade change's tick for the ten grades it took, then the size's.
    EXPECT_EQ(haptics, (std::vector<engine::HapticKind>{engine::HapticKind::Medium, engine::HapticKind::Medium}));
}

TEST_F(GameDataManagerTest, TheBeatReadsOnlyTheResetCheckOfItsSave) {
    auto counting = std::make_shared<CountingPrefs>();
    PlayerPrefs::SetBackend(counting);
    GameData::SetMoneyNumLevel(0);
    Boot();
    manager->nowAllPlanetData.planetList1.resize(9, PlanetData{0, "Planet", 500, false});
    counting->reads = 0;
    Seconds(10.0);
    EXPECT_EQ(manager->nowAllPlanetData.ex, 50);
    // Production reads only memory; the one read a second is the beat's save making sure no
    // reset has just emptied the stored record.
    EXPECT_LE(counting->reads, 10);
}

// xMax buying what the balance pays for: the Sun from grade 1 costs (1 + (1 + n)) x n / 2 for
// n grades, one grade 1; near its maximum of 2088 each grade costs 2 x grade.
struct AffordableCase {
    const char* what;
    int grade;
    int balance;
    int grades;  // what the quote offers
    int price;
    bool allowed;
};

class XMaxAffordableTest : public GameDataManagerTest, public ::testing::WithParamInterface<AffordableCase> {};

TEST_P(XMaxAffordableTest, BuysAsManyGradesAsTheBalancePaysForUpToTheMaximum) {
    const AffordableCase& c = GetParam();
    GameOptions::SetXMaxAffordable(true);
    Boot();
    Sun().grade = c.grade;
    manager->nowAllPlanetData.atomNum = c.balance;
    manager->SetPanelAddNum(GameDataManager::XMaxGrades);
    const GameDataManager::PurchaseQuote quote = manager->QuotePurchase(0);
    EXPECT_EQ(quote.grades, c.grades) << c.what;
    EXPECT_EQ(quote.price, c.price) << c.what;
    EXPECT_EQ(manager->GetUpgradeMoneyAtIndex(0), c.price) << c.what;
    ASSERT_EQ(quote.allowed, c.allowed) << c.what;
    EXPECT_EQ(manager->Purchase(0), c.allowed) << c.what;
    const int bought = c.allowed ? c.grades : 0;
    EXPECT_EQ(Sun().grade, c.grade + bought) << c.what;
    EXPECT_EQ(manager->nowAllPlanetData.atomNum, c.balance - (c.allowed ? c.price : 0)) << c.what;
    if (c.allowed) {
        EXPECT_EQ(Sun().isMaxGrade, c.grade + bought == 2088) << c.what;
        EXPECT_EQ(assembly->added, (std::vector<std::pair<int, int>>{{0, c.grades}})) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, XMaxAffordableTest,
    ::testing::Values(AffordableCase{"nothing to spend: the next grade's price", 1, 0, 1, 1, false},
                      AffordableCase{"exactly one grade", 1, 1, 1, 1, true},
                      AffordableCase{"one short of two grades", 1, 3, 1, 1, true},
                      AffordableCase{"exactly two grades", 1, 4, 2, 4, true},
                      AffordableCase{"one short of ten grades", 1, 59, 9, 49, true},
                      AffordableCase{"exactly ten grades", 1, 60, 10, 60, true},
                      AffordableCase{"more than a hundred grades", 1, 5300, 101, 5201, true},
                      AffordableCase{"rich: every grade left, thirty", 2058, 1000000, 30, (2 * 2058 + 2 * 2088) * 30 / 2,
                                     true},
                      AffordableCase{"exactly the grades left", 2058, (2 * 2058 + 2 * 2088) * 30 / 2, 30,
                                     (2 * 2058 + 2 * 2088) * 30 / 2, true},
                      AffordableCase{"one short of the grades left", 2058, (2 * 2058 + 2 * 2088) * 30 / 2 - 1, 29,
                                     (2 * 2058 + 2 * 2087) * 29 / 2, true},
                      AffordableCase{"the last grade", 2087, 1000000, 1, 2 * 2087, true},
                      AffordableCase{"at the maximum nothing is offered", 2088, 1000000, 0, 0, false}));

TEST_F(GameDataManagerTest, XMaxBuysWhatIsAffordableOnlyWithTheChoiceAndOnlyForXMax) {
    Boot();
    manager->nowAllPlanetData.atomNum = 59;
    manager->SetPanelAddNum(GameDataManager::XMaxGrades);
    EXPECT_EQ(manager->QuotePurchase(0).grades, 100);  // the standard xMax: a hundred, not affordable
    EXPECT_FALSE(manager->QuotePurchase(0).allowed);
    GameOptions::SetXMaxAffordable(true);
    EXPECT_EQ(manager->QuotePurchase(0).grades, 9);
    manager->SetPanelAddNum(10);
    EXPECT_EQ(manager->QuotePurchase(0).grades, 10);  // x10 stays ten
    EXPECT_FALSE(manager->QuotePurchase(0).allowed);
}

// In a galaxy the money level has passed, prices are paid in the larger unit: with one unit of
// 1000 atoms the Sun's first 62 grades (1984 atoms) cost trunc(1.984) = 1; 63 would cost 2.
TEST_F(GameDataManagerTest, XMaxAffordableCountsTheBalanceInTheMoneyLevelsUnit) {
    GameOptions::SetXMaxAffordable(true);
    Boot();
    manager->moneyNumLevel = 1;
    manager->nowAllPlanetData.atomNum = 1;
    manager->SetPanelAddNum(GameDataManager::XMaxGrades);
    const GameDataManager::PurchaseQuote quote = manager->QuotePurchase(0);
    EXPECT_EQ(quote.grades, 62);
    EXPECT_EQ(quote.price, 1);
    EXPECT_EQ(manager->GetUpgradeMoneyAtIndex(0), 1984);  // the row's price, in the galaxy's unit
}

// ---- statistics ---------------------------------------------------------------------------

TEST_F(GameDataManagerTest, StatisticsCountTheSecondsTheEarningsAndTheBestProduction) {
    Boot();
    Sun().grade = 10;  // ten atoms a second
    Seconds(3.05);
    EXPECT_EQ(manager->stats.secondsPlayed, 3);
    EXPECT_DOUBLE_EQ(manager->stats.AtomsEarnedIn(1), 30.0);
    EXPECT_DOUBLE_EQ(manager->stats.bestProduction, 10.0);
    manager->BeginBoost(0);
    Seconds(1.0);
    EXPECT_DOUBLE_EQ(manager->stats.bestProduction, 30.0);
    manager->EndBoost();
    Seconds(1.0);
    EXPECT_DOUBLE_EQ(manager->stats.bestProduction, 30.0);  // the best stays
    EXPECT_DOUBLE_EQ(manager->stats.TotalAtomsEarned(), 30.0 + 30.0 + 10.0);
    // Spending is not earning; at the cap nothing more is earned.
    manager->ReduceAtomCount(50);
    manager->nowAllPlanetData.atomNum = 2147483646;
    manager->AddAtom(1000);
    EXPECT_DOUBLE_EQ(manager->stats.TotalAtomsEarned(), 70.0);
}

TEST_F(GameDataManagerTest, StatisticsCountEarningsAsSingleAtomsOfTheMoneyLevel) {
    Boot();
    manager->moneyNumLevel = 2;  // a count of one is a million atoms
    manager->AddAtom(3);
    EXPECT_DOUBLE_EQ(manager->stats.AtomsEarnedIn(1), 3e6);
}

TEST_F(GameDataManagerTest, StatisticsCountTapsAndPurchasesAndAreSavedWithTheRecord) {
    Boot();
    EXPECT_EQ(manager->PayTap(true), 1);
    manager->PayTap(true);
    manager->PayTap(false);
    EXPECT_EQ(manager->stats.taps, 2);
    EXPECT_EQ(manager->stats.autoTaps, 1);
    manager->nowAllPlanetData.atomNum = 0;
    EXPECT_FALSE(manager->Purchase(0));  // a refused purchase is not counted
    manager->nowAllPlanetData.atomNum = 100;
    ASSERT_TRUE(manager->Purchase(0));
    // The purchase's save holds the statistics of the same moment.
    const PlayStats stored = PlayStats::Load();
    EXPECT_EQ(stored.purchases, 1);
    EXPECT_EQ(stored.taps, 2);
    EXPECT_EQ(stored.autoTaps, 1);
    EXPECT_DOUBLE_EQ(stored.AtomsEarnedIn(1), 3.0);
    EXPECT_EQ(stored, manager->stats);
}

TEST_F(GameDataManagerTest, TheBeatCommitsTheStatisticsWithTheRecord) {
    Boot();
    manager->PayTap(true);
    Seconds(1.05);
    EXPECT_EQ(Stored().atomNum, manager->nowAllPlanetData.atomNum);
    EXPECT_EQ(PlayStats::Load(), manager->stats);
    EXPECT_EQ(PlayStats::Load().secondsPlayed, 1);
}

TEST_F(GameDataManagerTest, AVideoCountsInTheLiveStatisticsWhileAGalaxyIsPlayed) {
    Boot();
    GameDataManager::CountWatchedVideo(world);
    EXPECT_EQ(manager->stats.videosWatched, 1);
    EXPECT_EQ(PlayStats::Load().videosWatched, 0);  // until the next save
    manager->SaveDataOnce();
    EXPECT_EQ(PlayStats::Load().videosWatched, 1);
}

TEST_F(GameDataManagerTest, StatisticsOutliveAResetOfTheRecord) {
    Boot();
    manager->PayTap(true);
    GameData::ClearData();
    world.Destroy(&manager->gameObject());
    test_support::StepFrames(world, 1);
    EXPECT_EQ(PlayerPrefs::GetString(GameData::ALL_GAME_DATA), "");
    EXPECT_EQ(PlayStats::Load().taps, 1);
}

}  // namespace
