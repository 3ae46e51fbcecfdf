#include "services/demo_video_bridge.h"

#include "services/demo_video_sdk.h"
#include "services/video_ad.h"

namespace QUOR {

DemoVideoBridge::~DemoVideoBridge() = default;

// The listener runs on the service's thread and only hands the event to the main thread.
void DemoVideoBridge::Create(int /*pid*/, VideoAd& videoAd) {
    engine::Ref<VideoAd> ad(&videoAd);
    sdk_ = std::make_shared<DemoVideoSdk>(mode_, [ad](const VideoAdEventArgs& event) { VideoAd::QueueEvent(ad, event); });
}

void DemoVideoBridge::Load() {
    if (sdk_) sdk_->Load();
}

void DemoVideoBridge::PlayAd() {
    if (sdk_) sdk_->Play();
}

bool DemoVideoBridge::IsAdPlayable() { return sdk_ && sdk_->IsPlayable(); }

void DemoVideoBridge::Dispose() { sdk_.reset(); }

}  // namespace QUOR
