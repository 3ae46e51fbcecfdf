#pragma once
// Owns the live progress record while a galaxy is played: produces atoms and experience on a
// 0.2 s beat, prices and applies purchases, unlocks bodies, raises the player level, and saves
// the record at every purchase, pause, quit and scene exit. Lives on "MainContainer".
#include <vector>

#include "core/all_planet_data.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class ProductionDisplay;
class GalaxyAssembly;

class GameDataManager : public engine::Component {
public:
    AllPlanetData nowAllPlanetData;
    ProductionDisplay* mainCanvasController = nullptr;
    GalaxyAssembly* mainGameController = nullptr;
    engine::RoutineHandle addAtomCorou;
    float moneyBonusMulti = 1.0f;
    int galaxyIndex = 1;

    std::vector<PlanetData>* CurrentPlanetList();
    int GetProductAtIndex(int index);
    int GetAllAtomProduct();
    int GetGradeAtIndex(int index);
    int GetUpgradeMoneyAtIndex(int index);
    bool CheckAtomEnough(int needMoney) const { return nowAllPlanetData.atomNum >= needMoney; }
    void AddAtom(int add);
    void ReduceAtomCount(int count);
    void AddEX(int add);
    bool UpdatePlanetGradeAt(int index);
    void AddNewPlanetData(int _index);
    void UpgradeLevel();
    void SaveDataOnce();

    // The price of `n` grades from grade `g`, in the galaxy's own unit (wrapping 32-bit).
    static int PriceOf(int index, int g, int n, int galaxy);
    // A price or production in the galaxy's unit, converted to the money level's unit.
    static int ToMoneyLevelUnits(int amount);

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
};
