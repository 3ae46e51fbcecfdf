#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void Collect(GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) out.push_back(graphic);
    }
    for (Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

bool InsideMasks(const Graphic& graphic, vec2 screenPoint) {
    for (const Transform* t = graphic.transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<RectMask2D>()) continue;
        const auto* rect = t->gameObject().GetComponent<RectTransform>();
        if (rect && !rect->ScreenRect().Contains(screenPoint)) return false;
    }
    return true;
}

}  // namespace

std::vector<Graphic*> UiEvents::GraphicsInDrawOrder() const {
    std::vector<Canvas*> canvases;
    for (GameObject* root : world_.RootObjects()) {
        if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : canvases) Collect(canvas->gameObject(), graphics);
    return graphics;
}

Graphic* UiEvents::HitTest(vec2 screenPoint) const {
    const auto graphics = GraphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* graphic = *it;
        if (!graphic->raycastTarget) continue;
        const auto* rect = graphic->gameObject().GetComponent<RectTransform>();
        if (!rect || !rect->ScreenRect().Contains(screenPoint)) continue;
        if (InsideMasks(*graphic, screenPoint)) return graphic;
    }
    return nullptr;
}

Button* UiEvents::ButtonAt(vec2 screenPoint) const {
    Graphic* hit = HitTest(screenPoint);
    if (!hit) return nullptr;
    Button* button = hit->gameObject().GetComponentInParent<Button>();
    if (!button || !button->interactable || !button->isActiveAndEnabled()) return nullptr;
    return button;
}

bool UiEvents::IsPointerOverUI(int fingerId) const {
    for (const Touch& touch : world_.input().touches()) {
        if (touch.fingerId == fingerId) return IsPointerOverUI(touch.position);
    }
    return false;
}

void UiEvents::ProcessInput() {
    for (const Touch& touch : world_.input().touches()) {
        if (touch.phase == TouchPhase::Began) {
            Button* button = ButtonAt(touch.position);
            pressed_[touch.fingerId] = button;
            if (button) button->SetPressed(true);
            continue;
        }
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        auto it = pressed_.find(touch.fingerId);
        if (it == pressed_.end()) continue;
        Ref<Button> button = it->second;
        pressed_.erase(it);
        if (!button) continue;
        button->SetPressed(false);
        if (touch.phase == TouchPhase::Ended && ButtonAt(touch.position) == button.get()) button->Click();
    }
}

}  // namespace engine
