#include "engine/ui/ui_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite_factory.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

// The atom cyan of the look (#39D7FF).
constexpr vec4 kRingColor{0.224f, 0.843f, 1.0f, 1.0f};
// Seconds for the ring to cover most of the way to a new control.
constexpr float kEaseSeconds = 0.06f;
// Above every canvas the game makes.
constexpr int kRingSortingOrder = 30000;

const RectTransform* RectOf(const Component& component) { return component.gameObject().GetComponent<RectTransform>(); }

ScrollRect* ScrollViewOf(const Button& button) {
    for (const Transform* t = button.transform().parent(); t; t = t->parent()) {
        if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) return scroll;
    }
    return nullptr;
}

bool Below(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &ancestor) return true;
    }
    return false;
}

float Area(const Button& button) {
    const vec2 size = RectOf(button)->ScreenRect().size();
    return size.x * size.y;
}

// Top rows first, then left to right; rows a few pixels apart count as one.
bool ReadsBefore(const Button* a, const Button* b) {
    const UiRect ra = RectOf(*a)->ScreenRect(), rb = RectOf(*b)->ScreenRect();
    constexpr float kRowSlack = 8.0f;
    if (std::abs(ra.center().y - rb.center().y) > kRowSlack) return ra.center().y > rb.center().y;
    return ra.center().x < rb.center().x;
}

}  // namespace

bool UiFocus::Reachable(const Button& button) const {
    if (!button.interactable || !button.isActiveAndEnabled()) return false;
    const RectTransform* rect = RectOf(button);
    if (!rect) return false;
    const UiRect box = rect->ScreenRect();
    if (box.size().x <= 0.0f || box.size().y <= 0.0f) return false;
    const Screen& screen = world_.screen();
    // Rows of a scroll view count while the view can be touched: focusing one scrolls to it.
    const ScrollRect* scroll = ScrollViewOf(button);
    const RectTransform* probe = scroll ? RectOf(*scroll) : rect;
    if (!probe) return false;
    const UiRect probeBox = probe->ScreenRect();
    const vec2 point = glm::clamp(probeBox.center(), vec2(0.0f),
                                  vec2(static_cast<float>(screen.width()), static_cast<float>(screen.height())));
    const Graphic* hit = world_.ui().HitTest(point);
    if (!hit) return false;
    if (scroll) return Below(hit->gameObject(), scroll->gameObject());
    return hit->gameObject().GetComponentInParent<Button>() == &button;
}

std::vector<Button*> UiFocus::Candidates() const {
    std::vector<Button*> found;
    for (const auto& entry : world_.ComponentsOfType<Button>()) {
        if (!entry.component->isDestroyed() && Reachable(*entry.typed)) found.push_back(entry.typed);
    }
    std::stable_sort(found.begin(), found.end(), ReadsBefore);
    return found;
}

Button* UiFocus::FirstChoice(const std::vector<Button*>& candidates) const {
    Button* best = nullptr;
    for (Button* button : candidates) {
        if (!best || button->focusRank > best->focusRank ||
            (button->focusRank == best->focusRank && Area(*button) > Area(*best))) {
            best = button;
        }
    }
    return best;
}

void UiFocus::Focus(Button* button) {
    focused_ = button;
    if (!button) return;
    ScrollIntoView(*button);
    if (button->onFocus) button->onFocus();
}

void UiFocus::ScrollIntoView(Button& button) {
    ScrollRect* scroll = ScrollViewOf(button);
    const RectTransform* view = scroll ? RectOf(*scroll) : nullptr;
    if (!view) return;
    const UiRect port = view->ScreenRect(), row = RectOf(button)->ScreenRect();
    // The content follows a drag: moving it up by a pixel shows a pixel more below.
    vec2 pixels{0.0f};
    if (scroll->vertical) {
        if (row.min.y < port.min.y) pixels.y = port.min.y - row.min.y;
        if (row.max.y > port.max.y) pixels.y = port.max.y - row.max.y;
    }
    if (scroll->horizontal) {
        if (row.min.x < port.min.x) pixels.x = port.min.x - row.min.x;
        if (row.max.x > port.max.x) pixels.x = port.max.x - row.max.x;
    }
    if (pixels == vec2(0.0f)) return;
    scroll->StopMovement();
    scroll->SetContentPosition(scroll->contentPosition() + pixels * scroll->UnitsPerPixel());
}

