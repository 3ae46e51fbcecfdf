/*
 * Turns anchors, sizes and colours into scene objects in the HUD's style. `Child` places an
 * object, `Picture` and `Gradient` give it a graphic, and panels, buttons and labels are stacked
 * from these. A parent's graphic is drawn under its children and a later sibling over an earlier
 * one, so creation order is layer order. Inner faces, plates and dots have raycastTarget off,
 * which leaves a press to the outer graphic on the object that holds the Button.
 */
#include "game/hud_widgets.h"

#include "app/look.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite_factory.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;

namespace {

constexpr float kCaptionHeight = 36.0f;
const vec4 kRim = Look::Rgb(0x3C4F93, 0.9f);
const vec4 kPlate = Look::Rgb(0x070B1A, 0.6f);

}  // namespace

// As the anchor is also the pivot, position 0 makes the child touch that edge or corner from
// inside. For example, anchor {1, 1} with position {-8, -8} puts its top right corner 8 in from
// both edges.
GameObject& HudWidgets::Child(GameObject& parent, std::string name, vec2 anchor, vec2 position, vec2 size) {
    return UiFactory::CreateAnchored(parent, std::move(name), anchor, position, size);
}

engine::Image& HudWidgets::Picture(GameObject& object, std::string_view path, vec4 color) {
    // Through the resource cache: an icon is rasterised once, not once per image.
    return UiFactory::AddImage(object, color, object.world().resources().Load<engine::Sprite>(path));
}

engine::Image& HudWidgets::Gradient(GameObject& object, vec4 top, vec4 bottom, float radius) {
    auto sprite = UiFactory::ShapeSprite(engine::SpriteShape::RoundedRectangle, top, bottom, object.name());
    sprite->cornerRadius = radius;
    return UiFactory::AddImage(object, Look::White(), std::move(sprite));
}

engine::Text& HudWidgets::Label(GameObject& parent, std::string name, std::string text, int fontSize, vec4 color,
                                vec2 anchor, vec2 position, vec2 size, engine::TextAnchor alignment, bool bold) {
    GameObject& object = Child(parent, std::move(name), anchor, position, size);
    engine::Text& label = UiFactory::AddText(object, std::move(text), fontSize, color);
    label.alignment = alignment;
    label.bold = bold;
    // A box with room for two lines wraps a long text; a one-line box shrinks it (Text::fitFloor).
    label.wrap = size.y >= 2.0f * static_cast<float>(fontSize);
    return label;
}

engine::Text& HudWidgets::PlatedLabel(GameObject& parent, std::string name, std::string text, int fontSize, vec4 color,
                                      vec2 anchor, vec2 position, vec2 size) {
    // Plate and text share one object, so hiding or moving it takes both along.
    GameObject& object = Child(parent, std::move(name), anchor, position, size);
    // The plate is the object's first graphic, so it is drawn under the text.
    Gradient(object, kPlate, kPlate, size.y * 0.5f).raycastTarget = false;
    engine::Text& label = UiFactory::AddText(object, std::move(text), fontSize, color);
    // The same rule as in Label: a plate 36 high wraps only for font sizes up to 18.
    label.wrap = size.y >= 2.0f * static_cast<float>(fontSize);
    return label;
}

GameObject& HudWidgets::Panel(GameObject& object, float radius) {
    // The outer radius is larger by the rim's width, so both corner arcs share a centre and the
    // rim stays equally wide around the bend.
    Gradient(object, kRim, Shade(kRim, 0.7f), radius + Look::PanelRim);
    GameObject& face = UiFactory::CreateStretched(object, "Face", Look::PanelRim);
    Gradient(face, Look::Panel(), Shade(Look::Panel(), 0.8f), radius).raycastTarget = false;
    return face;
}

engine::Button& HudWidgets::RoundButton(GameObject& parent, std::string name, vec2 anchor, vec2 position, float size,
                                        const std::string& caption) {
    GameObject& object = Child(parent, std::move(name), anchor, position, vec2(size));
    Picture(object, "UI/Circle", kRim);
    GameObject& face = UiFactory::CreateStretched(object, "Face", Look::PanelRim);
    Picture(face, "UI/Circle", Look::Panel()).raycastTarget = false;
    // With an empty caption there is no "Caption" object at all, and a search for the button's
    // Text finds nothing.
    if (!caption.empty()) {
        // The box hangs from the disc's bottom edge: its lower edge is 40 below and it is 36 high,
        // leaving a gap of 4. It is 56 wider than the disc on each side, for long captions.
        PlatedLabel(object, "Caption", caption, Look::TextSmall, Look::White(), {0.5f, 0.0f},
                    {0.0f, -kCaptionHeight - 4.0f}, {size + 112.0f, kCaptionHeight});
    }
    return *object.AddComponent<engine::Button>();
}

