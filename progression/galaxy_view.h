#pragma once
// The galaxy map: the root view of the map scene. It shows the six galaxies as cells of a
// circular list with their completion and locks, the balances, the tutorial hand of the first
// run and the lock tip, and it clears the screen for the flight into a galaxy. The settings
// screen over it reaches it as `GalaxyMapTexts`.
#include <array>
#include <memory>
#include <string>

#include "app/base_view.h"
#include "core/all_planet_data.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "progression/galaxy_completion.h"
#include "services/galaxy_map_texts.h"

class SystemBtnItem;

class GalaxyView : public AnimateView, public GalaxyMapTexts {
public:
    static constexpr float TutorHandDelay = 2.0f;
    static constexpr float HoleHandSeconds = 3.0f;
    static constexpr float LockTipSeconds = 1.5f;
    static constexpr float LockTipFadeSeconds = 0.5f;
    static constexpr float BottomPanelSeconds = 1.0f;

    // The name term of galaxy 1 to 6, as the cells and the map's overview labels show it.
    static std::string SystemNameTerm(int galaxyIndex);
    static std::array<std::string, GalaxyCompletion::GalaxyCount> DefaultSystemNames();

    engine::Ref<engine::GameObject> bottomPanel;
    engine::Ref<engine::CircularList> uICircularScrollView;
    std::array<std::shared_ptr<engine::Sprite>, GalaxyCompletion::GalaxyCount> systemSprites;
    std::array<std::string, GalaxyCompletion::GalaxyCount> systemNames = DefaultSystemNames();
    engine::Ref<SystemBtnItem> systemBtnItem;
    GalaxyCompletion::Percentages percentArray{};
    engine::Ref<engine::Image> tutorHand;
    engine::Ref<engine::Image> tutorHandHole;
    engine::Ref<engine::GameObject> titleTextGo;
    engine::Ref<engine::GameObject> topViewGo;
    engine::Ref<engine::GameObject> systemBoxObj;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Image> diamondImage;
    engine::Ref<engine::Image> energyImage;
    int atomTextNum = 100;
    AllPlanetData allGameData;
    engine::Ref<engine::Text> yourGalaxyText;
    engine::Ref<engine::Text> lockTipText;
    engine::RoutineHandle showTutorHandCoro;
    engine::RoutineHandle showLockTipCoro;
    engine::TweenHandle lockTipTweener;
    // The flight's loading progress: the group, its bar and its percentage.
    engine::Ref<engine::GameObject> loadingGroup;
    engine::Ref<engine::Image> loadingFill;
    engine::Ref<engine::Text> loadingText;
    // Space below the 3D view while the map shows; it goes with the list.
    engine::Ref<engine::GameObject> backdrop;
    // Where the bottom panel goes when the screen clears (below the screen).
    float bottomPanelHiddenY = -1200.0f;

    void OnEnter(BaseContext& context) override;
    void OnExit(BaseContext& context) override;
    void OnPause(BaseContext& context) override;
    void OnResume(BaseContext& context) override;

    void ShowGalaxyLockTip(int galaxyIndex);
    void HideBottomPanel();
    void HideTopUI();
    void UpdateDiamondText();
    void UpdateEnergyText();
    void SettingBtnOnClick();
    void BlackHoleOnClick();
    void ClickBackBtn();
    void OpenTitle() override;
    void RefreshLocalText() override;
    bool IfOrionGalaxyUnlocked() const;
    void HideTutorHandHole();
    // The loading bar of the flight, 0 to 1.
    void ShowLoadingProgress(float value);

    void FillCell(SystemBtnItem& cell, int index);

private:
    void ComputePercentages();
    void InitList();
    void ShowFirstRun();
    void ShowTitleText();
    void ShowHoleHand();
    engine::Routine ShowTutorHand();
    engine::Routine HideHoleHandLater();
    engine::Routine LockTip();
};
