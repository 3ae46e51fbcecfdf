#pragma once
// Text layout without fonts, for the headless backend: every letter half the pixel size wide
// (ideographs a whole one), lines 1.2 pixel sizes apart, broken and aligned by the same rules
// as drawn text. Deterministic, so tests can name the places.
#include "engine/ui/text_geometry.h"

namespace engine {

class FixedTextGeometry : public TextGeometrySource {
public:
    static FontMetrics Metrics(int pixelSize);
    static float Advance(char32_t code, int pixelSize);

    TextGeometry Layout(const Text& text) const override;
};

}  // namespace engine
