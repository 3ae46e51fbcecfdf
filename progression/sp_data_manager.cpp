/*
 * Keeps the planet's record in memory and turns its grades into atoms. Awake loads the record,
 * then a routine pays the production about once a second, while taps and purchases change the same
 * balance in between. AddAtom and ReduceAtomCount change that balance, mark the record as changed
 * and update the HUD. Raised grades and a new name are saved at once; a balance still marked is
 * saved on disable, quit or pause.
 */
#include "progression/sp_data_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/clamp_to_int.h"
#include "core/game_data.h"
#include "core/grade_purchase.h"
#include "core/haptic_manager.h"
#include "core/play_stats.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "progression/planet_name.h"

namespace {

// The balance AddAtom falls back to when a sum wraps negative: 2147483640 + 10 would wrap, so
// 2147483646 is kept.
constexpr int kSaturatedAtoms = 2147483646;
constexpr std::int64_t kPricePerGrade = 20;

std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }

}  // namespace

void SPDataManager::Awake() {
    mainCanvasController = Port<ProductionDisplay>::OnObject(world(), "Canvas");
    if (!mainGameController) mainGameController = Port<GalaxyAssembly>::On(&gameObject());
    spEntity = GameData::GetSinglePlanetData();
    mainCanvasController->ChangeProductSpeedText(GetAllAtomProduct());
    moneyBonusMulti = 1.0f;
}

void SPDataManager::Start() { addAtomCorou = StartCoroutine(AddAtomRoutine()); }

engine::Routine SPDataManager::AddAtomRoutine() {
    int times = 0;
    for (;;) {
        co_await engine::WaitForSeconds(0.2);
        if (++times < 5) continue;
        // The boost is applied here and not in GetAllAtomProduct, so the production figure stays
        // unboosted and TapAmount has to triple on its own.
        AddAtom(static_cast<double>(moneyBonusMulti * static_cast<float>(GetAllAtomProduct())));
        if (mainGameController) mainGameController->RefreshListData();
        // So that a crash loses at most this second.
        GameData::WriteSPProduction(spEntity);
        // The record was just written, so the mark AddAtom set is cleared and a pause or quit
        // needs no second save.
        changed_ = false;
        times = 0;
    }
}

int SPDataManager::GetAllAtomProduct() const {
    std::uint32_t sum = 1;  // wraps like the 32-bit sum it stands for
    // Grades 3, 0, 2 and 1 give 1 + 3 + 0 + 6 + 4 = 14; with every grade at 0 the planet still
    // makes 1.
    for (size_t i = 0; i < spEntity.grades.size(); ++i) {
        sum += static_cast<std::uint32_t>(i + 1) * static_cast<std::uint32_t>(spEntity.grades[i]);
    }
    return Wrap(sum);
}

void SPDataManager::AddAtom(double add) {
    const auto rounded = static_cast<std::uint32_t>(ClampToInt(std::ceil(add)));
    const std::int32_t sum = Wrap(static_cast<std::uint32_t>(spEntity.moneyNum) + rounded);
    spEntity.moneyNum = sum < 0 ? kSaturatedAtoms : sum;
    ChangeRecord();
    mainCanvasController->ChangeAtomText(spEntity.moneyNum);
}

void SPDataManager::ReduceAtomCount(int count) {
    spEntity.moneyNum = Wrap(static_cast<std::uint32_t>(spEntity.moneyNum) - static_cast<std::uint32_t>(count));
    ChangeRecord();
    mainCanvasController->ChangeAtomText(spEntity.moneyNum);
}

int SPDataManager::GetGradeAtIndex(int index) const {
    return index >= 0 && index < PartCount() ? spEntity.grades[static_cast<size_t>(index)] : 0;
}

int SPDataManager::GetMaxGradeAtIndex(int index) const {
    return index >= 0 && index < static_cast<int>(spEntity.maxGrades.size()) ? spEntity.maxGrades[static_cast<size_t>(index)]
                                                                              : 0;
}

int SPDataManager::PanelIncreaseNum() const {
    return mainGameController ? mainGameController->GetPanelIncreaseNum() : 1;
}

