/*
 * Runs the economy of the galaxy being played on a copy of the saved record held in memory, which
 * production, taps and purchases change and the saves write back. Awake loads that copy and the
 * partners that draw it, and Start builds the bodies and launches the beat that pays production.
 * Prices and production are first worked out in the galaxy's own unit, then converted to the money
 * level's unit before they meet the balance. Purchases go through a quote, which fixes the number
 * of grades and the price together. The stored record is checked for a reset before production or
 * a closing scene writes over it.
 */
#include "core/game_data_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/clamp_to_int.h"
#include "core/constants.h"
#include "core/grade_purchase.h"
#include "core/game_options.h"
#include "core/haptic_manager.h"
#include "core/record_repair.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"

namespace {

// One below the largest 32-bit int. AddAtom puts the balance here when a sum overflows into the
// negatives.
constexpr int kSaturatedAtoms = 2147483646;

// Sums are made in unsigned arithmetic, where overflow is defined, and come back to signed here
// with the same bits.
std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// Prices are doubled in galaxies 3 and 4.
std::uint32_t GalaxyPriceFactor(int galaxy) { return (galaxy == 3 || galaxy == 4) ? 2u : 1u; }

}  // namespace

void GameDataManager::FindPartners() {
    mainGameController = Port<GalaxyAssembly>::On(&gameObject());
    achievementStore = Port<AchievementStore>::On(&gameObject());
    mainCanvasController = Port<ProductionDisplay>::OnObject(world(), "Canvas");
}

void GameDataManager::Awake() {
    FindPartners();
    // Repair comes before the first read of the record below. The galaxy index must also be set
    // before CurrentPlanetList, which picks the list by it.
    record_repair::RepairRecordKeys();
    galaxyIndex = GameData::GetCurrentGalaxyIndex();
    moneyNumLevel = GameData::GetMoneyNumLevel();
    nowAllPlanetData = GameData::GetAllGameData();
    stats = PlayStats::Load();
    if (auto* list = CurrentPlanetList(); list && list->empty()) {
        // AddNewPlanet works on the stored record, not on the copy in memory, so the record is
        // read again afterwards. Without that the copy would stay empty and the next save would
        // erase the new body.
        GameData::AddNewPlanet(0);
        nowAllPlanetData = GameData::GetAllGameData();
    }
    mainCanvasController->ChangeProductSpeedText(GetAllAtomProduct());
    moneyBonusMulti = 1.0f;
    achievementStore->InitData(AchievementSlot());
}

void GameDataManager::Start() {
    mainGameController->InitGalaxy();
    addAtomCorou = StartCoroutine(AddAtomRoutine());
    if (auto* list = CurrentPlanetList()) mainGameController->InitPlanetModels(*list);
}

engine::Routine GameDataManager::AddAtomRoutine() {
    int times = 0;
    for (;;) {
        // Five waits of 0.2 s make one payment per second, while experience grows on each wait, so
        // by 5 a second.
        co_await engine::WaitForSeconds(0.2);
        ++times;
        AddEX(1);
        if (times > 4) {
            const int credit = CreditPerSecond();
            AddAtom(credit);
            stats.secondsPlayed = SaturatingAdd(stats.secondsPlayed, std::int64_t{1});
            stats.NoteProduction(PlayStats::SingleAtoms(credit, moneyNumLevel));
            mainGameController->RefreshListData();
            // So that a crash loses at most this beat's production; the statistics ride along.
            stats.Store();
            // After a reset the copy in memory still holds the old run, and writing it would bring
            // that run back.
            if (!RecordWasReset()) GameData::WriteProduction(nowAllPlanetData);
            times = 0;
        }
    }
}

// Rounds up, so a fraction of an atom is paid as a whole one: a product of 7 at a multiplier of
// 1.5 gives 10.5 and pays 11.
int GameDataManager::CreditPerSecond() {
    return ClampToInt(std::ceil(static_cast<double>(moneyBonusMulti * static_cast<float>(GetAllAtomProduct()))));
}