void UiFocus::Cycle(bool back) {
    const std::vector<Button*> candidates = Candidates();
    if (candidates.empty()) return Focus(nullptr);
    const auto at = std::find(candidates.begin(), candidates.end(), focused_.get());
    if (at == candidates.end()) return Focus(FirstChoice(candidates));
    const auto index = static_cast<size_t>(at - candidates.begin());
    const size_t count = candidates.size();
    Focus(candidates[back ? (index + count - 1) % count : (index + 1) % count]);
}

bool UiFocus::ScrollTowardsUnmadeRows(ScrollRect& scroll, const Button& from, vec2 direction) {
    const RectTransform* view = RectOf(scroll);
    if (!view || !scroll.content) return false;
    const UiRect port = view->ScreenRect(), content = scroll.content->ScreenRect(), row = RectOf(from)->ScreenRect();
    // Nothing further that way: the content's end is already in the view.
    const float beyond = direction.y < 0.0f   ? port.min.y - content.min.y
                         : direction.y > 0.0f ? content.max.y - port.max.y
                         : direction.x < 0.0f ? port.min.x - content.min.x
                                              : content.max.x - port.max.x;
    if (beyond < 0.5f) return false;
    const float step = std::min(beyond, std::abs(glm::dot(row.size(), direction)));
    scroll.StopMovement();
    scroll.SetContentPosition(scroll.contentPosition() - direction * step * scroll.UnitsPerPixel());
    pendingMove_ = PendingMove{direction, row.center()};
    return true;
}

void UiFocus::MoveFocus(vec2 direction) { Step(direction, std::nullopt); }

void UiFocus::Step(vec2 direction, std::optional<vec2> outsideOrigin) {
    const std::vector<Button*> candidates = Candidates();
    Button* from = focused_.get();
    if (!from || std::find(candidates.begin(), candidates.end(), from) == candidates.end()) {
        return Focus(FirstChoice(candidates));
    }
    const vec2 origin = RectOf(*from)->ScreenRect().center();
    // After a scroll that made no row, what lies outside the list is measured from where the
    // focused row stood before it.
    const vec2 outside = outsideOrigin.value_or(origin);
    const ScrollRect* scroll = ScrollViewOf(*from);
    const bool alongScroll = scroll && ((direction.y != 0.0f && scroll->vertical) || (direction.x != 0.0f && scroll->horizontal));
    // The nearest that way, sideways distance counting double; along a scroll view its own
    // rows first, so the list is walked to its end before the focus leaves it.
    Button* best = nullptr;
    bool bestInScroll = false;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* button : candidates) {
        if (button == from) continue;
        const bool inScroll = alongScroll && ScrollViewOf(*button) == scroll;
        const vec2 offset = RectOf(*button)->ScreenRect().center() - (inScroll ? origin : outside);
        const float along = glm::dot(offset, direction);
        if (along < 1.0f) continue;
        const float sideways = std::abs(glm::dot(offset, vec2(-direction.y, direction.x)));
        const float score = along + 2.0f * sideways;
        if ((inScroll && !bestInScroll) || (inScroll == bestInScroll && score < bestScore)) {
            best = button;
            bestScore = score;
            bestInScroll = inScroll;
        }
    }
    // A recycling list makes only the rows in sight: the next one appears once scrolled to.
    ScrollRect* along = alongScroll && !bestInScroll && !outsideOrigin ? ScrollViewOf(*from) : nullptr;
    if (along && ScrollTowardsUnmadeRows(*along, *from, direction)) return;
    // Nowhere to go: a row scrolled a little off comes back into sight.
    Focus(best ? best : from);
}

