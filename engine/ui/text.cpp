/*
 * Reads colour tags out of a text and works out the pixel sizes it may be drawn at. Runs walks the
 * string once with a stack of colours, cutting a new run where a tag changes the top. PlainText
 * joins those runs, so both agree on what counts as a tag.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

bool ParseHexByte(std::string_view two, float& out) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    // Parsing stops at the first bad digit, so the end is checked too: "4g" fails rather than
    // reading as 4.
    if (error != std::errc{} || end != two.data() + two.size()) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

}  // namespace

bool ParseColor(std::string_view text, vec4& color) {
    // A tag's value may be quoted: <color="grey">.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    static const std::pair<std::string_view, vec4> kNames[] = {
        {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}},     {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},  {"yellow", {1, 0.92f, 0.016f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& [name, value] : kNames) {
        if (text == name) {
            color = value;
            return true;
        }
    }
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha stays 1 when six digits are given. The caller's colour is left alone until every pair
    // has been read.
    vec4 parsed{1.0f};
    for (size_t i = 0; i * 2 < text.size(); ++i) {
        if (!ParseHexByte(text.substr(i * 2, 2), parsed[static_cast<int>(i)])) return false;
    }
    color = parsed;
    return true;
}

std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> runs;
    std::vector<vec4> stack{color};
    std::string current;
    auto flush = [&] {
        // Takes the colour on top of the stack, so it must run before a push or pop.
        if (!current.empty()) runs.push_back({std::move(current), stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text.compare(i, 7, "<color=") == 0) {
            const size_t close = text.find('>', i);
            vec4 parsed;
            if (close != std::string::npos && ParseColor(std::string_view(text).substr(i + 7, close - i - 7), parsed)) {
                flush();
                // A faded text fades its tagged parts too; the alpha of an enclosing tag doesn't
                // count.
                parsed.a *= color.a;
                stack.push_back(parsed);
                i = close + 1;
                continue;
            }
        }
        // The bottom colour is never popped; a closing tag without an opening one is shown as
        // text.
        if (richText && text.compare(i, 8, "</color>") == 0 && stack.size() > 1) {
            flush();
            stack.pop_back();
            i += 8;
            continue;
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const auto& run : Runs()) plain += run.text;
    return plain;
}

int Text::DrawnPixelSize() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    const float scale = rect ? rect->CanvasScale() : 1.0f;
    // At a canvas scale of 0.5, a text scale of 1 and a pixel ratio of 2, size 36 gives 18 and is
    // raised to 24.
    const float smallest = kMinPoints * world().screen().pixelRatio();
    return static_cast<int>(std::lround(std::max(static_cast<float>(fontSize) * scale * world().textScale(), smallest)));
}

int Text::FloorPixelSize() const {
    const int drawn = DrawnPixelSize();
    const float smallest = kMinFitPoints * world().screen().pixelRatio();
    // At pixel ratio 1 and the default fitFloor, a drawn size of 40 may shrink to 24, while 14
    // stops at 10, not 8.
    const float floor = std::max(static_cast<float>(drawn) * std::clamp(fitFloor, 0.0f, 1.0f), smallest);
    return std::min(drawn, static_cast<int>(std::lround(floor)));
}

}  // namespace engine
