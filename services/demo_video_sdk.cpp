/*
 * Simulates a video service: Load makes one video playable, Play spends it and either reports a
 * failure or puts up an overlay, and the overlay's callbacks come back as CountdownOver and
 * Closed. Those two share watched_, which records whether the countdown ended before the close.
 * Events go out through Report.
 */
#include "services/demo_video_sdk.h"

#include "app/singleton_support.h"
#include "engine/scene/world.h"
#include "services/demo_video_overlay.h"

using Kind = QUOR::VideoAdEventArgs::Kind;

DemoVideoSdk::DemoVideoSdk(DemoVideoMode mode, Listener listener) : mode_(mode), listener_(std::move(listener)) {}

// An overlay removed here reports neither End nor Close, as those come from the close button.
DemoVideoSdk::~DemoVideoSdk() {
    if (engine::GameObject* overlay = overlay_.get()) overlay->world().Destroy(overlay);
}

void DemoVideoSdk::Load() {
    playable_ = true;
    Report({{Kind::Playable}});
}

void DemoVideoSdk::Play() {
    if (!playable_) return;
    // Spent before the failure checks, so a failed play also needs a new Load.
    playable_ = false;
    engine::World* world = singleton_support::RunningWorld();
    if (mode_ == DemoVideoMode::FailShow || !world) return Report({{Kind::ShowFail, kShowFailedCode}});
    if (mode_ == DemoVideoMode::FailLoad) return Report({{Kind::Error, kLoadFailedCode}});
    watched_ = false;
    DemoVideoOverlay& overlay = DemoVideoOverlay::Build(*world);
    // The overlay's callbacks hold a weak pointer, so they do not keep this object alive and do
    // nothing once it is gone.
    std::weak_ptr<DemoVideoSdk> self = weak_from_this();
    overlay.onCountdownOver = [self] {
        if (auto sdk = self.lock()) sdk->CountdownOver();
    };
    overlay.onClosed = [self] {
        if (auto sdk = self.lock()) sdk->Closed();
    };
    overlay_ = &overlay.gameObject();
    Report({{Kind::Start}});
}

void DemoVideoSdk::CountdownOver() {
    watched_ = true;
    if (mode_ != DemoVideoMode::LateComplete) Report({{Kind::Completed}});
}

void DemoVideoSdk::Closed() {
    overlay_ = nullptr;
    const QUOR::VideoAdEventArgs end{Kind::End, 0, watched_, false};
    // Closing early in the late-complete mode leaves watched_ false, so it takes the ordinary path
    // below and sends no completion.
    if (mode_ == DemoVideoMode::LateComplete && watched_) return Report({{Kind::Close}, {Kind::Completed}, end});
    Report({end, {Kind::Close}});
}

// The service's thread reports; the main thread waits for the hand-off, so the events land in
// the next frame and a run plays the same frame for frame.
void DemoVideoSdk::Report(std::initializer_list<QUOR::VideoAdEventArgs> events) {
    worker_.PostAndWait([listener = listener_, reports = std::vector<QUOR::VideoAdEventArgs>(events)] {
        for (const auto& event : reports) listener(event);
    });
}
