#include "game/desktop_keys.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/key_list_view.h"
#include "game/main_canvas_controller.h"
#include "game/quit_view.h"
#include "game/top_view.h"

using engine::Key;

void DesktopKeys::Start() {
    if (!hud) hud = gameObject().GetComponent<MainCanvasController>();
}

void DesktopKeys::Update() {
    const engine::Input& input = world().input();
    if (input.GetKeyDown(Key::Escape)) Escape();
    if (input.GetKeyDown(Key::F1) || input.GetKeyDown(Key::Question)) ToggleKeyList();
    const bool x1 = input.GetKeyDown(Key::Alpha1), x10 = input.GetKeyDown(Key::Alpha2), xMax = input.GetKeyDown(Key::Alpha3);
    // Looked for only on a digit key: the search walks the canvas.
    if (!x1 && !x10 && !xMax) return;
    // The purchase size is the game screen's: not while a pop-up covers it.
    if (!hud || TopView::FindPopup(gameObject(), hud.get()) || !hud->mainView || !hud->mainView->activeSelf()) return;
    if (x1) hud->Clickx1Btn();
    if (x10) hud->Clickx10Btn();
    if (xMax) hud->ClickxMaxBtn();
}

void DesktopKeys::Escape() {
    if (TopView::CloseTop(gameObject(), hud.get())) return;
    QuitView::Open(gameObject());
}

void DesktopKeys::ToggleKeyList() {
    if (engine::GameObject* open = gameObject().Find(KeyListView::kName)) {
        world().Destroy(open);
        return;
    }
    KeyListView::Open(gameObject());
}
