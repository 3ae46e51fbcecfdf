/*
 * Takes a planet name from the keyboard and hands it to the production data. Build creates the
 * dialog, Open must then give it the HUD, and Update gathers each frame's characters into the
 * typed name until Enter or the OK button calls ClickOkBtn. A refused name leaves the dialog open
 * with a message, while an accepted one is shown on the HUD before the dialog closes.
 */
#include "progression/sp_rename_view.h"

#include <fmt/format.h>

#include "app/localized_label.h"
#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "progression/planet_name.h"
#include "progression/sp_canvas_controller.h"
#include "progression/sp_data_manager.h"

using engine::GameObject;

void SPRenameView::Open(SPCanvasController* hud) {
    hud_ = hud;
    typed.clear();
    ShowTyped();
}

void SPRenameView::Update() {
    const engine::Input& input = world().input();
    if (!input.inputString().empty()) {
        planet_name::Type(typed, input.inputString(), SPDataManager::NameLimit);
        // New typing also clears the refusal message, which would otherwise stay beside a name
        // already being corrected.
        SetText(messageText, "");
        ShowTyped();
    }
    // Checked after the typed characters, so letters arriving in the same frame as Enter are part
    // of the name.
    if (input.GetKeyDown(engine::Key::Enter)) ClickOkBtn();
}

// The bar is a cursor for display only: a typed Terra shows as Terra|, and the name passed to
// RenamePlanet has no bar.
void SPRenameView::ShowTyped() { SetText(nameText, typed + "|"); }

void SPRenameView::ClickOkBtn() {
    SPDataManager* production = hud_ ? hud_->Production() : nullptr;
    // Without a HUD or its production there is nothing to rename, so OK just closes the dialog.
    if (!production) return ClickCloseBtn();
    if (!production->RenamePlanet(typed)) {
        SetText(messageText, MyLanguageHelper::GetI2Text("Planet_NameEmpty"));
        return;
    }
    hud_->ShowPlanetName();
    ClickCloseBtn();
}

void SPRenameView::ClickCloseBtn() { PopupDialog::Close(gameObject()); }

GameObject& SPRenameView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "RenameView");
    auto* view = root.AddComponent<SPRenameView>();
    const PopupDialog::Parts frame = PopupDialog::Frame(root, "", {900.0f, 640.0f});
    LocalizedLabel::Attach(*frame.title, "Planet_Rename");
    BindClick(*frame.closeBtn, view, &SPRenameView::ClickCloseBtn);
    GameObject& field = HudWidgets::Child(*frame.face, "NameField", {0.5f, 1.0f}, {0.0f, -150.0f}, {760.0f, 110.0f});
    HudWidgets::Gradient(field, Look::Rgb(0x0B1230, 0.95f), Look::Rgb(0x0B1230, 0.95f), 20.0f).raycastTarget = false;
    view->nameText = &HudWidgets::Label(field, "NameText", "", Look::TextLarge, Look::White(), {0.5f, 0.5f},
                                        {0.0f, 0.0f}, {720.0f, 110.0f}, engine::TextAnchor::MiddleCenter, true);
    PopupDialog::BodyText(*frame.face, "HintText",
                          FormatCount("Planet_NameHint", SPDataManager::NameLimit), -270.0f);
    view->messageText = &PopupDialog::BodyText(*frame.face, "MessageText", "", -360.0f);
    view->messageText->color = Look::Negative();
    engine::Button& ok = PopupDialog::ActionButton(*frame.face, "OkBtn", {0.0f, 60.0f}, "", true);
    if (auto* label = ok.gameObject().GetComponentInChildren<engine::Text>(true)) LocalizedLabel::Attach(*label, "Planet_RenameOk");
    BindClick(ok, view, &SPRenameView::ClickOkBtn);
    return root;
}
