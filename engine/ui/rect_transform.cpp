#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {

const RectTransform::Links& RectTransform::Linked() const {
    const uint64_t version = world().hierarchyVersion();
    if (links_.version == version) return links_;
    links_.version = version;
    links_.ownCanvas = gameObject().GetComponent<Canvas>();
    const Transform* parent = transform().parent();
    links_.parentRect = !links_.ownCanvas && parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    links_.canvas = gameObject().GetComponentInParent<Canvas>();
    return links_;
}

UiRect RectTransform::LocalRect() const {
    UiRect rect;
    Mapping mapping;
    Layout(rect, mapping);
    return rect;
}

void RectTransform::Layout(UiRect& rect, Mapping& toCanvas) const {
    const Links& links = Linked();
    if (const Canvas* canvas = links.ownCanvas) {
        rect = {vec2(0.0f), canvas->size()};
        toCanvas = {};
        return;
    }
    UiRect parentRect{vec2(0.0f), Canvas::kReference};
    Mapping parentMap;
    if (const RectTransform* parent = links.parentRect) parent->Layout(parentRect, parentMap);
    const vec2 anchorLow = parentRect.min + parentRect.size() * anchorMin;
    const vec2 anchorHigh = parentRect.min + parentRect.size() * anchorMax;
    const vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    const vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    rect.min = pivotPoint - size * pivot;
    rect.max = rect.min + size;
    // Scale about the pivot, as a pop-in grows from its centre.
    const vec2 scale = vec2(transform().localScale());
    toCanvas.scale = parentMap.scale * scale;
    toCanvas.offset = parentMap.Apply(pivotPoint - pivotPoint * scale);
}

UiRect RectTransform::CanvasRect() const {
    UiRect rect;
    Mapping toCanvas;
    Layout(rect, toCanvas);
    UiRect mapped{toCanvas.Apply(rect.min), toCanvas.Apply(rect.max)};
    // A negative scale flips the corners; keep min below max.
    return {glm::min(mapped.min, mapped.max), glm::max(mapped.min, mapped.max)};
}

float RectTransform::CanvasScale() const {
    const Canvas* canvas = Linked().canvas;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

UiRect RectTransform::ScreenRect() const {
    const UiRect rect = CanvasRect();
    const Canvas* canvas = Linked().canvas;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const vec2 offset = canvas ? canvas->screenOffset() : vec2(0.0f);
    return {rect.min * scale + offset, rect.max * scale + offset};
}

}  // namespace engine
