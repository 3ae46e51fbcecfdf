#pragma once
// Routes touches to the UI: finds the topmost graphic under a point, presses and clicks
// buttons, hands drags and the wheel to scroll views, and tells the 3D input whether a touch
// is over the UI. A wheel over any UI is taken from the 3D view's pinch.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/math.h"

namespace engine {

class Button;
class Canvas;
class Component;
class DragHandler;
class GameObject;
class Graphic;
class RectTransform;
class World;
struct Touch;

class UiEvents {
public:
    // A touch must travel this far (screen pixels) before it counts as a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit UiEvents(World& world) : world_(world) {}

    // Called at the top of each frame, after input phases settle.
    void ProcessInput();
    // Topmost graphic that takes touches at a screen point, or null.
    Graphic* HitTest(vec2 screenPoint) const;
    bool IsPointerOverUI(vec2 screenPoint) const { return HitTest(screenPoint) != nullptr; }
    // Whether the finger is over the UI now (or, once lifted, was when it lifted). Answered
    // once a frame for a finger where it stands (on its first frame, by the hit its press
    // found): the 3D view's touch components each ask it every frame, and they agree on the
    // answer even if a script moves the UI between them.
    bool IsPointerOverUI(int fingerId) const;
    // Graphics in drawing order: canvases by sorting order, each tree depth first.
    const std::vector<Graphic*>& GraphicsInDrawOrder() const;

private:
    struct Press {
        Ref<Button> button;
        Ref<Button> refused;  // a non-interactable button that says why when pressed
        Ref<Component> dragTarget;  // the drag handler under the touch's start, if any
        vec2 start{0.0f};
        bool dragging = false;
    };
    Button* ButtonAt(vec2 screenPoint) const;
    // The enabled, interactable button on the hit graphic's object or above it.
    static Button* ButtonOf(const Graphic* hit);
    // The enabled but non-interactable button there that answers a press with `onRefused`.
    static Button* RefusingButtonOf(const Graphic* hit);
    void Begin(const Touch& touch);
    void Move(const Touch& touch, Press& press);
    void End(const Touch& touch, Press& press);
    void Wheel();

    // The drawn graphics, kept while every canvas stands where it was (a root or not), with the
    // same sorting order and no change in its root's tree (GameObject::branchVersion), as a tap
    // asks the same question several times a frame and its 3D effects and sounds change other
    // trees. What a hit test reads of a graphic's branch is found on its first visit; rects and
    // raycastTarget are read live.
    struct HitTarget {
        Graphic* graphic;
        bool resolved = false;
        const RectTransform* rect = nullptr;  // the graphic's own, may be null
        size_t masksBegin = 0, masksEnd = 0;  // the rects of its masking parents, in HitCache::masks
    };
    // What the list was built from, for each canvas of the world in the index's order.
    struct CanvasMark {
        const Canvas* canvas;
        const GameObject* root;  // its object when that is a root, else null
        uint64_t branchVersion;  // the root's, else 0
        int sortingOrder;
        bool operator==(const CanvasMark&) const = default;
    };
    struct HitCache {
        bool built = false;
        std::vector<CanvasMark> canvases;
        std::vector<Graphic*> graphics;
        std::vector<HitTarget> targets;
        std::vector<const GameObject*> maskObjects;  // sorted
        std::vector<const RectTransform*> masks;
    };
    const HitCache& Cache() const;
    bool Stale(const HitCache& cache) const;
    static CanvasMark MarkOf(const Canvas& canvas);
    void Rebuild(HitCache& cache) const;
    static void Resolve(HitCache& cache, HitTarget& target);

    struct FingerAnswer {
        uint64_t frame = 0;
        int fingerId = 0;
        vec2 position{0.0f};
        bool over = false;
    };

    World& world_;
    mutable HitCache cache_;
    mutable std::optional<FingerAnswer> fingerAnswer_;
    mutable uint64_t layoutPass_ = 0;  // numbers the hit tests, for RectTransform::ScreenContains
    std::map<int, Press> pressed_;
};

// The drag handler of a component that is one (null otherwise).
DragHandler* AsDragHandler(Component* component);

}  // namespace engine
