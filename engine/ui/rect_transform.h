#pragma once
// Layout of a UI element inside its parent: anchors (fractions of the parent rect), a pivot,
// a size added to the anchored span and an offset of the pivot. Units are reference pixels
// of the canvas (1080 x 1920 portrait), origin bottom-left.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Canvas;

struct UiRect {
    vec2 min{0.0f};
    vec2 max{0.0f};
    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

class RectTransform : public Component {
public:
    vec2 anchorMin{0.5f};
    vec2 anchorMax{0.5f};
    vec2 pivot{0.5f};
    vec2 sizeDelta{100.0f};
    vec2 anchoredPosition{0.0f};

    // Places the element with both anchors at one point of the parent and a fixed size.
    void SetAnchored(vec2 anchor, vec2 position, vec2 size) {
        anchorMin = anchorMax = pivot = anchor;
        anchoredPosition = position;
        sizeDelta = size;
    }
    // Stretches over the parent, inset by `inset` on every side.
    void Stretch(float inset = 0.0f) {
        anchorMin = vec2(0.0f);
        anchorMax = vec2(1.0f);
        pivot = vec2(0.5f);
        anchoredPosition = vec2(0.0f);
        sizeDelta = vec2(-2.0f * inset);
    }

    // The element's rect before scaling, in its parent's space.
    UiRect LocalRect() const;
    // The rect on the canvas after every ancestor's scale (reference pixels).
    UiRect CanvasRect() const;
    // The rect in screen pixels.
    UiRect ScreenRect() const;
    // Scale from canvas units to screen pixels of the canvas this element is on.
    float CanvasScale() const;

private:
    struct Mapping {
        vec2 scale{1.0f};
        vec2 offset{0.0f};
        vec2 Apply(vec2 p) const { return p * scale + offset; }
    };
    // Who this rect hangs from, found again only after the scene's shape changed.
    struct Links {
        uint64_t version = UINT64_MAX;
        const Canvas* ownCanvas = nullptr;
        const RectTransform* parentRect = nullptr;
        const Canvas* canvas = nullptr;  // the nearest canvas at or above this element
    };
    void Layout(UiRect& rect, Mapping& toCanvas) const;
    const Links& Linked() const;

    mutable Links links_;
};

}  // namespace engine
