/*
 * Fills the galaxy map from the stored record and answers what is tapped on it. OnEnter reads the
 * record once, turns it into percentages and only then fills the list, because each cell takes its
 * text, bar and lock from percentArray. Galaxies are numbered from 1 outside and held from 0 in
 * the arrays. The timed hints run as routines: the tutorial hand and the lock tip keep handles, so
 * that a newer run or the flight can stop them. HideBottomPanel, HideTopUI and ShowLoadingProgress
 * then serve the flight into a galaxy.
 */
#include "progression/galaxy_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/scene_names.h"
#include "app/term_format.h"
#include "app/view_stack_root.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/tween/tween_manager.h"
#include "progression/system_btn_item.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

// The order is the galaxy order, entry 0 being galaxy 1. FillCell uses one slot for the name, the
// percentage and the sprite, so a term moved here would put a wrong name on a galaxy.
constexpr std::array<std::string_view, GalaxyCompletion::GalaxyCount> kSystemNameTerms{
    "Galaxy_MilkyWay", "Galaxy_Andromeda", "Galaxy_Virgo", "Galaxy_Orion", "Galaxy_Whirlpool", "Galaxy_Centaurus"};

}  // namespace

// Numbers out of range fall to the nearest galaxy instead of reading past the table: 0 gives the
// term of galaxy 1, and 3 gives slot 2, "Galaxy_Virgo".
std::string GalaxyView::SystemNameTerm(int galaxyIndex) {
    const auto slot = static_cast<size_t>(std::clamp(galaxyIndex, 1, GalaxyCompletion::GalaxyCount) - 1);
    return std::string(kSystemNameTerms[slot]);
}

std::array<std::string, GalaxyCompletion::GalaxyCount> GalaxyView::DefaultSystemNames() {
    std::array<std::string, GalaxyCompletion::GalaxyCount> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = std::string(kSystemNameTerms[i]);
    return names;
}

// Without a stored record the percentages are not computed here and percentArray keeps its earlier
// values, zeros on a new view. InitList has to come after them, and UpdateEnergyText after
// allGameData is read.
void GalaxyView::OnEnter(BaseContext& context) {
    AnimateView::OnEnter(context);
    allGameData = GameData::GetAllGameData();
    if (!engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA, "").empty()) {
        ComputePercentages();
        if (percentArray[3] == 100) ShowHoleHand();
    }
    InitList();
    if (Constants::IsFirstPlay()) ShowFirstRun();
    SetShown(systemBoxObj, true);
    UpdateDiamondText();
    UpdateEnergyText();
    if (yourGalaxyText) yourGalaxyText->text = MyLanguageHelper::GetI2Text("YourGalaxy");
}

void GalaxyView::OnExit(BaseContext& context) { AnimateView::OnExit(context); }

void GalaxyView::OnPause(BaseContext&) {
    if (_animator) _animator->SetTrigger("OnExit");
}

// Only the animation is triggered again: the record, the percentages and the list stay as OnEnter
// left them.
void GalaxyView::OnResume(BaseContext&) {
    if (_animator) _animator->SetTrigger("OnEnter");
}

void GalaxyView::ComputePercentages() { percentArray = GalaxyCompletion::Of(allGameData); }

// The list keeps the row callback, so it holds a Ref to the view and does nothing once the view is
// gone. List items count from 0 and galaxies from 1: item 0 fills galaxy 1.
void GalaxyView::InitList() {
    if (!uICircularScrollView) return;
    engine::Ref<GalaxyView> self(this);
    uICircularScrollView->fillRow = [self](engine::GameObject& row, int item) {
        auto* cell = row.GetComponent<SystemBtnItem>();
        if (self && cell) self->FillCell(*cell, item + 1);
    };
    uICircularScrollView->ResetItems(GalaxyCompletion::GalaxyCount);
}