GameDataManager::ProductionBreakdown GameDataManager::BreakdownOfProduction() {
    ProductionBreakdown breakdown;
    if (const auto* list = CurrentPlanetList()) {
        for (int i = 0; i < static_cast<int>(list->size()); ++i) {
            // Each body is converted and truncated alone, so the bodies can add up to less than
            // the base. With a divisor of 1000, bodies making 1500 and 700 show 1 and 0, while the
            // base is 2200 / 1000 = 2.
            breakdown.bodies.push_back(ToMoneyLevelUnits(GetProductAtIndex(i), moneyNumLevel, galaxyIndex));
        }
    }
    breakdown.base = GetAllAtomProduct();
    breakdown.total = CreditPerSecond();
    // The boost is worked out again without its satellite share, and what remains of the total
    // goes to the satellites. The three parts therefore add up to the total: base 100, boosted 200
    // and total 260 give 100 + 100 + 60.
    const int boosted =
        IsBoosted() ? ClampToInt(std::ceil(static_cast<double>(BoostMulti * static_cast<float>(breakdown.base))))
                    : breakdown.base;
    breakdown.boost = boosted - breakdown.base;
    breakdown.satellites = breakdown.total - boosted;
    return breakdown;
}

std::vector<PlanetData>* GameDataManager::CurrentPlanetList() { return nowAllPlanetData.PlanetList(galaxyIndex); }

// Points into the list itself, so changes reach the next save. Adding a body can move the entries,
// so the pointer must not be kept across that.
PlanetData* GameDataManager::EntryAt(int index) {
    auto* list = CurrentPlanetList();
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(index)];
}

int GameDataManager::GetGradeAtIndex(int index) {
    const PlanetData* entry = EntryAt(index);
    return entry ? entry->grade : 0;
}

int GameDataManager::GetProductAtIndex(int index) {
    return GameData::GetPlanetProduct(index, GetGradeAtIndex(index), galaxyIndex);
}

int GameDataManager::GetAllAtomProduct() {
    auto* list = CurrentPlanetList();
    return list ? AllAtomProductOf(*list, galaxyIndex, moneyNumLevel) : 0;
}

int GameDataManager::AllAtomProductOf(const std::vector<PlanetData>& list, int galaxy, int moneyLevel) {
    std::uint32_t sum = 0;  // wraps like the 32-bit sum it stands for
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        sum += static_cast<std::uint32_t>(GameData::GetPlanetProduct(i, list[static_cast<size_t>(i)].grade, galaxy));
    }
    // The conversion is done once on the sum, so the small bodies' remainders count together
    // before truncation.
    return ToMoneyLevelUnits(Wrap(sum), moneyLevel, galaxy);
}

// Converts an amount from the unit of galaxy g to that of money level m, at a factor of 1000 per
// step. Level 2 in galaxy 2 gives exponent 3, so 5000 becomes 5. Level 1 in galaxy 3 gives
// exponent -3, so 5 becomes 5000. The two units agree when m is g - 1.
int GameDataManager::ToMoneyLevelUnits(int amount, int m, int g) {
    const std::int64_t exponent = 3 * (static_cast<std::int64_t>(m) - g + 1);
    // Dividing by one changes nothing; in single precision it would round large amounts.
    if (m == 0 || exponent == 0) return amount;
    // Beyond 10^38 a float divisor is zero or infinite; the answer is already 0 or the cap there.
    const float divisor = std::pow(10.0f, static_cast<float>(std::clamp<std::int64_t>(exponent, -38, 38)));
    return ClampToInt(std::trunc(static_cast<float>(amount) / divisor));
}

// Several grades cost the average of the first and last price times their number. For body 1 at
// grade 5 in galaxy 1, ten grades cost (40 + 120) x 10 / 2 = 800. Products wrap at 32 bits, and
// the halving comes after the wrap.
int GameDataManager::PriceOf(int index, int g, int n, int galaxy) {
    const std::uint32_t k = GalaxyPriceFactor(galaxy);
    const auto c = [index](int grade) { return static_cast<std::uint32_t>(GameData::GetUpgradeMoney(index, grade)); };
    switch (n) {
        case 1: return Wrap(k * c(g));
        case 10: return Wrap(k * (c(g) + c(SaturatingAdd(g, 10))) * 10u) >> 1;
        case 100: return Wrap(k * (c(g) + c(SaturatingAdd(g, 100))) * 100u) >> 1;
        default: return Wrap(c(g));
    }
}

