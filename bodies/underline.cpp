/*
 * Start makes a child object with a plain image, and Update lays the text out each frame and fits
 * that image under the wanted letters. If Start finds no text or rectangle the references stay
 * null and Update does nothing.
 */
#include "bodies/underline.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_geometry.h"
#include "engine/ui/text_lines.h"

void Underline::Start() {
    auto* text = gameObject().GetComponent<engine::Text>();
    const auto* textRect = gameObject().GetComponent<engine::RectTransform>();
    if (!text || !textRect) return;
    text_ = text;
    engine::GameObject& line = world().CreateObject("Underline", &transform());
    auto* rect = line.AddComponent<engine::RectTransform>();
    // Anchored at the text's own pivot, so the cursor offsets used in Update count from the same
    // point.
    rect->SetAnchored(textRect->pivot, engine::vec2(0.0f), engine::vec2(0.0f));
    rect->pivot = engine::vec2(0.5f);
    auto* image = line.AddComponent<engine::Image>();
    image->color = text->color;
    image->raycastTarget = false;
    lineRect_ = rect;
    lineImage_ = image;
}

void Underline::Update() {
    if (!text_ || !lineRect_ || !lineImage_) return;
    lineImage_->color = text_->color;
    const engine::TextGeometry laid = world().textGeometry().Layout(*text_);
    const size_t end = engine::DecodeUtf8(text_->PlainText()).size();
    if (underlineStart < 0 || laid.characters.empty() || laid.lines.empty()) return;
    const auto start = static_cast<size_t>(underlineStart);
    // The end is read from the entry after the last letter: "abc" gives end 3 and needs at least
    // four laid characters. Otherwise the line keeps its last place.
    if (!(start < end && end < laid.characters.size())) return;
    const float scale = lineRect_->CanvasScale();
    if (scale <= 0.0f) return;
    const engine::vec2 from = laid.characters[start].cursor;
    const engine::vec2 to = laid.characters[end].cursor;
    const float lineHeight = laid.lines.front().height;
    // Cursors at x 10 and 50 with a canvas scale of 2 give a centre of 15 and a width of 20.
    lineRect_->anchoredPosition = engine::vec2((from.x + to.x) * 0.5f, from.y - lineHeight) / scale;
    lineRect_->sizeDelta = engine::vec2(std::abs(from.x - to.x), lineHeight * 0.1f) / scale;
}