Image* UiFocus::Ring() {
    if (ring_ && ringRoot_ && !ringRoot_->isPendingDestroy()) return ring_.get();
    GameObject& root = world_.CreateObject(kRingName);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>()->sortingOrder = kRingSortingOrder;
    GameObject& ringObject = world_.CreateObject("Ring", &root.transform());
    ringObject.AddComponent<RectTransform>()->SetAnchored(vec2(0.0f), vec2(0.0f), vec2(0.0f));
    auto* image = ringObject.AddComponent<Image>();
    image->sprite = MakeUiSprite("UI/FocusRing");
    image->color = kRingColor;
    image->raycastTarget = false;
    ringRoot_ = &root;
    ring_ = image;
    return image;
}

void UiFocus::PlaceRing() {
    const bool show = shown_ && focused_;
    if (!show) {
        if (ring_ && ringRoot_ && !ringRoot_->isPendingDestroy()) ringRoot_->SetActive(false);
        return;
    }
    Image* ring = Ring();
    ringRoot_->SetActive(true);
    const auto* canvas = ringRoot_->GetComponent<Canvas>();
    const float scale = canvas->scaleFactor();
    const float margin = kRingMargin * scale;
    UiRect target = RectOf(*focused_)->ScreenRect();
    target.min -= vec2(margin);
    target.max += vec2(margin);
    // A fresh ring appears in place; a moving one eases there on real time.
    const bool fresh = ringRect_.size() == vec2(0.0f);
    const float step = fresh ? 1.0f : 1.0f - std::exp(-world_.clock().unscaledDeltaTime() / kEaseSeconds);
    ringRect_.min = glm::mix(ringRect_.min, target.min, step);
    ringRect_.max = glm::mix(ringRect_.max, target.max, step);
    if (glm::length(ringRect_.min - target.min) + glm::length(ringRect_.max - target.max) < 0.5f) ringRect_ = target;
    auto* rect = ring->gameObject().GetComponent<RectTransform>();
    const vec2 origin = canvas->screenOffset();
    rect->SetAnchored(vec2(0.0f), (ringRect_.min - origin) / scale, ringRect_.size() / scale);
}

void UiFocus::ProcessInput() {
    const Input& input = world_.input();
    const bool tab = input.GetKeyDown(Key::Tab);
    const vec2 arrow = input.GetKeyDown(Key::Up)     ? vec2(0.0f, 1.0f)
                       : input.GetKeyDown(Key::Down)  ? vec2(0.0f, -1.0f)
                       : input.GetKeyDown(Key::Left)  ? vec2(-1.0f, 0.0f)
                       : input.GetKeyDown(Key::Right) ? vec2(1.0f, 0.0f)
                                                      : vec2(0.0f);
    const bool enter = input.GetKeyDown(Key::Enter);
    for (const Touch& touch : input.touches()) {
        // A touch of the player's own hides the ring; the controller's sky tap leaves it.
        if (touch.phase == TouchPhase::Began && touch.fingerId != Input::kPadFinger) shown_ = false;
    }
    if (const std::optional<PendingMove> pending = std::exchange(pendingMove_, std::nullopt); pending && shown_ && focused_) {
        Step(pending->direction, pending->from);
    }
    const bool key = tab || enter || arrow != vec2(0.0f);
    if (!key && !shown_) return PlaceRing();
    if (focused_ && !Reachable(*focused_)) focused_ = nullptr;
    if (!shown_) {
        // The first key only shows where the focus is, so it never presses by surprise.
        shown_ = true;
        ringRect_ = UiRect{};
        Focus(FirstChoice(Candidates()));
    } else if (!focused_) {
        // Its control went or was covered (a pop-up opened or closed): start again there.
        Focus(FirstChoice(Candidates()));
    } else if (tab) {
        Cycle(input.GetKey(Key::Shift));
    } else if (arrow != vec2(0.0f)) {
        MoveFocus(arrow);
    } else if (enter) {
        Ref<Button> pressed = focused_;
        pressed->Click();
    }
    PlaceRing();
}

}  // namespace engine