// Handles the counts left near the top grade. Body 1 in galaxy 1 ends at grade 2172, so from 2168
// four grades remain and cost (17344 + 17376) x 4 / 2 = 69440.
int GameDataManager::PriceOfGrades(int index, int g, int count, int galaxy) {
    if (count <= 0) return 0;
    if (count == 1 || count == 10 || count == 100) return PriceOf(index, g, count, galaxy);
    // The x10 and xMax rule, k x (c(g) + c(g + count)) x count / 2, over the grades left.
    const std::uint32_t k = GalaxyPriceFactor(galaxy);
    const auto c = [index](int grade) { return static_cast<std::uint32_t>(GameData::GetUpgradeMoney(index, grade)); };
    return Wrap(k * (c(g) + c(g + count)) * static_cast<std::uint32_t>(count)) >> 1;
}

// The same rule in 64 bits, so large counts keep their true price. The search in AffordableGrades
// needs this, because a wrapped price could fall as the count rises.
std::int64_t GameDataManager::ExactPriceOfGrades(int index, int g, int count, int galaxy) {
    if (count <= 0) return 0;
    const std::int64_t k = GalaxyPriceFactor(galaxy);
    const std::int64_t first = GameData::GetUpgradeMoney(index, g);
    if (count == 1) return k * first;
    return k * (first + GameData::GetUpgradeMoney(index, SaturatingAdd(g, count))) * count / 2;
}

bool GameDataManager::BuysAffordable() const {
    return panelIncreaseNum == XMaxGrades && GameOptions::IsXMaxAffordable();
}

