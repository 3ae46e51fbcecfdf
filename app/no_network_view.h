#pragma once
// The "no network" toast: fades in over a dimmed strip, stays a moment, fades out, and then
// hides and destroys itself.
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class NoNetworkView : public engine::Component {
public:
    static constexpr float FadeSeconds = 1.2f;
    static constexpr float TipHoldSeconds = 1.8f;
    static constexpr float BackgroundHoldSeconds = 2.0f;

    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Text> tipText;

protected:
    void Start() override;

private:
    void FadeTip();
    void FadeBackground();
    void Close();
};
