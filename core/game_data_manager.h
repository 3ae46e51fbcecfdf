#pragma once
// Owns the live progress record and the economy while a galaxy is played: produces atoms and
// experience on a 0.2 s beat, knows what a tap earns, prices and applies purchases at the chosen
// purchase size, unlocks bodies, raises the player level, and saves the record at every
// purchase, pause, quit and scene exit. Lives on "MainContainer". The galaxy and the money level
// are taken from the store when it wakes; the beat reads only memory.
#include <cstdint>
#include <vector>

#include "core/achievement_store.h"
#include "core/all_planet_data.h"
#include "core/galaxy_assembly.h"
#include "core/play_stats.h"
#include "core/game_data.h"
#include "core/port.h"
#include "core/production_display.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class World;
}

class GameDataManager : public engine::Component {
public:
    // The boost triples production and taps; each satellite of the galaxy adds a fifth.
    static constexpr float BoostMulti = 3.0f;
    static constexpr float BoostPerSatellite = 0.2f;

    AllPlanetData nowAllPlanetData;
    // The live statistics, written with every write of the record.
    PlayStats stats;
    Port<ProductionDisplay> mainCanvasController;
    Port<GalaxyAssembly> mainGameController;
    // The achievement records, on this object; saved with the record, by galaxy slot.
    Port<AchievementStore> achievementStore;
    engine::RoutineHandle addAtomCorou;
    float moneyBonusMulti = 1.0f;
    int galaxyIndex = 1;
    int moneyNumLevel = 0;
    // Grades one purchase buys: 1, 10 or 100 (the HUD's x1, x10 and xMax).
    int panelIncreaseNum = 1;
    static constexpr int XMaxGrades = 100;

    // What a purchase of body `index` at the chosen size would do, without doing it.
    struct PurchaseQuote {
        int grades = 0;  // grades it adds: the size, or fewer where the maximum cuts it short
        int price = 0;   // atoms it costs, in the money level's unit
        bool allowed = false;
    };

    std::vector<PlanetData>* CurrentPlanetList();
    int GetProductAtIndex(int index);
    int GetAllAtomProduct();
    // The same sum for any list of the galaxy's bodies (a stored record, say), in the money level's unit.
    static int AllAtomProductOf(const std::vector<PlanetData>& list, int galaxy, int moneyLevel);
    int GetGradeAtIndex(int index);
    // The price of the next purchase of body `index`, in the galaxy's own unit.
    int GetUpgradeMoneyAtIndex(int index);
    bool CheckAtomEnough(int needMoney) const { return nowAllPlanetData.atomNum >= needMoney; }
    void AddAtom(int add);
    void ReduceAtomCount(int count);
    void AddEX(int add);
    bool UpdatePlanetGradeAt(int index);
    void AddNewPlanetData(int _index);
    void UpgradeLevel();
    void SaveDataOnce();

    // Where the production per second comes from, each part in the money level's unit.
    struct ProductionBreakdown {
        std::vector<int> bodies;  // each body's own, in body order
        int base = 0;             // the bodies together
        int boost = 0;            // what a running boost adds
        int satellites = 0;       // what the galaxy's satellites add to a running boost
        int total = 0;            // what each second credits
    };
    ProductionBreakdown BreakdownOfProduction();

    PurchaseQuote QuotePurchase(int index);
    // The one entry for buying grades: checks the quote, then pays, applies and saves. A refused
    // purchase changes nothing.
    bool Purchase(int index);
    // The steps of BuyGrades after the payment: the quoted grades added and the purchase counted,
    // or the payment given back when they cannot be.
    bool RaiseBoughtGrades(int index, const PurchaseQuote& quote);
    void RefundPurchase(const PurchaseQuote& quote);
    void SetPanelAddNum(int num) { panelIncreaseNum = num; }
    // The atoms one tap earns now: half the production per second (at least 1), tripled while
    // a boost runs.
    int TapAmount();
    // Pays one tap and counts it (the player's own or the auto-tap's); returns the atoms it paid.
    int PayTap(bool byPlayer);
    // A rewarded video watched to the end: counted in the live statistics while a galaxy is
    // played, else straight in the store, saved at once.
    static void CountWatchedVideo(engine::World& world);
    bool IsBoosted() const { return moneyBonusMulti >= BoostMulti; }
    void BeginBoost(int obtainedSatellites);
    void EndBoost();

    // The price of `n` grades from grade `g`, in the galaxy's own unit (wrapping 32-bit).
    static int PriceOf(int index, int g, int n, int galaxy);
    // A price or production in the galaxy's unit, converted to the money level's unit.
    static int ToMoneyLevelUnits(int amount, int m = GameData::GetMoneyNumLevel(),
                                 int g = GameData::GetCurrentGalaxyIndex());

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine AddAtomRoutine();
    // The production per second with the boost's multiplier, rounded up: what each second credits.
    int CreditPerSecond();
    void ChangeAtoms(int count);
    void FindPartners();
    void SaveUnlessReset();
    static bool RecordWasReset();
    int AchievementSlot() const { return galaxyIndex - 1; }
    PlanetData* EntryAt(int index);
    // Grades the next purchase of body `index` adds: the size, or what is left below the maximum;
    // with xMax buying what the balance pays for, that many of the grades left.
    int GradesToBuy(int index);
    bool BuysAffordable() const;
    // The most of the `left` grades from grade `g` the balance pays for, at least one (so the row
    // still shows what the next grade costs).
    int AffordableGrades(int index, int g, int left) const;
    // Adds `increase` grades to body `index` (fewer where the maximum cuts it short): the rule of
    // UpdatePlanetGradeAt for any count.
    bool AddGradesAt(int index, int increase);
    // PriceOf's rule for any number of grades, so a purchase the maximum cuts short pays only for
    // the grades it adds; `g + count` stays within the body's maximum.
    static int PriceOfGrades(int index, int g, int count, int galaxy);
    // The same rule without wrapping, for the counts xMax may pick when it buys what is affordable.
    static std::int64_t ExactPriceOfGrades(int index, int g, int count, int galaxy);
};
