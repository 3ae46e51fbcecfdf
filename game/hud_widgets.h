#pragma once
// The building blocks of the main screen in the game's look: panels with a lighter rim,
// round icon buttons with a caption, pills, icons, labels and red points. Units are
// reference pixels (1080 x 1920); every element is placed by an anchor of its parent.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class HudWidgets {
public:
    HudWidgets() = delete;

    // A child placed at `anchor` of its parent (also its pivot), offset by `position`.
    static engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::vec2 anchor,
                                     engine::vec2 position, engine::vec2 size);
    // A procedural sprite by path ("UI/Circle", "UI/Icons/Atom", ...), tinted.
    static engine::Image& Picture(engine::GameObject& object, std::string_view path, engine::vec4 color);
    // A rounded rectangle whose colours come from a vertical gradient (the tint stays white,
    // so fading the tint's alpha fades the whole shape).
    static engine::Image& Gradient(engine::GameObject& object, engine::vec4 top, engine::vec4 bottom, float radius);
    static engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                               engine::vec4 color, engine::vec2 anchor, engine::vec2 position, engine::vec2 size,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
    // A label on a dark translucent plate of its own size, readable over a bright star.
    static engine::Text& PlatedLabel(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                                     engine::vec4 color, engine::vec2 anchor, engine::vec2 position, engine::vec2 size);
    // A translucent navy panel with rounded corners and a lighter rim; returns its inner face.
    static engine::GameObject& Panel(engine::GameObject& object, float radius);
    // A round icon button with a caption under it; `size` is the disc's diameter.
    static engine::Button& RoundButton(engine::GameObject& parent, std::string name, engine::vec2 anchor,
                                       engine::vec2 position, float size, const std::string& caption);
    // A pill-shaped button with a label.
    static engine::Button& PillButton(engine::GameObject& parent, std::string name, engine::vec2 anchor,
                                      engine::vec2 position, engine::vec2 size, engine::vec4 top, engine::vec4 bottom,
                                      const std::string& label, int fontSize, engine::vec4 labelColor);
    // The small red dot of something new on a button, hidden.
    static engine::GameObject& RedPoint(engine::GameObject& parent, engine::vec2 position = {-8.0f, -8.0f});
    // A dimmer copy of a colour, for the bottom of gradients.
    static engine::vec4 Shade(engine::vec4 color, float factor);
};

// Binds a button to a handler of a component, for as long as the component lives.
template <typename T>
void BindClick(engine::Button& button, T* target, void (T::*handler)()) {
    engine::Ref<T> owner(target);
    button.AddListener([owner, handler] {
        if (owner) (owner.get()->*handler)();
    });
}
