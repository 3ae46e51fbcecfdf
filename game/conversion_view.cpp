/*
 * Trades diamonds for atoms in a dialog that Build assembles and wires. Start reads the diamond
 * balance once and disables the buttons if it cannot cover one step; plus and minus then change
 * diamondNumber and go through Redraw, which prices the amount with GetEqualAtomNum. The convert
 * button prices it again with the same function, credits and saves the atoms, takes the diamonds,
 * starts the coin flight and closes the dialog.
 */
#include "game/conversion_view.h"

#include <algorithm>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "core/clamp_to_int.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"
#include "game/popup_dialog.h"

using engine::GameObject;
using W = HudWidgets;

namespace {

// One below the largest 32-bit int.
constexpr int kBalanceLimit = 2147483646;

}  // namespace

// Example: a product of 50 gives 50 * 10 = 500 atoms a diamond, so 20 diamonds buy 10000. A stored
// record without a list for the current galaxy gives 0, which ConversionBtnClick refuses.
int ConversionView::GetEqualAtomNum(int diamondCount) {
    long long perDiamond = AtomsPerDiamondWithoutRecord;
    if (!engine::PlayerPrefs::GetString(GameData::ALL_GAME_DATA, "").empty()) {
        const AllPlanetData stored = GameData::GetAllGameData();
        const int galaxy = GameData::GetCurrentGalaxyIndex();
        const auto* list = stored.PlanetList(galaxy);
        const int product =
            list ? GameDataManager::AllAtomProductOf(*list, galaxy, GameData::GetMoneyNumLevel()) : 0;
        perDiamond = static_cast<long long>(product) * SecondsPerDiamond;
    }
    // In 64 bits: a large production times many diamonds must not wrap into a loss.
    const double atoms = static_cast<double>(perDiamond) * static_cast<double>(diamondCount);
    return std::clamp(ClampToInt(atoms), 0, kBalanceLimit);
}

void ConversionView::Start() {
    GameObject* canvas = world().Find("Canvas");
    if (!mainCanvasController && canvas) mainCanvasController = canvas->GetComponent<MainCanvasController>();
    allDiamondNumber = Constants::GetDiamondCount();
    diamondNumber = 0;
    Redraw(0);
    // With fewer diamonds than one step, 9 against 10 for instance, no amount could be chosen, so
    // all three buttons go dead; the close button is not among them.
    const bool enough = allDiamondNumber >= everyTransNumber;
    for (engine::Button* button : {plusBtn.get(), minusBtn.get(), ConversionBtn.get()}) {
        if (button) button->interactable = enough;
    }
    SetText(titleText, MyLanguageHelper::GetI2Text("Conversion"));
}

void ConversionView::Redraw(int n) {
    SetText(diamondText, std::to_string(n));
    SetText(atomText, Constants::FormatBigMoney(GetEqualAtomNum(n)));
}

void ConversionView::PlusBtnClick() {
    // The room for a whole step is checked before adding. With 25 diamonds the amount goes 10, 20
    // and stays, as 20 is more than 25 - 10; at 1000 the first test stops it.
    if (diamondNumber < MaxDiamonds && diamondNumber <= allDiamondNumber - everyTransNumber) {
        diamondNumber += everyTransNumber;
    }
    Redraw(diamondNumber);
}

void ConversionView::MinusBtnClick() {
    diamondNumber = std::max(0, diamondNumber - everyTransNumber);
    Redraw(diamondNumber);
}

void ConversionView::ConversionBtnClick() {
    // allDiamondNumber dates from Start, so the balance is asked again before anything is spent.
    if (diamondNumber <= 0 || !Constants::CheckDiamondEnough(diamondNumber)) return;
    const int atoms = GetEqualAtomNum(diamondNumber);
    GameDataManager* production = mainCanvasController ? mainCanvasController->Production() : nullptr;
    // Nothing to add (no production, or no scene to add it to): the diamonds stay.
    if (atoms <= 0 || !production) return;
    production->AddAtom(atoms);
    production->SaveDataOnce();
    // Uses the chosen amount, so diamondNumber may be cleared only after this.
    Constants::AddDiamondCount(-diamondNumber);
    mainCanvasController->RefreshDiamond();
    Redraw(0);
    // At zero, another click on the button returns at the first check.
    diamondNumber = 0;
    // The flight ends after this dialog has closed, so the callback holds the controller by Ref
    // and not the view, and reads the balance as it stands then.
    engine::Ref<MainCanvasController> hud = mainCanvasController;
    mainCanvasController->popups.PlayCollectEffect(HudPopups::CoinEffect, [hud] {
        if (hud && hud->Production()) hud->ChangeAtomText(hud->Production()->nowAllPlanetData.atomNum);
    });
    PopupDialog::Close(gameObject());
}

void ConversionView::CloseBtnClick() { PopupDialog::Close(gameObject()); }

GameObject& ConversionView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "ConversionView");
    auto* view = root.AddComponent<ConversionView>();
    // The title stays empty here; Start fills it in.
    const PopupDialog::Parts frame = PopupDialog::Frame(root, "", {900.0f, 720.0f});
    GameObject& face = *frame.face;
    view->panelView = frame.panel;
    view->titleText = frame.title;
    BindClick(*frame.closeBtn, view, &ConversionView::CloseBtnClick);
    GameObject& icon = W::Child(face, "DiamondIcon", {0.5f, 1.0f}, {-120.0f, -180.0f}, engine::vec2(64.0f));
    W::Picture(icon, "UI/Icons/Diamond", Look::Diamond()).raycastTarget = false;
    view->diamondText = &W::Label(face, "DiamondText", "0", Look::TextLarge, Look::White(), {0.5f, 1.0f},
                                  {40.0f, -180.0f}, {200.0f, 96.0f}, engine::TextAnchor::MiddleCenter, true);
    const engine::vec2 step(110.0f);
    view->minusBtn = &W::PillButton(face, "MinusBtn", {0.5f, 1.0f}, {-320.0f, -180.0f}, step, Look::Rgb(0x2A3A7A),
                                    Look::Rgb(0x1B2757), "-", Look::TextLarge, Look::White());
    view->plusBtn = &W::PillButton(face, "PlusBtn", {0.5f, 1.0f}, {320.0f, -180.0f}, step, Look::Rgb(0x2A3A7A),
                                   Look::Rgb(0x1B2757), "+", Look::TextLarge, Look::White());
    BindClick(*view->minusBtn, view, &ConversionView::MinusBtnClick);
    BindClick(*view->plusBtn, view, &ConversionView::PlusBtnClick);
    view->atomText = &PopupDialog::AmountLine(face, "AtomText", -320.0f);
    view->ConversionBtn = &PopupDialog::ActionButton(face, "ConversionBtn", {0.0f, 60.0f},
                                                     MyLanguageHelper::GetI2Text("Hud_Convert"), true);
    BindClick(*view->ConversionBtn, view, &ConversionView::ConversionBtnClick);
    return root;
}
