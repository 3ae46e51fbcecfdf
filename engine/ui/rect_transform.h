#pragma once
// Layout of a UI element inside its parent: anchors (fractions of the parent rect), a pivot,
// a size added to the anchored span and an offset of the pivot. Units are reference pixels
// of the canvas (1080 x 1920 portrait), origin bottom-left. The transform's scale and its turn
// about z (degrees, anticlockwise) apply about the pivot and carry on to the children.
#include <array>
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

// A rect as drawn: `upright`, then turned `degrees` anticlockwise about its centre.
struct TurnedRect {
    UiRect upright;
    float degrees = 0.0f;
    // Bottom-left, bottom-right, top-right, top-left, after the turn.
    std::array<vec2, 4> Corners() const;
    // The axis-aligned box round the turned corners.
    UiRect Bounds() const;
    // Inside the turned quad itself, not just its box.
    bool Contains(vec2 point) const;
    // Turns a point of the upright rect as the rect is turned.
    vec2 Turn(vec2 point) const;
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
    // The rect on the canvas after every ancestor's scale and turn (reference pixels).
    TurnedRect CanvasFrame() const;
    // The same in screen pixels.
    TurnedRect ScreenFrame() const;
    // The boxes round those: what a turned element covers.
    UiRect CanvasRect() const { return CanvasFrame().Bounds(); }
    UiRect ScreenRect() const { return ScreenFrame().Bounds(); }
    // Whether a screen point lies on the element's turned quad (what touches hit).
    bool ScreenContains(vec2 point) const { return ScreenFrame().Contains(point); }
    // The same for many rects read while nothing changes (one hit test): the rects laid out
    // under one nonzero `pass` are laid out once in it, shared by their children.
    bool ScreenContains(vec2 point, uint64_t pass) const;
    // Scale from canvas units to screen pixels of the canvas this element is on.
    float CanvasScale() const;

private:
    // Scale, then turn, then offset. A turned child of a parent scaled unevenly is drawn
    // turned rather than sheared.
    struct Mapping {
        vec2 scale{1.0f};
        float degrees = 0.0f;
        vec2 offset{0.0f};
        vec2 Apply(vec2 p) const;
    };
    // Who this rect hangs from, found again only after the scene's shape changed.
    struct Links {
        uint64_t version = UINT64_MAX;
        const Canvas* ownCanvas = nullptr;
        const RectTransform* parentRect = nullptr;
        const Canvas* canvas = nullptr;  // the nearest canvas at or above this element
    };
    // The rect inside its parent's rect, and its pivot's place there.
    struct Placed {
        UiRect rect;
        vec2 pivotPoint{0.0f};
    };
    Placed PlaceIn(const UiRect& parentRect) const;
    void Layout(UiRect& rect, Mapping& toCanvas, uint64_t pass = 0) const;
    void LayoutInParent(const Links& links, UiRect& rect, Mapping& toCanvas, uint64_t pass) const;
    TurnedRect CanvasFrame(uint64_t pass) const;
    TurnedRect ScreenFrame(uint64_t pass) const;
    // The transform's own turn about z, in degrees.
    float OwnDegrees() const;
    const Links& Linked() const;

    mutable Links links_;
    // The last pass's layout.
    struct Laid {
        uint64_t pass = 0;
        UiRect rect;
        Mapping toCanvas;
    };
    mutable Laid laid_;
};

}  // namespace engine
