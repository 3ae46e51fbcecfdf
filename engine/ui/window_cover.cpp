/*
 * Stretches a rect past its parent's edges until it spans the window, measuring the gaps in screen
 * pixels and converting them to parent units.
 */
#include "engine/ui/window_cover.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void WindowCover::Cover() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const Transform* up = gameObject().transform().parent();
    const auto* parent = up ? up->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect || !parent) return;
    const UiRect screen = parent->ScreenRect();
    const vec2 local = parent->LocalRect().size();
    // An empty parent would divide by zero below; the rect keeps its last placement.
    if (screen.size().x <= 0.0f || screen.size().y <= 0.0f) return;
    // Screen pixels beyond the parent on each side, in the parent's own units.
    const vec2 perPixel = local / screen.size();
    const vec2 window(static_cast<float>(world().screen().width()), static_cast<float>(world().screen().height()));
    const vec2 low = screen.min * perPixel;
    const vec2 high = (window - screen.max) * perPixel;
    rect->anchorMin = vec2(0.0f);
    rect->anchorMax = vec2(1.0f);
    rect->pivot = vec2(0.5f);
    // Stretched anchors add this to the parent's size: parent 200 to 700 of 1000 pixels, 250 units
    // wide, gives 100 + 150, shifted by 25.
    rect->sizeDelta = low + high;
    rect->anchoredPosition = (high - low) * 0.5f;
}

}  // namespace engine
