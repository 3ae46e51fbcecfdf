#pragma once
// The single-planet game's production and record: one planet whose parts each have a grade,
// producing 1 + the sum of (part + 1) x grade atoms every second, and taps that earn half of
// that. The record lives under its own key and is saved whenever it changed, whether or not
// the main game was ever played; the main record is never read for writing here. Lives on
// "MainContainer" of "MyPlanet".
#include <string>
#include <string_view>

#include "core/all_planet_data.h"
#include "core/galaxy_assembly.h"
#include "core/port.h"
#include "core/production_display.h"
#include "core/single_planet_entity.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class SPDataManager : public engine::Component {
public:
    static constexpr float BoostMulti = 3.0f;
    // Names are cut to this many characters (not bytes); an empty name is refused.
    static constexpr size_t NameLimit = 16;

    // Only for the HUD's level line; this game never fills it.
    AllPlanetData nowAllPlanetData;
    SinglePlanetEntity spEntity;
    Port<ProductionDisplay> mainCanvasController;
    Port<GalaxyAssembly> mainGameController;
    engine::RoutineHandle addAtomCorou;
    float moneyBonusMulti = 1.0f;

    // What buying grades of part `index` at the chosen size would do, without doing it.
    struct PurchaseQuote {
        int grades = 0;  // the size, or fewer where the maximum cuts it short
        int price = 0;
        bool allowed = false;
    };

    int PartCount() const { return static_cast<int>(spEntity.grades.size()); }
    int GetAllAtomProduct() const;
    void AddAtom(double add);
    bool CheckAtomEnough(int needMoney) const { return spEntity.moneyNum >= needMoney; }
    void ReduceAtomCount(int count);
    int GetGradeAtIndex(int index) const;
    int GetMaxGradeAtIndex(int index) const;
    int GetProductAtIndex(int /*index*/) const { return 1; }
    bool UpdatePlanetGradeAt(int index);
    void SaveDataOnce();

    // The atoms one tap earns: half the production (at least 1), tripled while boosted.
    int TapAmount() const;
    // Earns one tap's atoms and counts the tap in the player's statistics (the auto-tap's
    // apart), as the galaxy game does; returns the atoms earned.
    int PayTap(bool byPlayer);
    bool IsBoosted() const { return moneyBonusMulti >= BoostMulti; }
    void BeginBoost();
    void EndBoost();

    PurchaseQuote QuotePurchase(int index) const;
    // Checks the quote, then pays, raises the grade and saves; a refused purchase changes nothing.
    bool Purchase(int index);
    // The steps of BuyGrades after the payment: the grade raised, or the payment given back.
    bool RaiseBoughtGrades(int index, const PurchaseQuote& /*quote*/) { return UpdatePlanetGradeAt(index); }
    void RefundPurchase(const PurchaseQuote& quote) { AddAtom(quote.price); }
    // The price of `count` grades of part `index` from grade `grade`: each grade g costs
    // 20 x (index + 1) x (g + 1), so a part pays for itself in about 20 x (g + 1) seconds.
    static int PriceOf(int index, int grade, int count);

    // Renames the planet with `name` trimmed and cut to NameLimit characters; false (and the
    // old name kept) when nothing is left of it.
    bool RenamePlanet(std::string_view name);
    static std::string FitName(std::string_view name);

    // The developer reset: the record back to a new player's, saved.
    void ResetRecord();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine AddAtomRoutine();
    int PanelIncreaseNum() const;
    int GradesToBuy(int index) const;
    void ChangeRecord() { changed_ = true; }
    // Saves to disk when the record changed since the last save.
    void SaveIfChanged();

    bool changed_ = false;
};
