#pragma once
// Owns the live progress record and the economy while a galaxy is played: produces atoms and
// experience on a 0.2 s beat, knows what a tap earns, prices and applies purchases at the chosen
// purchase size, unlocks bodies, raises the player level, and saves the record at every
// purchase, pause, quit and scene exit. Lives on "MainContainer". The galaxy and the money level
// are taken from the store when it wakes; the beat reads only memory.
#include <vector>

#include "core/achievement_store.h"
#include "core/all_planet_data.h"
#include "core/galaxy_assembly.h"
#include "core/game_data.h"
#include "core/port.h"
#include "core/production_display.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class GameDataManager : public engine::Component {
public:
    // The boost triples production and taps; each satellite of the galaxy adds a fifth.
    static constexpr float BoostMulti = 3.0f;
    static constexpr float BoostPerSatellite = 0.2f;

    AllPlanetData nowAllPlanetData;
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

    // What a purchase of body `index` at the chosen size would do, without doing it.
    struct PurchaseQuote {
        int grades = 0;  // grades it adds: the size, or fewer where the maximum cuts it short
        int price = 0;   // atoms it costs, in the money level's unit
        bool allowed = false;
    };

    std::vector<PlanetData>* CurrentPlanetList();
    int GetProductAtIndex(int index);
    int GetAllAtomProduct();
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

    PurchaseQuote QuotePurchase(int index);
    // The one entry for buying grades: checks the quote, then pays, applies and saves. A refused
    // purchase changes nothing.
    bool Purchase(int index);
    void SetPanelAddNum(int num) { panelIncreaseNum = num; }
    // The atoms one tap earns now: half the production per second (at least 1), tripled while
    // a boost runs.
    int TapAmount();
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
    void FindPartners();
    void SaveUnlessReset();
    int AchievementSlot() const { return galaxyIndex - 1; }
    PlanetData* EntryAt(int index);
    // Grades the next purchase of body `index` adds: the size, or what is left below the maximum.
    int GradesToBuy(int index);
    // PriceOf's rule for any number of grades, so a purchase the maximum cuts short pays only for
    // the grades it adds; `g + count` stays within the body's maximum.
    static int PriceOfGrades(int index, int g, int count, int galaxy);
};
