/*
 * Finds the graphic under a screen point and turns touches and the wheel into clicks, refusals,
 * drags and scrolling. HitTest walks a cached list from the last drawn graphic to the first; the
 * cache is rebuilt when the canvases' marks differ, and a target's rect and masks are filled in on
 * first need. ProcessInput keeps one Press per finger: Begin records what was hit, Move may turn
 * it into a drag, which gives up the button, and End finishes the drag or clicks. The last answer
 * for a finger is reused within a frame and dropped when a drag or release may move things.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

// Every graphic of the world by its object, in the order each object holds them: taken from the
// world's index of graphics, so that the walk below casts no component.
using GraphicsByObject = std::vector<std::pair<const GameObject*, Graphic*>>;

GraphicsByObject IndexedGraphics(const World& world) {
    GraphicsByObject graphics;
    for (const auto& entry : world.ComponentsOfType<Graphic>()) {
        if (!entry.component->isDestroyed()) graphics.emplace_back(&entry.component->gameObject(), entry.typed);
    }
    // Sorted by object for the binary search in Collect; stable, so several graphics on one object
    // keep their order. std::less orders unrelated pointers, which a plain < need not.
    std::stable_sort(graphics.begin(), graphics.end(),
                     [](const auto& a, const auto& b) { return std::less<const GameObject*>()(a.first, b.first); });
    return graphics;
}

// Depth first, an object's own graphics before its children's: later entries are drawn over
// earlier ones, and HitTest relies on that order. An inactive object drops its whole branch.
void Collect(GameObject& object, const GraphicsByObject& graphics, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return;
    const auto own = std::equal_range(graphics.begin(), graphics.end(), std::make_pair(&object, nullptr),
                                      [](const auto& a, const auto& b) { return std::less<const GameObject*>()(a.first, b.first); });
    for (auto it = own.first; it != own.second; ++it) {
        if (it->second->isActiveAndEnabled()) out.push_back(it->second);
    }
    for (Transform* child : object.transform().children()) Collect(child->gameObject(), graphics, out);
}

}  // namespace

UiEvents::CanvasMark UiEvents::MarkOf(const Canvas& canvas) {
    const GameObject& object = canvas.gameObject();
    const bool root = !object.transform().parent();
    // Only a root canvas carries a branch version, as Rebuild collects graphics from root objects
    // alone.
    return {&canvas, root ? &object : nullptr, root ? object.branchVersion() : 0, canvas.sortingOrder};
}

bool UiEvents::Stale(const HitCache& cache) const {
    if (!cache.built) return true;
    const auto canvases = world_.ComponentsOfType<Canvas>();
    if (canvases.size() != cache.canvases.size()) return true;
    for (size_t i = 0; i < canvases.size(); ++i) {
        // Compared by position, so Rebuild must record the marks in this same iteration order,
        // nested and disabled canvases included.
        if (!(MarkOf(*canvases[i].typed) == cache.canvases[i])) return true;
    }
    return false;
}

void UiEvents::Rebuild(HitCache& cache) const {
    std::vector<Canvas*> canvases;
    for (GameObject* root : world_.RootObjects()) {
        if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    }
    // Stable, so canvases with equal sortingOrder keep the order of the root objects.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const GraphicsByObject indexed = IndexedGraphics(world_);
    cache.graphics.clear();
    for (Canvas* canvas : canvases) Collect(canvas->gameObject(), indexed, cache.graphics);
    cache.targets.clear();
    for (Graphic* graphic : cache.graphics) cache.targets.push_back({graphic});
    cache.maskObjects.clear();
    for (const auto& entry : world_.ComponentsOfType<RectMask2D>()) cache.maskObjects.push_back(&entry.component->gameObject());
    // Sorted for the binary search in Resolve.
    std::sort(cache.maskObjects.begin(), cache.maskObjects.end(), std::less<const GameObject*>());
    // Targets hold index ranges into this list, so both are emptied together.
    cache.masks.clear();
    cache.canvases.clear();
    for (const auto& entry : world_.ComponentsOfType<Canvas>()) cache.canvases.push_back(MarkOf(*entry.typed));
    cache.built = true;
}

const UiEvents::HitCache& UiEvents::Cache() const {
    if (Stale(cache_)) Rebuild(cache_);
    return cache_;
}

// Does its work once per target after a rebuild and appends the target's masks as the range
// [masksBegin, masksEnd). The range holds indices, as the vector may move when a later target adds
// its own.
void UiEvents::Resolve(HitCache& cache, HitTarget& target) {
    if (target.resolved) return;
    target.resolved = true;
    target.rect = target.graphic->gameObject().GetComponent<RectTransform>();
    target.masksBegin = cache.masks.size();
    // Starts at the parent, so a mask on the graphic's own object doesn't clip it.
    for (const Transform* t = target.graphic->transform().parent(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (!std::binary_search(cache.maskObjects.begin(), cache.maskObjects.end(), &object, std::less<const GameObject*>())) continue;
        if (const auto* rect = object.GetComponent<RectTransform>()) cache.masks.push_back(rect);
    }
    target.masksEnd = cache.masks.size();
}

const std::vector<Graphic*>& UiEvents::GraphicsInDrawOrder() const { return Cache().graphics; }

Graphic* UiEvents::HitTest(vec2 screenPoint) const {
    Cache();
    // Nothing moves during a hit test: each rect is laid out once in it, for all its children.
    const uint64_t pass = ++layoutPass_;
    const auto inside = [screenPoint, pass](const RectTransform* rect) { return rect->ScreenContains(screenPoint, pass); };
    for (auto it = cache_.targets.rbegin(); it != cache_.targets.rend(); ++it) {
        // Read live, so switching it needs no rebuild.
        if (!it->graphic->raycastTarget) continue;
        Resolve(cache_, *it);
        if (!it->rect) continue;
        // Masks first: a list's rows outside the point's mask are never laid out.
        const auto masks = std::span(cache_.masks).subspan(it->masksBegin, it->masksEnd - it->masksBegin);
        if (std::all_of(masks.begin(), masks.end(), inside) && inside(it->rect)) return it->graphic;
    }
    return nullptr;
}

Button* UiEvents::ButtonAt(vec2 screenPoint) const { return ButtonOf(HitTest(screenPoint)); }

Button* UiEvents::ButtonOf(const Graphic* hit) {
    if (!hit) return nullptr;
    // Only the button found here counts: if it is disabled, none further up is tried.
    Button* button = hit->gameObject().GetComponentInParent<Button>();
    if (!button || !button->interactable || !button->isActiveAndEnabled()) return nullptr;
    return button;
}

// The counterpart of ButtonOf: not interactable but with an onRefused callback, so a graphic never
// yields both.
Button* UiEvents::RefusingButtonOf(const Graphic* hit) {
    Button* button = hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
    if (!button || button->interactable || !button->onRefused || !button->isActiveAndEnabled()) return nullptr;
    return button;
}

bool UiEvents::IsPointerOverUI(int fingerId) const {
    const auto& touches = world_.input().touches();
    const auto touch = std::find_if(touches.begin(), touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    if (touch == touches.end()) return false;
    const uint64_t frame = world_.clock().frameCount();
    const auto& answer = fingerAnswer_;
    // One answer is kept, for one finger: a new frame, another finger or a moved touch works it
    // out afresh.
    if (answer && answer->frame == frame && answer->fingerId == fingerId && answer->position == touch->position) return answer->over;
    fingerAnswer_ = FingerAnswer{frame, fingerId, touch->position, IsPointerOverUI(touch->position)};
    return fingerAnswer_->over;
}

DragHandler* AsDragHandler(Component* component) { return dynamic_cast<DragHandler*>(component); }

namespace {

// The nearest enabled drag handler on the hit graphic's object or above it.
Component* DragTargetAt(const Graphic* hit) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (AsDragHandler(component.get()) && component->isActiveAndEnabled()) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

void UiEvents::Begin(const Touch& touch) {
    Press press;
    press.start = touch.position;
    Graphic* hit = HitTest(touch.position);
    // Taken beside the button, not instead of it: a press on a button inside a list can still
    // become a drag.
    press.dragTarget = DragTargetAt(hit);
    Button* button = ButtonOf(hit);
    press.button = button;
    if (button) button->SetPressed(true);
    if (!button) press.refused = RefusingButtonOf(hit);
    pressed_[touch.fingerId] = press;
    // A pressed button shrinks, which may change what lies under the finger; else this is the
    // frame's answer for the finger.
    if (!button) fingerAnswer_ = FingerAnswer{world_.clock().frameCount(), touch.fingerId, touch.position, hit != nullptr};
}

void UiEvents::Move(const Touch& touch, Press& press) {
    if (!press.dragTarget) return;
    fingerAnswer_.reset();  // a drag moves what it drags
    DragHandler* handler = AsDragHandler(press.dragTarget.get());
    if (!press.dragging) {
        if (glm::length(touch.position - press.start) < kDragThreshold) return;
        press.dragging = true;
        // A drag is not a tap: the button under the finger lets go without clicking.
        if (press.button) press.button->SetPressed(false);
        press.button = nullptr;
        handler->OnBeginDrag(touch.position);
        // Hands over the whole way since the press, so nothing moved before the threshold is lost:
        // pressed at x = 100 and now at 130, it gets 30, and later calls just their deltas.
        handler->OnDrag(touch.position - press.start);
        return;
    }
    handler->OnDrag(touch.deltaPosition);
}

void UiEvents::End(const Touch& touch, Press& press) {
    fingerAnswer_.reset();  // a drag ends, a button grows back, a click may open or close views
    if (press.dragging && press.dragTarget) {
        // The release may carry a last movement; a cancelled touch skips it but still gets
        // OnEndDrag.
        if (touch.phase == TouchPhase::Ended) Move(touch, press);
        AsDragHandler(press.dragTarget.get())->OnEndDrag(touch.position);
    }
    // The release must land on the same refusing button, and a drag or a cancelled touch says
    // nothing.
    if (Ref<Button> refused = press.refused; refused && touch.phase == TouchPhase::Ended && !press.dragging &&
                                             RefusingButtonOf(HitTest(touch.position)) == refused.get()) {
        const auto sayWhy = refused->onRefused;  // it may clear itself
        sayWhy();
        return;
    }
    Ref<Button> button = press.button;
    if (!button) return;
    // Let go in every case, even when the finger slid off or the touch was cancelled; only a
    // release over the same button clicks.
    button->SetPressed(false);
    if (touch.phase == TouchPhase::Ended && ButtonAt(touch.position) == button.get()) button->Click();
}

void UiEvents::Wheel() {
    Input& input = world_.input();
    if (input.mouseScrollDelta() == 0.0f) return;
    Graphic* hit = HitTest(input.scrollPosition());
    if (!hit) return;
    // Any graphic hit by the pointer claims the wheel, whether or not a ScrollRect takes it.
    input.ConsumeScroll();
    if (auto* scroll = dynamic_cast<ScrollRect*>(DragTargetAt(hit))) scroll->Scroll(input.mouseScrollDelta());
}

void UiEvents::ProcessInput() {
    Wheel();
    for (const Touch& touch : world_.input().touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        auto it = pressed_.find(touch.fingerId);
        // A finger without a recorded press is ignored.
        if (it == pressed_.end()) continue;
        if (touch.phase == TouchPhase::Moved) {
            Move(touch, it->second);
            continue;
        }
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        Press press = it->second;
        // End works on a copy, so its callbacks can change pressed_ without touching the press in
        // use.
        pressed_.erase(it);
        End(touch, press);
    }
}

}  // namespace engine