// Everything a cell shows is set again on each call, the lock included, since the cell may have
// shown another galaxy before. For index 3 with 45 percent the slot is 2, the text "45%" and the
// bar 0.45.
void GalaxyView::FillCell(SystemBtnItem& cell, int index) {
    const auto slot = static_cast<size_t>(std::clamp(index, 1, GalaxyCompletion::GalaxyCount) - 1);
    // Cells are recycled: the name says which galaxy a cell shows now, and no other cell keeps it.
    const std::string name = fmt::format("Galaxy_{0}", index);
    if (engine::Transform* parent = cell.transform().parent()) {
        for (engine::Transform* sibling : parent->children()) {
            if (&sibling->gameObject() != &cell.gameObject() && sibling->gameObject().name() == name) {
                sibling->gameObject().SetName("Cell");
            }
        }
    }
    cell.gameObject().SetName(name);
    cell.systemIndex = index;
    if (cell.systemNameText) cell.systemNameText->text = MyLanguageHelper::GetI2Text(systemNames[slot]);
    const int percent = percentArray[slot];
    if (cell.systemLvText) cell.systemLvText->text = fmt::format("{0}%", percent);
    if (cell.systemLVProgress) cell.systemLVProgress->SetFillAmount(static_cast<float>(percent) / 100.0f);
    if (cell.systemImage) cell.systemImage->sprite = systemSprites[slot];
    if (GalaxyCompletion::IsUnlocked(percentArray, index)) {
        cell.UnLock();
    } else {
        cell.Lock();
    }
    // Holds the cell filled last, which need not be the one tapped.
    systemBtnItem = &cell;
}

// The previous wait is stopped before a new one starts, so a single routine at a time can bring up
// the hand, and the handle is the one HideBottomPanel stops.
void GalaxyView::ShowFirstRun() {
    if (titleTextGo) {
        titleTextGo->SetActive(true);
        ShowTitleText();
    }
    SetShown(topViewGo, false);
    StopCoroutine(showTutorHandCoro);
    showTutorHandCoro = StartCoroutine(ShowTutorHand());
}

// Uses titleTextGo without a test; both callers check it first.
void GalaxyView::ShowTitleText() {
    if (auto* title = titleTextGo->GetComponent<engine::Text>()) title->text = MyLanguageHelper::GetI2Text("MilkyWay");
}

engine::Routine GalaxyView::ShowTutorHand() {
    co_await engine::WaitForSeconds(TutorHandDelay);
    SetShown(tutorHand, true);
}

void GalaxyView::ShowHoleHand() {
    SetShown(tutorHandHole, true);
    StartCoroutine(HideHoleHandLater());
}

// The wait has no handle and runs to its end even if the hand was hidden earlier; hiding it a
// second time changes nothing.
engine::Routine GalaxyView::HideHoleHandLater() {
    co_await engine::WaitForSeconds(HoleHandSeconds);
    HideTutorHandHole();
}

void GalaxyView::HideTutorHandHole() { SetShown(tutorHandHole, false); }

void GalaxyView::ShowGalaxyLockTip(int galaxyIndex) {
    // The tip names the galaxy to finish first: the one before the tapped galaxy.
    const auto before = static_cast<size_t>(std::clamp(galaxyIndex - 2, 0, 3));
    if (lockTipText) {
        lockTipText->text = FormatTerm("Tip_GalaxyLock", MyLanguageHelper::GetI2Text(systemNames[before]));
    }
    // A second tap during a tip has to end the first routine, or its closing step would hide the
    // new tip before its own 1.5 seconds are over.
    StopCoroutine(showLockTipCoro);
    showLockTipCoro = StartCoroutine(LockTip());
}