// Expects left to be at least 1. The answer is at least 1 even when that grade is too dear, so the
// quote still has a price to show and refuses the purchase by its own balance check.
int GameDataManager::AffordableGrades(int index, int g, int left) const {
    // A price stays a count in the galaxy's unit, and the balance pays it in the money level's.
    const auto affordable = [&](int count) {
        const std::int64_t price = ExactPriceOfGrades(index, g, count, galaxyIndex);
        // The limit is tested before the cast to int, and a price beyond it counts as out of
        // reach.
        return price <= INT_MAX &&
               CheckAtomEnough(ToMoneyLevelUnits(static_cast<int>(price), moneyNumLevel, galaxyIndex));
    };
    // Prices rise with the count, so the largest affordable count is found by halving.
    int low = 1;
    int high = left;
    while (low < high) {
        // Rounding up keeps middle above low, otherwise the loop would never end with two
        // candidates left. With 8 left and 5 affordable it tries 5, 7 and 6, then stops at 5.
        const int middle = low + (high - low + 1) / 2;
        if (affordable(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

int GameDataManager::GradesToBuy(int index) {
    const PlanetData* entry = EntryAt(index);
    if (!entry) return 0;
    // A grade already above the maximum makes this negative, and the clamp below turns it into 0
    // grades.
    const long long left = static_cast<long long>(GameData::GetPlanetGradeMax(index, galaxyIndex)) - entry->grade;
    if (left > 0 && BuysAffordable()) return AffordableGrades(index, entry->grade, static_cast<int>(left));
    return static_cast<int>(std::clamp<long long>(left, 0, panelIncreaseNum));
}

int GameDataManager::GetUpgradeMoneyAtIndex(int index) {
    const int grade = GetGradeAtIndex(index);
    const int count = GradesToBuy(index);
    // The price must follow the same rule as the search that chose the count, or the quote could
    // ask more than was found affordable.
    if (BuysAffordable()) return ClampToInt(static_cast<double>(ExactPriceOfGrades(index, grade, count, galaxyIndex)));
    return PriceOfGrades(index, grade, count, galaxyIndex);
}

GameDataManager::PurchaseQuote GameDataManager::QuotePurchase(int index) {
    PurchaseQuote quote;
    quote.grades = GradesToBuy(index);
    quote.price = ToMoneyLevelUnits(GetUpgradeMoneyAtIndex(index), moneyNumLevel, galaxyIndex);
    // At the top grade the price is 0, which a balance could cover, so the grade count has to be
    // tested as well.
    quote.allowed = quote.grades > 0 && !mainGameController->IsBodyWaitingLoad(index) && CheckAtomEnough(quote.price);
    return quote;
}

bool GameDataManager::Purchase(int index) {
    if (!BuyGrades(*this, index)) return false;
    // The strength follows the chosen purchase size, not the number of grades really bought.
    HapticManager::Vibrate(HapticManager::ImpactOfPurchase(panelIncreaseNum));
    return true;
}

// Half a second's production without the multiplier, truncated but at least 1, then tripled under
// a boost. A product of 7 pays 3, or 9 when boosted.
int GameDataManager::TapAmount() {
    const int half = std::max(1, ClampToInt(std::trunc(0.5 * static_cast<double>(GetAllAtomProduct()))));
    return IsBoosted() ? ClampToInt(3.0 * half) : half;
}

int GameDataManager::PayTap(bool byPlayer) {
    const int amount = TapAmount();
    std::int64_t& count = byPlayer ? stats.taps : stats.autoTaps;
    count = SaturatingAdd(count, std::int64_t{1});
    AddAtom(amount);
    return amount;
}

void GameDataManager::CountWatchedVideo(engine::World& world) {
    if (auto* manager = world.FindObjectOfType<GameDataManager>()) {
        // A live manager holds its own statistics and stores them each second, which would
        // overwrite a count written straight to the store. Only without one is the stored copy
        // changed and saved here.
        manager->stats.videosWatched = SaturatingAdd(manager->stats.videosWatched, std::int64_t{1});
        return;
    }
    PlayStats stored = PlayStats::Load();
    stored.videosWatched = SaturatingAdd(stored.videosWatched, std::int64_t{1});
    stored.Store();
    engine::PlayerPrefs::Save();
}

void GameDataManager::BeginBoost(int obtainedSatellites) {
    moneyBonusMulti = BoostMulti + BoostPerSatellite * static_cast<float>(obtainedSatellites);
    mainCanvasController->ChangeProductSpeedText(GetAllAtomProduct());
}

void GameDataManager::EndBoost() {
    moneyBonusMulti = 1.0f;
    mainCanvasController->ChangeProductSpeedText(GetAllAtomProduct());
}

void GameDataManager::ChangeAtoms(int count) {
    nowAllPlanetData.atomNum = count;
    mainCanvasController->ChangeAtomText(nowAllPlanetData.atomNum);
}

void GameDataManager::AddAtom(int add) {
    const std::int32_t before = nowAllPlanetData.atomNum;
    const std::int32_t sum = Wrap(static_cast<std::uint32_t>(before) + static_cast<std::uint32_t>(add));
    // A negative sum is taken as overflow: 2147483000 + 1000 wraps below zero and becomes the cap.
    const std::int32_t after = sum < 0 ? kSaturatedAtoms : sum;
    // What the balance really gained is what was earned (nothing at the cap).
    if (after > before) {
        stats.EarnAtoms(galaxyIndex, PlayStats::SingleAtoms(static_cast<std::int64_t>(after) - before, moneyNumLevel));
    }
    ChangeAtoms(after);
}

// The balance is not checked here, so the caller must have made sure that it covers the count.
void GameDataManager::ReduceAtomCount(int count) {
    ChangeAtoms(Wrap(static_cast<std::uint32_t>(nowAllPlanetData.atomNum) - static_cast<std::uint32_t>(count)));
}

void GameDataManager::AddEX(int add) {
    const int need = GameData::GetUpgradeLevelEx(nowAllPlanetData.level);
    // Experience stops one step short of the goal. Level 1 needs 252, so 251 stays as it is and
    // each further beat reports the level-up as ready, until UpgradeLevel sets experience back to
    // 0.
    if (SaturatingAdd(nowAllPlanetData.ex, add) < need) {
        nowAllPlanetData.ex = SaturatingAdd(nowAllPlanetData.ex, add);
        if (mainCanvasController) {
            mainCanvasController->SetLevelProgress(static_cast<float>(nowAllPlanetData.ex) / static_cast<float>(need));
        }
        return;
    }
    if (mainCanvasController) mainCanvasController->ShowLevelUpReady();
}

void GameDataManager::UpgradeLevel() {
    if (nowAllPlanetData.level + 1 >= GameData::LevelMax) {
        engine::Log::Info("升级失败，已经最大等级");
        return;
    }
    nowAllPlanetData.level += 1;
    nowAllPlanetData.ex = 0;
}

// Adds grades by the chosen purchase size without taking any atoms.
bool GameDataManager::UpdatePlanetGradeAt(int index) { return AddGradesAt(index, panelIncreaseNum); }

bool GameDataManager::RaiseBoughtGrades(int index, const PurchaseQuote& quote) {
    // Counted before the grades are saved, so the save holds it.
    const std::int64_t before = stats.purchases;
    stats.purchases = SaturatingAdd(before, std::int64_t{1});
    if (AddGradesAt(index, quote.grades)) return true;
    // Restores the old value instead of subtracting one, which would be wrong if the count had
    // been at its limit and not moved.
    stats.purchases = before;
    return false;
}

// The atoms go back as they were taken: not counted as earned.
void GameDataManager::RefundPurchase(const PurchaseQuote& quote) {
    ChangeAtoms(Wrap(static_cast<std::uint32_t>(nowAllPlanetData.atomNum) + static_cast<std::uint32_t>(quote.price)));
}

// Returns false with the grade unchanged when the body is missing, at its top grade or waiting for
// its model. Otherwise the grades are added up to the maximum, drawn and saved at once.
bool GameDataManager::AddGradesAt(int index, int increase) {
    auto* list = CurrentPlanetList();
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return false;
    PlanetData& entry = (*list)[static_cast<size_t>(index)];
    const int max = GameData::GetPlanetGradeMax(index);
    if (entry.grade == max) {
        entry.isMaxGrade = true;
        return false;
    }
    if (mainGameController && mainGameController->IsBodyWaitingLoad(index)) return false;
    if (SaturatingAdd(entry.grade, increase) < max) {
        entry.grade += increase;
    } else {
        entry.isMaxGrade = true;
        // Must be computed before the grade is set to the maximum, or it would be 0. From 2165
        // with a maximum of 2172, a request for 10 becomes 7, and only 7 pieces are drawn.
        increase = max - entry.grade;
        entry.grade = max;
    }
    if (mainGameController) mainGameController->AddPieceAtIndex(index, increase);
    HapticManager::Vibrate(HapticManager::ImpactOfPurchase(increase));
    SaveDataOnce();
    return true;
}

void GameDataManager::AddNewPlanetData(int _index) {
    const int last = GameData::BodyCountOf(galaxyIndex) - 1;
    auto* list = CurrentPlanetList();
    // A body already in the list is ignored. Entries are found by position, so bodies have to be
    // added in order: with three in the list, the next index is 3.
    if (!list || _index < 0 || _index > last || static_cast<int>(list->size()) >= _index + 1) return;
    list->push_back(PlanetData{_index, std::string(GameData::PLANETS_NAME.at(static_cast<size_t>(_index))), 1, false});
    engine::Log::Info("nowAllPlanetData  Count:  " + std::to_string(list->size()));
    mainGameController->AddNewPlane(_index);
}

// The statistics are written first, so the record's save carries both to disk at once.
void GameDataManager::SaveDataOnce() {
    stats.Store();
    GameData::SaveDataWhenLeave(nowAllPlanetData);
}

// An emptied record means a reset just happened; saving now would undo it.
bool GameDataManager::RecordWasReset() { return engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA).empty(); }

// The statistics outlive a reset, so they are saved either way.
void GameDataManager::SaveUnlessReset() {
    if (!RecordWasReset()) {
        SaveDataOnce();
        return;
    }
    stats.Store();
    // The record's save would normally carry the statistics to disk. It is skipped here, so they
    // need a save of their own.
    engine::PlayerPrefs::Save();
}

void GameDataManager::OnDisable() {
    SaveUnlessReset();
    achievementStore->SaveAchData(AchievementSlot());
}

void GameDataManager::OnApplicationQuit() {
    SaveUnlessReset();
    achievementStore->SaveAchData(AchievementSlot());
}

void GameDataManager::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without another call, so progress goes to disk now.
    if (paused) SaveDataOnce();
    achievementStore->SaveAchData(AchievementSlot());
}
