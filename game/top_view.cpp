#include "game/top_view.h"

#include "engine/query/object_walk.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/main_canvas_controller.h"

namespace {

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
        if (!found && button && object.name() == "CloseBtn" && button->interactable && button->isActiveAndEnabled()) {
            found = button;
        }
    };
    engine::ForEachActiveObjectBelow(view, visit);
    return found;
}

}  // namespace

engine::GameObject* TopView::FindPopup(const MainCanvasController& hud) {
    const auto& children = hud.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& child = (*it)->gameObject();
        const bool own = &child == hud.mainView.get() || &child == hud.bottomContainer.get() ||
                         &child == hud.telescope.telescopeView.get();
        if (own || !child.activeSelf() || child.isPendingDestroy()) continue;
        if (TakesTouches(child)) return &child;
    }
    return nullptr;
}

bool TopView::CloseTop(MainCanvasController& hud) {
    if (engine::GameObject* popup = FindPopup(hud)) {
        if (engine::Button* close = CloseButtonOf(*popup)) {
            close->Click();
        } else {
            hud.world().Destroy(popup);
        }
        return true;
    }
    if (hud.telescope.telescopeView && hud.telescope.telescopeView->activeSelf()) {
        hud.ClickBackTelescopeBtn();
        return true;
    }
    return false;
}