// The text starts at an alpha of 0.2 (0x33 of 255) and rises to about 0.67 (0xAA of 255) in half a
// second, then stays until the 1.5 seconds are up. The tween runs apart from the routine, so
// stopping the routine does not end it and it is killed here.
engine::Routine GalaxyView::LockTip() {
    if (!lockTipText) co_return;
    lockTipText->color = engine::vec4(1.0f, 1.0f, 1.0f, 0x33 / 255.0f);
    lockTipTweener.Kill();
    lockTipTweener = lockTipText->TweenColor(engine::vec4(1.0f, 1.0f, 1.0f, 0xAA / 255.0f), LockTipFadeSeconds);
    lockTipText->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(LockTipSeconds);
    lockTipText->gameObject().SetActive(false);
}

// The panel slides from where it stands to bottomPanelHiddenY within a second, while the backdrop
// and the hints go at once. The tween reads and writes through a Ref, so a panel destroyed on the
// way is left alone.
void GalaxyView::HideBottomPanel() {
    if (bottomPanel) {
        if (auto* rect = bottomPanel->GetComponent<engine::RectTransform>()) {
            engine::Ref<engine::RectTransform> target(rect);
            world()
                .tweens()
                .To<float>([target] { return target ? target->anchoredPosition.y : 0.0f; },
                           [target](const float& y) {
                               if (target) target->anchoredPosition.y = y;
                           },
                           bottomPanelHiddenY, BottomPanelSeconds)
                .SetTarget(*rect);
        }
    }
    SetShown(backdrop, false);
    SetShown(tutorHand, false);
    SetShown(tutorHandHole, false);
    // A flight started within the first two seconds would otherwise have the tutorial hand appear
    // in the middle of it.
    StopCoroutine(showTutorHandCoro);
    SetShown(titleTextGo, false);
}

void GalaxyView::HideTopUI() { SetShown(topViewGo, false); }

void GalaxyView::UpdateDiamondText() {
    if (diamondText) diamondText->text = std::to_string(Constants::GetDiamondCount());
}

// Shows the amount from the record read in OnEnter; calling this again without a new read gives
// the same number.
void GalaxyView::UpdateEnergyText() {
    atomTextNum = allGameData.atomNum;
    if (energyText) energyText->text = Constants::FormatBigMoney(atomTextNum);
}

void GalaxyView::SettingBtnOnClick() {
    if (ViewStackRoot* root = ViewStackRoot::Find(world())) {
        root->contextManager()->Push(std::make_unique<SettingViewContext>());
    }
}

// The dialog has to be a child of this view: HoleAdsView::Start looks for the GalaxyView on its
// parent to learn whether the black hole is open.
void GalaxyView::BlackHoleOnClick() { world().Instantiate("Views/Home/HoleAdsView", &transform()); }

void GalaxyView::ClickBackBtn() { world().scenes().LoadScene(SceneNames::MyGame); }

void GalaxyView::OpenTitle() {
    SetShown(systemBoxObj, true);
    UpdateDiamondText();
}

void GalaxyView::RefreshLocalText() {
    if (yourGalaxyText) yourGalaxyText->text = MyLanguageHelper::GetI2Text("YourGalaxy");
    // A hidden title needs no new text, as ShowFirstRun writes it when it shows the title.
    if (titleTextGo && titleTextGo->activeSelf()) ShowTitleText();
    if (uICircularScrollView) uICircularScrollView->RefreshVisible();
}

// The limit itself is not enough: galaxy 3 at 80 percent still gives false, 81 gives true.
bool GalaxyView::IfOrionGalaxyUnlocked() const { return percentArray[2] > 80; }

// The value is clamped for the bar and the text alike, and the percentage is cut rather than
// rounded: 0.999 reads 99, so 100 appears only with a full bar.
void GalaxyView::ShowLoadingProgress(float value) {
    SetShown(loadingGroup, true);
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (loadingFill) loadingFill->SetFillAmount(clamped);
    if (loadingText) {
        loadingText->text = FormatTerm("Galaxy_Loading", std::to_string(static_cast<int>(std::trunc(clamped * 100.0f))));
    }
}
