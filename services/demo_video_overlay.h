#pragma once
// The demo video: a full-screen overlay with a countdown of real seconds (the game clock
// stands still meanwhile) and a close button that works at any time. Closing it before the
// countdown is over forfeits the reward.
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace engine {
class World;
}

class DemoVideoOverlay : public engine::Component {
public:
    static constexpr float CountdownSeconds = 5.0f;

    std::function<void()> onCountdownOver;
    std::function<void()> onClosed;
    engine::Ref<engine::Text> countdownText;

    // A new overlay on a canvas above every other, kept across scene loads.
    static DemoVideoOverlay& Build(engine::World& world);
    void ClickCloseBtn();

protected:
    void Update() override;

private:
    void ShowCountdown();

    double shownAt_ = 0.0;  // unscaled clock
    double elapsed_ = 0.0;
    bool over_ = false;
};
