/*
 * Lays out text with fixed proportions of the pixel size instead of a font's measurements. Layout
 * decodes the text, lets FitPixelSize choose a size through the measure callback, then breaks,
 * aligns and places the lines using the advances of that size.
 */
#include "engine/platform/headless/fixed_text_geometry.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

namespace engine {

FontMetrics FixedTextGeometry::Metrics(int pixelSize) {
    const auto size = static_cast<float>(pixelSize);
    return {0.8f * size, -0.2f * size, 1.2f * size};
}

float FixedTextGeometry::Advance(char32_t code, int pixelSize) {
    if (code == U'\n') return 0.0f;
    // At 20 pixels an ideograph advances 20 and any other character but a newline 10.
    return static_cast<float>(pixelSize) * (IsIdeographic(code) ? 1.0f : 0.5f);
}

TextGeometry FixedTextGeometry::Layout(const Text& text) const {
    const auto* rect = text.gameObject().GetComponent<RectTransform>();
    if (!rect) return {};
    const TextFrame frame = FrameOf(text);
    const std::u32string codes = DecodeUtf8(text.PlainText());
    std::vector<float> advances(codes.size());
    const auto measure = [&](int pixelSize) {
        for (size_t i = 0; i < codes.size(); ++i) advances[i] = Advance(codes[i], pixelSize);
        return MeasuredText{&codes, &advances, Metrics(pixelSize)};
    };
    const FittedText fitted = FitPixelSize(frame.style, frame.rect, measure);
    // Measuring again refills the shared advances for the chosen size, since the fitting may have
    // tried another size last and the steps below read them.
    const FontMetrics metrics = measure(fitted.pixelSize).metrics;
    const std::vector<TextLine> lines = BreakLines(codes, advances, frame.style.wrap, frame.rect.size().x);
    const std::vector<LineStart> starts = AlignLines(codes, advances, lines, metrics, frame.style.alignment, frame.rect);
    const vec2 pivot = frame.rect.min + frame.rect.size() * rect->pivot;
    TextGeometry geometry = PlaceCharacters(codes.size(), lines, starts, metrics, pivot, [&](TextLine line) {
        std::vector<PlacedLetter> letters;
        line = Trimmed(codes, line);
        // The stored index counts from the start of the whole text, not of the line.
        for (size_t i = line.begin; i < line.end; ++i) letters.push_back({i, advances[i]});
        return letters;
    });
    geometry.pixelSize = fitted.pixelSize;
    geometry.overflows = !fitted.fits;
    return geometry;
}

}  // namespace engine
