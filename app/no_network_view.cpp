/*
 * Runs two independent tween chains, one on the tip text and one on the background image. Both
 * fade in over 1.2 s, but the tip holds for 1.8 s and the background for 2.0 s. The background
 * therefore finishes last, about 4.4 s after the start, and its final callback closes the toast.
 */
#include "app/no_network_view.h"

#include "engine/scene/world.h"

namespace {
const engine::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
// White at zero alpha, so the tip's fade changes only its alpha and never passes through grey.
const engine::vec4 kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};  // FFFFFF00
const engine::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::vec4 kHalfBlack{0.0f, 0.0f, 0.0f, 128.0f / 255.0f};  // 00000080
}  // namespace

void NoNetworkView::Start() {
    FadeTip();
    FadeBackground();
}

void NoNetworkView::FadeTip() {
    if (!tipText) return;
    tipText->color = kClearWhite;
    engine::Ref<engine::Text> tip = tipText;
    tipText->TweenColor(kWhite, FadeSeconds).OnComplete([tip] {
        if (tip) tip->TweenColor(kClearWhite, FadeSeconds).SetDelay(TipHoldSeconds);
    });
}

// The background's fade-out ends the toast.
void NoNetworkView::FadeBackground() {
    if (!bgImg) return;
    bgImg->color = kClear;
    engine::Ref<engine::Image> background = bgImg;
    // The callbacks run later, so they hold Refs and test them before use.
    engine::Ref<NoNetworkView> self = this;
    bgImg->TweenColor(kHalfBlack, FadeSeconds).OnComplete([background, self] {
        if (!background) return;
        background->TweenColor(kClear, FadeSeconds).SetDelay(BackgroundHoldSeconds).OnComplete([self] {
            if (self) self->Close();
        });
    });
}

void NoNetworkView::Close() {
    gameObject().SetActive(false);
    world().Destroy(&gameObject());
}
