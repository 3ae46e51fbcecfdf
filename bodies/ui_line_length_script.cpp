/*
 * Places the line once, in Start, by measuring its two neighbours in pixels and dividing by the
 * canvas scale.
 */
#include "bodies/ui_line_length_script.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

void UILineLengthScript::Start() {
    if (!canvasRect || !bonusRect || !tabsRect || !lineRect) return;
    const float s = canvasRect->transform().localScale().x;
    if (s == 0.0f) return;  // a canvas not laid out yet has no measure
    const float W = static_cast<float>(world().screen().width());
    const float bx = bonusRect->transform().position().x, bw = bonusRect->sizeDelta.x;
    const float tx = tabsRect->transform().position().x, tw = tabsRect->sizeDelta.x;
    const float bonusRight = bx + s * bw;
    // With W 1920, s 1, bonusRight 300, tx 1800 and tw 500, R is 620 and the gap L is 1000. Its
    // middle, 800, lies 160 left of the screen's centre, hence x = -160.
    const float R = W - tx + s * tw;
    const float L = (W - bonusRight - R) / s;
    lineRect->anchoredPosition.x = -((R - bonusRight) * 0.5f / s);
    lineRect->sizeDelta.x = L - 20.0f * s;
    engine::Log::Info(fmt::format("l: {}", L));
}