bool SPDataManager::UpdatePlanetGradeAt(int index) {
    if (index < 0 || index >= PartCount()) return false;
    int& grade = spEntity.grades[static_cast<size_t>(index)];
    const int max = GetMaxGradeAtIndex(index);
    if (grade >= max) return false;
    // Cuts the chosen size at the maximum: from grade 95 of 100, a size of 10 raises 5. The 64-bit
    // difference cannot overflow.
    const int step = static_cast<int>(std::min<std::int64_t>(PanelIncreaseNum(), static_cast<std::int64_t>(max) - grade));
    grade += step;
    // Called once the grade is raised, because the controller reads the production and grades back
    // from this record.
    if (mainGameController) mainGameController->AddPieceAtIndex(index, step);
    HapticManager::Vibrate(HapticManager::ImpactOfPurchase(step));
    SaveDataOnce();
    return true;
}

int SPDataManager::PayTap(bool byPlayer) {
    const int amount = TapAmount();
    // The statistics are the galaxy game's live copy while it plays; here the stored one is
    // counted, and the store's next commit carries it.
    PlayStats stats = PlayStats::Load();
    // A reference into the local copy, so the count must be raised before Store.
    std::int64_t& count = byPlayer ? stats.taps : stats.autoTaps;
    count = SaturatingAdd(count, std::int64_t{1});
    stats.Store();
    AddAtom(amount);
    return amount;
}

void SPDataManager::SaveDataOnce() {
    GameData::SaveSPData(spEntity);
    changed_ = false;
}

void SPDataManager::SaveIfChanged() {
    if (changed_) SaveDataOnce();
}

int SPDataManager::TapAmount() const {
    // Halves, drops the fraction, and only then triples: a production of 7 gives 3, boosted 9; a
    // production of 1 gives the minimum 1, boosted 3.
    const int half = std::max(1, ClampToInt(std::trunc(0.5 * static_cast<double>(GetAllAtomProduct()))));
    return IsBoosted() ? ClampToInt(3.0 * half) : half;
}

void SPDataManager::BeginBoost() {
    moneyBonusMulti = BoostMulti;
    mainCanvasController->ChangeProductSpeedText(GetAllAtomProduct());
}

void SPDataManager::EndBoost() {
    moneyBonusMulti = 1.0f;
    mainCanvasController->ChangeProductSpeedText(GetAllAtomProduct());
}

int SPDataManager::GradesToBuy(int index) const {
    const std::int64_t left = static_cast<std::int64_t>(GetMaxGradeAtIndex(index)) - GetGradeAtIndex(index);
    // A grade at or above its maximum leaves 0 to buy. The clamp needs a purchase size that isn't
    // negative.
    return index < 0 || index >= PartCount() ? 0 : static_cast<int>(std::clamp<std::int64_t>(left, 0, PanelIncreaseNum()));
}

int SPDataManager::PriceOf(int index, int grade, int count) {
    if (count <= 0) return 0;
    // The sum of (g + 1) over the grades bought, g from `grade` to grade + count - 1.
    const std::int64_t first = static_cast<std::int64_t>(grade) + 1;
    // For part 1 from grade 4, 3 grades sum to 5 + 6 + 7 = (10 + 3 - 1) x 3 / 2 = 18, and 40 x 18
    // makes 720. The product before halving is always even, so nothing is lost.
    const std::int64_t sum = (2 * first + count - 1) * count / 2;
    return ClampToInt(static_cast<double>(kPricePerGrade * (static_cast<std::int64_t>(index) + 1)) *
                      static_cast<double>(sum));
}

SPDataManager::PurchaseQuote SPDataManager::QuotePurchase(int index) const {
    PurchaseQuote quote;
    quote.grades = GradesToBuy(index);
    quote.price = PriceOf(index, GetGradeAtIndex(index), quote.grades);
    // A part at its maximum has price 0, which the balance could cover, so the count must be
    // checked too.
    quote.allowed = quote.grades > 0 && CheckAtomEnough(quote.price);
    return quote;
}

bool SPDataManager::Purchase(int index) { return BuyGrades(*this, index); }

std::string SPDataManager::FitName(std::string_view name) { return planet_name::Fit(name, NameLimit); }

bool SPDataManager::RenamePlanet(std::string_view name) {
    std::string fitted = FitName(name);
    if (fitted.empty()) return false;
    spEntity.name = std::move(fitted);
    SaveDataOnce();
    return true;
}

void SPDataManager::ResetRecord() {
    spEntity = SinglePlanetEntity::Default();
    SaveDataOnce();
    engine::Log::Info("CURRENT_SINGLE_PLANET_DATA reset to a new player's record");
}

void SPDataManager::OnDisable() { SaveIfChanged(); }

void SPDataManager::OnApplicationQuit() { SaveIfChanged(); }

void SPDataManager::OnApplicationPause(bool paused) {
    if (paused) SaveIfChanged();
}
