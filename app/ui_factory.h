#pragma once
// Small helpers that lay out UI objects in code, in the game's look: canvases, rects,
// images, texts and the dark space background every screen starts from.
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/math.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace engine {
class World;
}

class UiFactory {
public:
    UiFactory() = delete;

    static engine::GameObject& CreateCanvas(engine::World& world, std::string name = "Canvas");
    // A child whose rect covers its parent, inset on every side.
    static engine::GameObject& CreateStretched(engine::GameObject& parent, std::string name, float inset = 0.0f);
    // A child of fixed size placed at an anchor point of its parent.
    static engine::GameObject& CreateAnchored(engine::GameObject& parent, std::string name, engine::vec2 anchor,
                                              engine::vec2 position, engine::vec2 size);

    static engine::Image& AddImage(engine::GameObject& object, engine::vec4 color,
                                   std::shared_ptr<engine::Sprite> sprite = nullptr);
    static engine::Text& AddText(engine::GameObject& object, std::string text, int fontSize, engine::vec4 color);

    // A shape sprite with a vertical gradient.
    static std::shared_ptr<engine::Sprite> ShapeSprite(engine::SpriteShape shape, engine::vec4 top, engine::vec4 bottom,
                                                       std::string name);
    // A pop-up's dim ("Dim", 60 % black, behind the parent's other children): over the whole
    // window, past the sides of a portrait column, and taking every tap meant for what lies under it.
    static engine::Image& AddDim(engine::GameObject& parent);
    // The near-black blue backdrop, stretched over the canvas.
    static engine::Image& CreateSpaceBackground(engine::GameObject& canvas);
};
