/*
 * Forwards load, play and playable requests to a platform bridge and turns the bridge's reports
 * into handler calls. Reports enter through QueueEvent, cross to the main thread, and reach the
 * matching handler in Raise. The bridge pointer doubles as the "not disposed" flag for both
 * directions.
 */
#include "services/video_ad.h"

#include "app/loom.h"
#include "services/i_video_ad_bridge.h"

namespace QUOR {
namespace {

// A handler may dispose the handle that holds it, so it runs from a copy.
template <typename Handler, typename... Args>
void Call(const Handler& handler, Args... args) {
    // An unset handler copies to an empty function, which tests false, so events without a
    // listener are skipped.
    if (Handler copy = handler) copy(args...);
}

}  // namespace

VideoAd::VideoAd(int pid) : bridge_(IVideoAdBridge::Make()) { bridge_->Create(pid, *this); }

VideoAd::~VideoAd() { Dispose(); }

void VideoAd::LoadAd() {
    if (bridge_) bridge_->Load();
}

void VideoAd::PlayAdVideo() {
    if (bridge_) bridge_->PlayAd();
}

bool VideoAd::IsAdPlayable() { return bridge_ && bridge_->IsAdPlayable(); }

void VideoAd::Dispose() {
    if (!bridge_) return;
    bridge_->Dispose();
    bridge_.reset();
}

void VideoAd::QueueEvent(engine::Ref<VideoAd> ad, VideoAdEventArgs event) {
    Loom::QueueOnMainThread([ad, event] {
        if (VideoAd* live = ad.get()) live->Raise(event);
    });
}

void VideoAd::Raise(const VideoAdEventArgs& event) {
    // An event queued before Dispose can still arrive after it; it is dropped here.
    if (!bridge_) return;
    using Kind = VideoAdEventArgs::Kind;
    switch (event.kind) {
        case Kind::Start: return Call(VideoAdStart);
        case Kind::Click: return Call(VideoAdClick);
        case Kind::Close: return Call(VideoAdClose);
        case Kind::Completed: return Call(VideoCompleted);
        case Kind::Playable: return Call(VideoAdPlayable);
        case Kind::Error: return Call(VideoAdError, event.errorCode);
        case Kind::ShowFail: return Call(VideoAdShowFail, event.errorCode);
        case Kind::End: return Call(VideoAdEnd, event.successfulView, event.callToActionClicked);
    }
}

}  // namespace QUOR
