#pragma once
// Fades the HUD's tap hint ("Tap the sky ...") out once the player has tapped the view a few
// times, so it no longer sits over the body; a preference keeps it gone on later runs.
#include <string_view>

#include "camera/touch_event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class GameObject;
}

class TapHintFader : public engine::Component {
public:
    // 1 once the player has learnt to tap.
    static constexpr std::string_view PREF_TAP_HINT_DONE = "PREF_TAP_HINT_DONE";
    static constexpr int kTapsToLearn = 5;
    static constexpr float kFadeSeconds = 0.6f;

    engine::Ref<engine::GameObject> hint;  // the hint's plate with its caption
    int taps = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap();
    void Fade(float seconds);

    TouchEvent<engine::vec3>::Subscription touchDown_;
};
