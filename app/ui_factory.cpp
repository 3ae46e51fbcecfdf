/*
 * Builds UI objects in a world and returns references to what it made, so callers can go on
 * adjusting them. Children go through CreateChild, which parents them and gives them the
 * RectTransform that the stretched and anchored variants then set. The dim and the space
 * background combine these steps: a stretched child with an image added.
 */
#include "app/ui_factory.h"

#include "app/look.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/window_cover.h"

using engine::GameObject;

namespace {

// Adds the RectTransform itself because both callers fetch it straight away and use the pointer
// unchecked.
GameObject& CreateChild(GameObject& parent, std::string name) {
    GameObject& child = parent.world().CreateObject(std::move(name), &parent.transform());
    child.AddComponent<engine::RectTransform>();
    return child;
}

}  // namespace

GameObject& UiFactory::CreateCanvas(engine::World& world, std::string name) {
    GameObject& canvas = world.CreateObject(std::move(name));
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    return canvas;
}

GameObject& UiFactory::CreateStretched(GameObject& parent, std::string name, float inset) {
    GameObject& child = CreateChild(parent, std::move(name));
    child.GetComponent<engine::RectTransform>()->Stretch(inset);
    return child;
}

GameObject& UiFactory::CreateAnchored(GameObject& parent, std::string name, engine::vec2 anchor, engine::vec2 position,
                                      engine::vec2 size) {
    GameObject& child = CreateChild(parent, std::move(name));
    child.GetComponent<engine::RectTransform>()->SetAnchored(anchor, position, size);
    return child;
}

engine::Image& UiFactory::AddImage(GameObject& object, engine::vec4 color, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return *image;
}

engine::Image& UiFactory::AddDim(GameObject& parent) {
    GameObject& dim = CreateStretched(parent, "Dim");
    // Siblings draw in order, so a dim added to a parent that already has children would otherwise
    // cover them.
    dim.transform().SetAsFirstSibling();
    dim.AddComponent<engine::WindowCover>();
    return AddImage(dim, Look::Rgb(0x000000, 0.6f));
}

engine::Text& UiFactory::AddText(GameObject& object, std::string text, int fontSize, engine::vec4 color) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

// Each call makes a new sprite and nothing is cached, so a caller that wants to share one keeps
// the pointer.
std::shared_ptr<engine::Sprite> UiFactory::ShapeSprite(engine::SpriteShape shape, engine::vec4 top, engine::vec4 bottom,
                                                       std::string name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->shape = shape;
    sprite->gradientTop = top;
    sprite->gradientBottom = bottom;
    sprite->name = std::move(name);
    return sprite;
}

// Unlike the dim, the background is not moved to the start of the sibling order, so create it
// before the content meant to lie over it.
engine::Image& UiFactory::CreateSpaceBackground(GameObject& canvas) {
    GameObject& background = CreateStretched(canvas, "Background");
    // White tint: the colour comes from the sprite's gradient, so fading the tint's alpha fades it.
    return AddImage(
        background, Look::White(),
        ShapeSprite(engine::SpriteShape::Rectangle, Look::SpaceHigh(), Look::SpaceDeep(), "SpaceBackground"));
}
