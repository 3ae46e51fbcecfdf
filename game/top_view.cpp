#include "game/top_view.h"

#include "app/base_view.h"
#include "app/view_stack_root.h"
#include "engine/query/object_walk.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_events.h"
#include "game/desktop_screen.h"

namespace {

engine::Button* CloseButtonOf(engine::GameObject& view) {
    engine::Button* found = nullptr;
    auto visit = [&found](engine::GameObject& object) {
        auto* button = object.GetComponent<engine::Button>();
        // The first match in walk order wins. A button that is inactive or not interactable does
        // not count, so a view with only such a button is treated as having none.
        if (!found && button && object.name() == "CloseBtn" && button->interactable && button->isActiveAndEnabled()) {
            found = button;
        }
    };
    engine::ForEachActiveObjectBelow(view, visit);
    return found;
}

int SortingOrderOf(const engine::GameObject& root) {
    const auto* canvas = root.GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

// The window `object` belongs to: its ancestor just under the screen's canvas, or its root
// when that is a canvas of its own drawn above the screen's; null for anything else.
engine::GameObject* WindowOf(engine::GameObject& object, const engine::GameObject& canvas) {
    engine::GameObject* below = &object;
    engine::GameObject* root = &object;
    while (engine::Transform* parent = root->transform().parent()) {
        below = root;
        root = &parent->gameObject();
    }
    if (root == &canvas) return below == root ? nullptr : below;
    return SortingOrderOf(*root) > SortingOrderOf(canvas) ? root : nullptr;
}

bool IsWindow(engine::GameObject& window, const engine::GameObject& canvas, const DesktopScreen* screen) {
    if (window.isPendingDestroy()) return false;
    if (window.transform().parent() != &canvas.transform()) return true;
    // A view of the view stack is closed through the stack, never as a pop-up.
    return !window.GetComponent<BaseView>() && !(screen && screen->IsScreenLayer(window));
}

void Close(engine::GameObject& view) {
    if (engine::Button* close = CloseButtonOf(view)) {
        close->Click();
    } else {
        // An object already marked for destruction is skipped by FindPopup, so a second call right
        // after this one moves on to the next view.
        view.world().Destroy(&view);
    }
}

// The stack's top view when something lies above its bottom (the map, never closed; over the
// HUD the stack has no bottom view of its own).
bool CloseStackedView(engine::World& world) {
    ViewStackRoot* root = ViewStackRoot::Find(world);
    // This test also covers the PeekOrNull below, which is dereferenced unchecked: a view above
    // the bottom means the stack is not empty.
    if (!root || !root->contextManager()->HasViewAboveBottom()) return false;
    ContextManager& stack = *root->contextManager();
    engine::GameObject* view = root->uiManager()->GetSingleUI(stack.PeekOrNull()->ViewType);
    engine::Button* close = view ? CloseButtonOf(*view) : nullptr;
    if (close) {
        close->Click();
    } else {
        stack.Pop();
    }
    return true;
}

}  // namespace

engine::GameObject* TopView::FindPopup(const engine::GameObject& canvas, const DesktopScreen* screen) {
    const auto& drawn = canvas.world().ui().GraphicsInDrawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const engine::Graphic& graphic = **it;
        if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) continue;
        engine::GameObject* window = WindowOf(graphic.gameObject(), canvas);
        if (window && IsWindow(*window, canvas, screen)) return window;
    }
    return nullptr;
}

bool TopView::CloseTop(engine::GameObject& canvas, DesktopScreen* screen) {
    if (engine::GameObject* popup = FindPopup(canvas, screen)) {
        Close(*popup);
        return true;
    }
    if (CloseStackedView(canvas.world())) return true;
    return screen && screen->LeaveCoveringView();
}

int TopView::OrderAboveWindows(const engine::GameObject& canvas) {
    // Windows at the scene root are drawn above those under the screen's canvas, so the top
    // one decides.
    const engine::GameObject* top = FindPopup(canvas, nullptr);
    const bool atRoot = top && !top->transform().parent();
    return SortingOrderOf(atRoot ? *top : canvas) + 1;
}
