#pragma once
// A list adapter for a scroll view: it sits beside the ScrollRect on the viewport, creates
// row objects only for the items that can be seen, and when a row scrolls out of view reuses
// it for the item scrolling in, asking `fillRow` to show that item. Rows are evenly spaced
// along the scroll direction (the ScrollRect's vertical or horizontal axis); items run from the
// top (or left). A circular list repeats its items without end in both directions.
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;
class World;

class RecyclingList : public Component {
public:
    using RowBuilder = std::function<GameObject&(World&)>;
    using RowFiller = std::function<void(GameObject& row, int index)>;

    RowBuilder createRow;  // builds one row (a template)
    RowFiller fillRow;     // shows item `index` (0-based) in a row
    float itemSize = 100.0f;  // along the scroll direction, viewport units
    float spacing = 0.0f;
    float padding = 0.0f;     // before the first and after the last item
    float trailing = 0.0f;    // room after the last item for an entry that follows the list
    bool circular = false;

    // Rebuilds the list for a new item count, keeping the scroll position where it can,
    // and fills every visible row.
    void ResetItems(int count);
    // Fills every live row again (the data changed).
    void RefreshVisible();
    void ScrollTo(int index);
    TweenHandle SmoothScrollTo(int index, float duration);

    int itemCount() const { return count_; }
    struct LiveRow {
        int index;
        GameObject* row;
    };
    // Rows showing items now, in screen order.
    std::vector<LiveRow> liveRows() const;
    GameObject* RowFor(int index) const;
    // Rows made so far, live or waiting for reuse.
    int createdRowCount() const { return created_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Slot {
        long slot;  // position along the list; item = slot modulo count when circular
        Ref<GameObject> row;
    };
    ScrollRect* Scroll();
    bool Vertical();
    float Pitch() const;
    int ItemAt(long slot) const;
    // Scroll distance from the list's start to the view's start.
    float Offset();
    float ContentLength() const;
    void LayoutContent();
    void PlaceRow(GameObject& row, long slot);
    GameObject* TakeRow();
    void UpdateRows();
    // Whether the live rows are exactly the slots first..last, all still there.
    bool Showing(long first, long last) const;
    float OffsetOf(int index);
    vec2 PositionForOffset(float offset);

    int count_ = 0;
    int created_ = 0;
    std::vector<Slot> live_;
    std::vector<Ref<GameObject>> pool_;
    Ref<ScrollRect> scroll_;  // subscribed to once found
};

// A recycling list whose items repeat without end (a carousel).
class CircularList : public RecyclingList {
public:
    CircularList() { circular = true; }
};

}  // namespace engine
