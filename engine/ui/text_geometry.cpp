/*
 * Prepares a text for layout and turns laid-out lines into a place for each letter. FrameOf gives
 * a backend the style and an unstretched rect to break and align lines in. PlaceCharacters walks
 * those lines in visual order but stores places by letter index, so the result is in reading
 * order. The pixel size and overflow flag of the result are left for the caller.
 */
#include "engine/ui/text_geometry.h"

#include <optional>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace engine {

TextFrame FrameOf(const Text& text) {
    TextFrame frame;
    frame.style.pixelSize = text.DrawnPixelSize();
    frame.style.floorPixelSize = text.FloorPixelSize();
    frame.style.bold = text.bold;
    frame.style.alignment = text.alignment;
    frame.style.wrap = text.wrap;
    const auto* rect = text.gameObject().GetComponent<RectTransform>();
    if (!rect) return frame;
    // Laid out upright; a turned text is turned when drawn.
    const UiRect screen = rect->ScreenFrame().upright;
    const float local = rect->LocalRect().size().y * rect->CanvasScale();
    // A parent at half scale makes an 80 pixel high rect 40 on screen: stretch is 0.5, and
    // dividing by it below restores 80 about the same centre.
    frame.stretch = local > 0.0f && screen.size().y > 0.0f ? screen.size().y / local : 1.0f;
    const vec2 centre = screen.center();
    frame.rect = {centre - screen.size() * 0.5f / frame.stretch, centre + screen.size() * 0.5f / frame.stretch};
    return frame;
}

TextGeometry PlaceCharacters(size_t letterCount, const std::vector<TextLine>& lines, const std::vector<LineStart>& starts,
                             const FontMetrics& metrics, vec2 pivot, const VisualLine& visual) {
    TextGeometry geometry;
    std::vector<std::optional<CharacterPlace>> placed(letterCount);
    for (size_t i = 0; i < lines.size() && i < starts.size(); ++i) {
        const float top = starts[i].baseline + metrics.ascender;
        geometry.lines.push_back({lines[i].begin, top - pivot.y, metrics.lineHeight});
        float pen = starts[i].pen;
        for (const PlacedLetter& letter : visual(lines[i])) {
            if (letter.letter >= letterCount) continue;
            auto& place = placed[letter.letter];
            // The first piece of a letter fixes its left edge; further pieces only widen it.
            if (!place) place = CharacterPlace{vec2(pen, top) - pivot, 0.0f};
            place->width += letter.advance;
            pen += letter.advance;
        }
        // A line without letters (an empty one after a newline) still has its caret at its start.
        if (lines[i].begin < letterCount && lines[i].begin == lines[i].end && !placed[lines[i].begin]) {
            placed[lines[i].begin] = CharacterPlace{vec2(starts[i].pen, top) - pivot, 0.0f};
        }
    }
    const vec2 first = starts.empty() ? vec2(0.0f) : vec2(starts[0].pen, starts[0].baseline + metrics.ascender) - pivot;
    CharacterPlace previous{first, 0.0f};
    for (const auto& place : placed) {
        // A letter without a place takes no width where the one before ends: after a 12 pixel
        // ligature at 0, its second letter sits at 12.
        const CharacterPlace here = place ? *place : CharacterPlace{previous.cursor + vec2(previous.width, 0.0f), 0.0f};
        geometry.characters.push_back(here);
        previous = here;
    }
    // The caret after the last letter, present even for an empty text.
    geometry.characters.push_back({previous.cursor + vec2(previous.width, 0.0f), 0.0f});
    return geometry;
}

}  // namespace engine
