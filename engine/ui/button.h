#pragma once
// A pressable control. A press that starts and ends over the button clicks it; while held it
// shows its pressed look (scaled to 0.95 and darker). A non-interactable button is drawn at
// 40 % alpha and ignores touches, but for `onRefused`: a press that starts and ends over it
// runs that instead, so a screen can say why the control cannot be used now.
#include <functional>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;
    // Called in the order they were added.
    std::vector<std::function<void()>> onClick;
    std::function<void()> onRefused;
    // Where the keyboard focus starts in a window: the highest rank, then the largest button.
    int focusRank = 0;
    // Called when the keyboard or controller focus comes to the button.
    std::function<void()> onFocus;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick.clear(); }
    bool pressed() const { return pressed_; }
    // Runs the click handlers, as a finished press does.
    void Click();

private:
    friend class UiEvents;
    void SetPressed(bool pressed);
    bool pressed_ = false;
    vec3 restScale_{1.0f};
};

}  // namespace engine