engine::Button& HudWidgets::PillButton(GameObject& parent, std::string name, vec2 anchor, vec2 position, vec2 size,
                                       vec4 top, vec4 bottom, const std::string& label, int fontSize, vec4 labelColor) {
    GameObject& object = Child(parent, std::move(name), anchor, position, size);
    // Half the height as radius makes the ends semicircles.
    Gradient(object, top, bottom, size.y * 0.5f);
    // The child's name has to stay "Text": HudPieces::BonusBar finds it by that name to shift the
    // label. It is created even for an empty label.
    engine::Text& text = UiFactory::AddText(UiFactory::CreateStretched(object, "Text"), label, fontSize, labelColor);
    text.bold = true;
    text.wrap = false;
    return *object.AddComponent<engine::Button>();
}

// HudPopups hides the dot through the name "RedPoint", so renaming it would leave the dot lit
// after a click. Positive offsets, as the bonus bar uses, push it out past the corner.
GameObject& HudWidgets::RedPoint(GameObject& parent, vec2 position) {
    GameObject& dot = Child(parent, "RedPoint", {1.0f, 1.0f}, position, vec2(30.0f));
    Picture(dot, "UI/Circle", Look::Negative()).raycastTarget = false;
    dot.SetActive(false);
    return dot;
}

// Alpha is kept, so a translucent gradient gets darker towards the bottom without changing its
// opacity.
vec4 HudWidgets::Shade(vec4 color, float factor) { return {engine::vec3(color) * factor, color.a}; }

engine::RecyclingList& HudWidgets::ScrollList(engine::GameObject& parent, std::string name, engine::vec2 inset,
                                              engine::vec2 offset, float itemSize, float spacing, float padding) {
    engine::GameObject& viewport = UiFactory::CreateStretched(parent, std::move(name));
    auto* rect = viewport.GetComponent<engine::RectTransform>();
    // On a stretched rect a negative sizeDelta is the total taken off, split between both sides
    // when the pivot is in the middle. An inset of 120 in y with an offset of -60 then leaves 120
    // free at the top and none at the bottom.
    rect->sizeDelta = -inset;
    rect->anchoredPosition = offset;
    // Invisible, but it gives the viewport a surface to hit, so a drag can also start between
    // rows.
    UiFactory::AddImage(viewport, engine::vec4(0.0f));
    viewport.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = viewport.world().CreateObject("Content", &viewport.transform());
    viewport.AddComponent<engine::ScrollRect>()->content = content.AddComponent<engine::RectTransform>();
    auto* list = viewport.AddComponent<engine::RecyclingList>();
    list->itemSize = itemSize;
    list->spacing = spacing;
    list->padding = padding;
    return *list;
}

std::array<engine::Button*, 3> HudWidgets::SizeButtons(GameObject& panel) {
    const char* names[] = {"X1Btn", "X10Btn", "XMaxBtn"};
    const char* labels[] = {"x1", "x10", "xMax"};
    const vec4 top = Look::Rgb(0x3A6BFF);
    const vec4 bottom = Look::Rgb(0x2446C8);
    std::array<engine::Button*, 3> buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Counted from the right edge: xMax at -24, x10 at -192, x1 at -360. The step of 168 is
        // the width of 152 plus a gap of 16. `2 - i` is unsigned and stays valid only while there
        // are three buttons.
        const float x = -24.0f - 168.0f * static_cast<float>(2 - i);
        buttons[i] = &PillButton(panel, names[i], {1.0f, 1.0f}, {x, -18.0f}, {152.0f, 84.0f}, top, bottom, labels[i],
                                 Look::TextBody, Look::White());
    }
    return buttons;
}

void HudWidgets::ShowChosenSize(const std::array<engine::Button*, 3>& buttons, int chosen) { ShowChosen(buttons, chosen); }

void HudWidgets::ShowChosen(std::span<engine::Button* const> buttons, int chosen) {
    // An alpha of 136 / 255, about 0.53.
    const vec4 dimmed{1.0f, 1.0f, 1.0f, static_cast<float>(0x88) / 255.0f};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A missing button still uses up its index, so `chosen` keeps meaning the position in the
        // row. A `chosen` outside the row, such as -1, dims all of them.
        if (!buttons[i]) continue;
        const vec4 look = static_cast<int>(i) == chosen ? Look::White() : dimmed;
        if (auto* image = buttons[i]->gameObject().GetComponent<engine::Image>()) image->color = look;
        // The label's colour is replaced, not multiplied, so a label that was not white loses its
        // own colour here.
        if (auto* label = buttons[i]->gameObject().GetComponentInChildren<engine::Text>(true)) label->color = look;
    }
}

GameObject& HudWidgets::BottomPanel(GameObject& canvas, float height) {
    GameObject& bottom = UiFactory::CreateStretched(canvas, "BottomContainer");
    auto* rect = bottom.GetComponent<engine::RectTransform>();
    // Turns the full stretch into a strip along the bottom. With both y anchors at 0, sizeDelta.y
    // is the height itself; across x the anchors still span the canvas, so -48 leaves 24 free on
    // each side.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {0.0f, Look::SafeMargin};
    rect->sizeDelta = {-48.0f, height};
    // Callers receive the inner face for their content; the object to hide or move the whole panel
    // is its parent, "BottomContainer".
    return Panel(bottom, Look::PanelCornerRadius);
}
