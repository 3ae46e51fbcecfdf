/*
 * Closes one thing per call, trying pop-ups on the canvas first, then the view stack, then the
 * telescope view. Pop-ups and stacked views are closed by clicking their own "CloseBtn" where a
 * usable one exists, so that their handlers run; otherwise the object is destroyed or the stack
 * popped.
 */
#include "game/top_view.h"

#include "app/base_view.h"
#include "app/view_stack_root.h"
#include "engine/query/object_walk.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/main_canvas_controller.h"

namespace {

// One active graphic with a raycast target is enough. This is what separates a pop-up from mere
// decoration lying on the canvas, such as an effect that lets touches through.
bool TakesTouches(engine::GameObject& view) {
    bool takes = false;
    auto visit = [&takes](engine::GameObject& object) {
        for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
            takes = takes || (graphic->raycastTarget && graphic->isActiveAndEnabled());
        }
    };
    engine::ForEachActiveObjectBelow(view, visit);
    return takes;
}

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

bool IsScreenLayer(engine::GameObject& child, const MainCanvasController* hud) {
    // A view of the view stack is closed through the stack, never as a pop-up.
    if (child.GetComponent<BaseView>()) return true;
    // With no HUD only the BaseView test above applies.
    return hud && (&child == hud->mainView.get() || &child == hud->bottomContainer.get() ||
                   &child == hud->telescope.telescopeView.get());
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

engine::GameObject* TopView::FindPopup(const engine::GameObject& canvas, const MainCanvasController* hud) {
    const auto& children = canvas.transform().children();
    // Later children are drawn over earlier ones, so the search runs backwards. With a HUD layer,
    // pop-up A, pop-up B and a touchless effect in that order, it passes the effect and returns B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& child = (*it)->gameObject();
        if (IsScreenLayer(child, hud) || !child.activeSelf() || child.isPendingDestroy()) continue;
        if (TakesTouches(child)) return &child;
    }
    return nullptr;
}

bool TopView::CloseTop(engine::GameObject& canvas, MainCanvasController* hud) {
    if (engine::GameObject* popup = FindPopup(canvas, hud)) {
        Close(*popup);
        return true;
    }
    if (CloseStackedView(canvas.world())) return true;
    // FindPopup leaves the telescope view out as a screen layer, so it is handled here, and
    // through the HUD's back handler instead of by deactivating the object.
    if (hud && hud->telescope.telescopeView && hud->telescope.telescopeView->activeSelf()) {
        hud->ClickBackTelescopeBtn();
        return true;
    }
    return false;
}
