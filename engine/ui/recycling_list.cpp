/*
 * Shows a long list with only as many row objects as the viewport needs. UpdateRows turns the
 * scroll offset into a range of slots, moves rows outside it from live_ to pool_, and takes,
 * places and fills rows for the slots that came in. It runs from the ScrollRect's change handler
 * and again in LateUpdate. ResetItems sets the count, without which no rows appear, and sizes the
 * content before it corrects the scroll position. Slots are places along the list; ItemAt maps
 * them to items, which repeat when the list is circular.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

ScrollRect* RecyclingList::Scroll() {
    if (scroll_) return scroll_.get();
    auto* scroll = gameObject().GetComponent<ScrollRect>();
    if (!scroll) return nullptr;
    scroll_ = Ref<ScrollRect>(scroll);
    Ref<RecyclingList> self(this);
    // The ScrollRect keeps this handler and nothing here removes it, so it tests `self` before
    // each call. Caching scroll_ first keeps later calls from subscribing again.
    scroll->onValueChanged.push_back([self](vec2) {
        if (self) self->UpdateRows();
    });
    return scroll;
}

void RecyclingList::Awake() { Scroll(); }

bool RecyclingList::Vertical() {
    ScrollRect* scroll = Scroll();
    // Vertical wins when both axes are on, when neither is, and when there is no ScrollRect.
    return !scroll || scroll->vertical || !scroll->horizontal;
}

// UpdateRows divides by the pitch, so it is held above zero even if a negative spacing cancels the
// item size.
float RecyclingList::Pitch() const { return std::max(itemSize + spacing, 1e-3f); }

int RecyclingList::ItemAt(long slot) const {
    if (!circular) return static_cast<int>(slot);
    const long n = count_;
    // The second modulo brings negative slots into range: with 5 items, slot -1 gives -1, then 4.
    // The count must be above zero here, which holds because UpdateRows makes slots only then.
    return static_cast<int>(((slot % n) + n) % n);
}

float RecyclingList::ContentLength() const {
    // Spacing lies only between items: 3 items of 100 with spacing 10 and padding 20 come to 40 +
    // 300 + 20 = 360, plus trailing.
    return 2.0f * padding + trailing + static_cast<float>(count_) * itemSize +
           static_cast<float>(std::max(0, count_ - 1)) * spacing;
}

float RecyclingList::Offset() {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content) return 0.0f;
    const vec2 position = scroll->content->anchoredPosition;
    // Scrolling onward moves the content up (y grows) or left (x falls), so the sign flips for the
    // horizontal axis and the distance is positive on both.
    return Vertical() ? position.y : -position.x;
}

vec2 RecyclingList::PositionForOffset(float offset) {
    ScrollRect* scroll = Scroll();
    vec2 position = scroll && scroll->content ? scroll->content->anchoredPosition : vec2(0.0f);
    (Vertical() ? position.y : position.x) = Vertical() ? offset : -offset;
    return position;
}

void RecyclingList::LayoutContent() {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content) return;
    RectTransform& content = *scroll->content;
    // A circular list has no ends to measure. Its content serves only as an origin, and rows are
    // placed outside its rect on either side.
    const float length = circular ? 0.0f : ContentLength();
    if (Vertical()) {
        // Anchor and pivot at the top edge make position 0 the start of the list and let a change
        // of length grow or shrink the bottom only.
        content.anchorMin = {0.0f, 1.0f};
        content.anchorMax = {1.0f, 1.0f};
        content.pivot = {0.5f, 1.0f};
        content.sizeDelta = {0.0f, length};
    } else {
        content.anchorMin = {0.0f, 0.0f};
        content.anchorMax = {0.0f, 1.0f};
        content.pivot = {0.0f, 0.5f};
        content.sizeDelta = {length, 0.0f};
    }
    // With any other movement type, Correction would pull the zero-length content back to its
    // start.
    if (circular) scroll->movementType = MovementType::Unrestricted;
}

void RecyclingList::PlaceRow(GameObject& row, long slot) {
    auto* rect = row.GetComponent<RectTransform>();
    if (!rect) rect = row.AddComponent<RectTransform>();
    // Circular slots may be negative, which places the row before the content's start.
    const float start = padding + static_cast<float>(slot) * Pitch();
    if (Vertical()) {
        rect->anchorMin = {0.0f, 1.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
        rect->anchoredPosition = {0.0f, -start};
        rect->sizeDelta = {0.0f, itemSize};
    } else {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {0.0f, 1.0f};
        rect->pivot = {0.0f, 0.5f};
        rect->anchoredPosition = {start, 0.0f};
        rect->sizeDelta = {itemSize, 0.0f};
    }
}

GameObject* RecyclingList::TakeRow() {
    while (!pool_.empty()) {
        Ref<GameObject> row = pool_.back();
        pool_.pop_back();
        // Rows destroyed while they waited in the pool are dropped here.
        if (!row) continue;
        row->SetActive(true);
        return row.get();
    }
    ScrollRect* scroll = Scroll();
    if (!createRow || !scroll || !scroll->content) return nullptr;
    GameObject* row = world().InstantiateWith(createRow, &scroll->content->transform());
    if (row) ++created_;
    return row;
}

void RecyclingList::UpdateRows() {
    ScrollRect* scroll = Scroll();
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!scroll || !viewport) return;
    // This empty range stands when there are no items, and sends every live row to the pool.
    long first = 0;
    long last = -1;
    if (count_ > 0) {
        const float offset = Offset();
        const float view = viewport->LocalRect().size()[Vertical() ? 1 : 0];
        // Rows that only touch the view's edge are left out. With items of 100, spacing 10, no
        // padding, offset 250 and view 300, first is floor(150 / 110) + 1 = 2, as slot 1 ends at
        // 210, and last is ceil(550 / 110) - 1 = 4, as slot 5 starts right at 550.
        first = static_cast<long>(std::floor((offset - padding - itemSize) / Pitch())) + 1;
        last = static_cast<long>(std::ceil((offset + view - padding) / Pitch())) - 1;
        if (!circular) {
            first = std::max(first, 0L);
            last = std::min(last, static_cast<long>(count_) - 1);
        }
    }
    // Rows that stay in view are not filled again, so changed data needs RefreshVisible.
    if (Showing(first, last)) return;
    // Leaving rows go to the pool before new ones are taken, so a row scrolled off one end can
    // serve the other in the same update. Destroyed rows are erased too, which lets their slots be
    // made anew.
    std::erase_if(live_, [&](Slot& slot) {
        if (!slot.row) return true;
        if (slot.slot >= first && slot.slot <= last) return false;
        slot.row->SetActive(false);
        pool_.push_back(slot.row);
        return true;
    });
    for (long slot = first; slot <= last; ++slot) {
        const bool shown = std::any_of(live_.begin(), live_.end(), [slot](const Slot& s) { return s.slot == slot; });
        if (shown) continue;
        GameObject* row = TakeRow();
        // Slots left without a row make the count in Showing fall short, so the next update tries
        // them again.
        if (!row) return;
        PlaceRow(*row, slot);
        live_.push_back({slot, Ref<GameObject>(row)});
        if (fillRow) fillRow(*row, ItemAt(slot));
    }
    // New slots may belong ahead of the rows that stayed; Showing and liveRows rely on slot order.
    std::sort(live_.begin(), live_.end(), [](const Slot& a, const Slot& b) { return a.slot < b.slot; });
}

bool RecyclingList::Showing(long first, long last) const {
    // Live slots are sorted and distinct, so the ends and the count say it all.
    if (live_.size() != static_cast<size_t>(std::max(0L, last - first + 1))) return false;
    if (!live_.empty() && (live_.front().slot != first || live_.back().slot != last)) return false;
    return std::all_of(live_.begin(), live_.end(), [](const Slot& s) { return static_cast<bool>(s.row); });
}

void RecyclingList::ResetItems(int count) {
    count_ = std::max(0, count);
    LayoutContent();
    // Pooling even the rows that will stay visible forces UpdateRows to fill each of them with the
    // new data.
    for (Slot& slot : live_) {
        if (!slot.row) continue;
        slot.row->SetActive(false);
        pool_.push_back(slot.row);
    }
    // This must come before SetContentPosition, whose handler calls UpdateRows: a row still live
    // and already pooled could be handed out twice.
    live_.clear();
    if (ScrollRect* scroll = Scroll()) {
        scroll->StopMovement();
        scroll->SetContentPosition(scroll->contentPosition() + scroll->Correction());
    }
    // Needed when the position did not change and no handler ran; otherwise Showing normally ends
    // it at once.
    UpdateRows();
}

void RecyclingList::RefreshVisible() {
    if (!fillRow) return;
    for (const Slot& slot : live_) {
        if (slot.row) fillRow(*slot.row, ItemAt(slot.slot));
    }
}

float RecyclingList::OffsetOf(int index) {
    const float offset = padding + static_cast<float>(index) * Pitch();
    if (circular) return offset - padding;
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    const float view = viewport ? viewport->LocalRect().size()[Vertical() ? 1 : 0] : 0.0f;
    // The item stops `padding` short of the view's start, except near the end. With 10 items of
    // 100, spacing 10, no padding and view 300, index 8 asks for 880 but is held to 1090 - 300 =
    // 790. A circular list goes to slot `index` itself, not to the nearest repeat.
    return std::clamp(offset - padding, 0.0f, std::max(0.0f, ContentLength() - view));
}

void RecyclingList::ScrollTo(int index) {
    if (ScrollRect* scroll = Scroll()) {
        scroll->StopMovement();
        scroll->SetContentPosition(PositionForOffset(OffsetOf(index)));
    }
}

TweenHandle RecyclingList::SmoothScrollTo(int index, float duration) {
    ScrollRect* scroll = Scroll();
    if (!scroll) return {};
    return scroll->SmoothScrollTo(PositionForOffset(OffsetOf(index)), duration);
}

std::vector<RecyclingList::LiveRow> RecyclingList::liveRows() const {
    std::vector<LiveRow> rows;
    for (const Slot& slot : live_) {
        if (slot.row) rows.push_back({ItemAt(slot.slot), slot.row.get()});
    }
    return rows;
}

GameObject* RecyclingList::RowFor(int index) const {
    // A short circular list can show one item in several rows; the first in slot order is
    // returned.
    for (const Slot& slot : live_) {
        if (slot.row && ItemAt(slot.slot) == index) return slot.row.get();
    }
    return nullptr;
}

// Catches what moves no content, such as a resized viewport or a destroyed row.
void RecyclingList::LateUpdate() { UpdateRows(); }

}  // namespace engine
