#pragma once
// The building blocks of the main screen in the game's look: panels with a lighter rim,
// round icon buttons with a caption, pills, icons, labels and red points. Units are
// reference pixels (1080 x 1920); every element is placed by an anchor of its parent. Also the
// bindings of buttons and rewarded videos to handlers, and null-safe steps on HUD objects.
#include <array>
#include <span>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/hud_ports.h"

namespace engine {
class RecyclingList;
}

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
    // A vertical scroll list stretched over `parent` less `inset` (x and y), shifted by `offset`:
    // a clipping viewport with its "Content" and the recycling adapter, rows still to be given.
    static engine::RecyclingList& ScrollList(engine::GameObject& parent, std::string name, engine::vec2 inset,
                                             engine::vec2 offset, float itemSize, float spacing, float padding);
    // A dimmer copy of a colour, for the bottom of gradients.
    static engine::vec4 Shade(engine::vec4 color, float factor);

    // The purchase sizes at the top right of a panel ("X1Btn", "X10Btn", "XMaxBtn"), and the
    // look of a choice among them: the chosen one white, the others dimmed to "FFFFFF88".
    static std::array<engine::Button*, 3> SizeButtons(engine::GameObject& panel);
    static void ShowChosenSize(const std::array<engine::Button*, 3>& buttons, int chosen);
    // The same look for any row of choices (the shop's tabs).
    static void ShowChosen(std::span<engine::Button* const> buttons, int chosen);
    // "BottomContainer": a panel of `height` along the bottom edge of the canvas; returns its face.
    static engine::GameObject& BottomPanel(engine::GameObject& canvas, float height);
};

// Calls `handler` of a component for as long as the component lives; null for no handler.
template <typename T>
std::function<void()> WhileAlive(T* target, void (T::*handler)()) {
    if (!handler) return nullptr;
    engine::Ref<T> owner(target);
    return [owner, handler] {
        if (owner) (owner.get()->*handler)();
    };
}

// Binds a button to a handler of a component, for as long as the component lives.
template <typename T>
void BindClick(engine::Button& button, T* target, void (T::*handler)()) {
    button.AddListener(WhileAlive(target, handler));
}

// Plays a rewarded video that calls back into a component for as long as it lives: `success`
// only for a video watched to the end, `failure` (if any) otherwise.
template <typename T>
void BindReward(RewardVideo& ads, const std::string& label, T* target, void (T::*success)(),
                void (T::*failure)() = nullptr) {
    ads.ShowRewardVideo(label, WhileAlive(target, success), WhileAlive(target, failure));
}

// Null-safe steps on the HUD's objects.
inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }
// The object at `path` under the component's object, or null.
inline engine::GameObject* ChildOf(const engine::Component* owner, const char* path) {
    engine::Transform* found = owner ? owner->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}
inline void SetText(engine::GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}
inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
