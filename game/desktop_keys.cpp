#include "game/desktop_keys.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/game_menu_view.h"
#include "game/key_list_view.h"
#include "game/top_view.h"

using engine::Key;

void DesktopKeys::Start() {
    if (!screen) screen = Port<DesktopScreen>::On(&gameObject());
}

void DesktopKeys::Update() {
    const engine::Input& input = world().input();
    if (input.GetKeyDown(Key::Escape)) Escape();
    if (input.GetKeyDown(Key::F1) || input.GetKeyDown(Key::Question)) ToggleKeyList();
    const int size = input.GetKeyDown(Key::Alpha1) ? 0 : input.GetKeyDown(Key::Alpha2) ? 1 : input.GetKeyDown(Key::Alpha3) ? 2 : -1;
    // Looked for only on a digit key: the search walks the UI. The purchase size is the game
    // screen's: not while a window covers it.
    if (size < 0 || !screen->ChoosesPurchaseSize() || TopView::FindPopup(gameObject(), &*screen)) return;
    screen->ChoosePurchaseSize(size);
}

void DesktopKeys::Escape() {
    if (TopView::CloseTop(gameObject(), &*screen)) return;
    GameMenuView::Open(gameObject());
}

void DesktopKeys::ToggleKeyList() {
    if (engine::GameObject* open = world().Find(KeyListView::kName)) {
        world().Destroy(open);
        return;
    }
    KeyListView::Open(gameObject());
}
