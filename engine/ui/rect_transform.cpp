/*
 * Resolves a UI element's anchors, pivot and size into a rect in its parent's space, then into a
 * turned rect on the canvas and on the screen. LocalRect climbs the parent rects for placement
 * alone. CanvasFrame runs Layout, which recurses up through LayoutInParent to a canvas or a
 * parentless rect and folds scale, turn and offset on the way back down; ScreenFrame then adds the
 * canvas's scale and offset. Two mutable caches serve these const calls: links_, keyed by the
 * world's hierarchy version, and laid_, keyed by a nonzero pass.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.0f;

vec2 Turned(vec2 p, float degrees) {
    // An exact zero hands the point back untouched, so an unturned rect picks up no rounding
    // error.
    if (degrees == 0.0f) return p;
    const float c = std::cos(degrees * kRadians), s = std::sin(degrees * kRadians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace

vec2 TurnedRect::Turn(vec2 point) const {
    const vec2 centre = upright.center();
    return centre + Turned(point - centre, degrees);
}

std::array<vec2, 4> TurnedRect::Corners() const {
    const UiRect& r = upright;
    return {Turn(r.min), Turn({r.max.x, r.min.y}), Turn(r.max), Turn({r.min.x, r.max.y})};
}

UiRect TurnedRect::Bounds() const {
    if (degrees == 0.0f) return upright;
    const std::array<vec2, 4> corners = Corners();
    UiRect box{corners[0], corners[0]};
    for (const vec2& corner : corners) {
        box.min = glm::min(box.min, corner);
        box.max = glm::max(box.max, corner);
    }
    return box;
}

bool TurnedRect::Contains(vec2 point) const {
    const vec2 centre = upright.center();
    // Turning the point back is the same test as turning the rect. With a rect of 0..100 by 0..20
    // turned 90 degrees, the point (50, 55) lies (0, 45) from the centre, turns back to (45, 0),
    // and so is tested as (95, 10): inside.
    return upright.Contains(centre + Turned(point - centre, -degrees));
}

vec2 RectTransform::Mapping::Apply(vec2 p) const { return Turned(p * scale, degrees) + offset; }

float RectTransform::OwnDegrees() const {
    const vec3 x = transform().localRotation() * vec3(1.0f, 0.0f, 0.0f);
    // A turn so small that its cosine rounds to 1 counts as none, which keeps the exact-zero
    // shortcuts in Turned and Bounds working.
    if (x.x == 1.0f) return 0.0f;
    return std::atan2(x.y, x.x) / kRadians;
}

const RectTransform::Links& RectTransform::Linked() const {
    const uint64_t version = world().hierarchyVersion();
    if (links_.version == version) return links_;
    links_.version = version;
    links_.ownCanvas = gameObject().GetComponent<Canvas>();
    const Transform* parent = transform().parent();
    // An element with its own canvas gets no parent rect, so the climb ends there even if the
    // canvas object has a parent.
    links_.parentRect = !links_.ownCanvas && parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // The parent rect's canvas is the one above it: each rect of a tree looks up one level.
    links_.canvas = links_.ownCanvas ? links_.ownCanvas
                    : links_.parentRect ? links_.parentRect->Linked().canvas
                                        : gameObject().GetComponentInParent<Canvas>();
    return links_;
}

// Only rects up the chain, no scales or turns: scroll views and lists ask every frame.
UiRect RectTransform::LocalRect() const {
    const Links& links = Linked();
    if (const Canvas* canvas = links.ownCanvas) return {vec2(0.0f), canvas->size()};
    // Without a parent rect, a rect of the canvas reference size at the origin stands in.
    const UiRect parentRect = links.parentRect ? links.parentRect->LocalRect() : UiRect{vec2(0.0f), Canvas::kReference};
    return PlaceIn(parentRect).rect;
}

RectTransform::Placed RectTransform::PlaceIn(const UiRect& parentRect) const {
    const vec2 anchorLow = parentRect.min + parentRect.size() * anchorMin;
    const vec2 anchorHigh = parentRect.min + parentRect.size() * anchorMax;
    // The size is the anchored span plus sizeDelta. In a parent 0..1000 wide, anchors 0 and 1 with
    // sizeDelta -40 give 960; a pivot of 0.5 lands at 500, so the rect runs from 20 to 980.
    const vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    Placed placed;
    placed.pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    placed.rect.min = placed.pivotPoint - size * pivot;
    placed.rect.max = placed.rect.min + size;
    return placed;
}

void RectTransform::Layout(UiRect& rect, Mapping& toCanvas, uint64_t pass) const {
    // Pass 0 bypasses the cache. A nonzero pass returns what was first laid out under it, so
    // callers need a new number once anything has moved.
    if (pass != 0 && laid_.pass == pass) {
        rect = laid_.rect;
        toCanvas = laid_.toCanvas;
        return;
    }
    const Links& links = Linked();
    if (const Canvas* canvas = links.ownCanvas) {
        // A canvas fills its own size and starts from the identity mapping: its anchors and its
        // transform's scale and turn are not read.
        rect = {vec2(0.0f), canvas->size()};
        toCanvas = {};
    } else {
        LayoutInParent(links, rect, toCanvas, pass);
    }
    if (pass != 0) laid_ = {pass, rect, toCanvas};
}

void RectTransform::LayoutInParent(const Links& links, UiRect& rect, Mapping& toCanvas, uint64_t pass) const {
    UiRect parentRect{vec2(0.0f), Canvas::kReference};
    Mapping parentMap;
    if (const RectTransform* parent = links.parentRect) parent->Layout(parentRect, parentMap, pass);
    const Placed placed = PlaceIn(parentRect);
    rect = placed.rect;
    const vec2 pivotPoint = placed.pivotPoint;
    // Scale and turn about the pivot, as a pop-in grows from its centre and a wheel turns
    // about its hub.
    toCanvas.scale = parentMap.scale * vec2(transform().localScale());
    toCanvas.degrees = parentMap.degrees + OwnDegrees();
    // The offset must be zero while toCanvas.Apply runs below, so that it yields only the scaled
    // and turned pivot. The difference then pins the pivot where the parent maps it: pivot 100 at
    // scale 2 under an identity parent gives offset -100, so 100 stays at 100 while 110 goes to
    // 120.
    toCanvas.offset = vec2(0.0f);
    toCanvas.offset = parentMap.Apply(pivotPoint) - toCanvas.Apply(pivotPoint);
}

TurnedRect RectTransform::CanvasFrame() const { return CanvasFrame(0); }

TurnedRect RectTransform::CanvasFrame(uint64_t pass) const {
    UiRect rect;
    Mapping toCanvas;
    Layout(rect, toCanvas, pass);
    // A negative scale mirrors the size; the rect stays the right way up.
    const vec2 half = glm::abs(rect.size() * toCanvas.scale) * 0.5f;
    const vec2 centre = toCanvas.Apply(rect.center());
    return {{centre - half, centre + half}, toCanvas.degrees};
}

float RectTransform::CanvasScale() const {
    const Canvas* canvas = Linked().canvas;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

TurnedRect RectTransform::ScreenFrame() const { return ScreenFrame(0); }

bool RectTransform::ScreenContains(vec2 point, uint64_t pass) const { return ScreenFrame(pass).Contains(point); }

TurnedRect RectTransform::ScreenFrame(uint64_t pass) const {
    const TurnedRect frame = CanvasFrame(pass);
    const Canvas* canvas = Linked().canvas;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const vec2 offset = canvas ? canvas->screenOffset() : vec2(0.0f);
    // One scale serves both axes, so the angle carries over unchanged.
    return {{frame.upright.min * scale + offset, frame.upright.max * scale + offset}, frame.degrees};
}

}  // namespace engine
