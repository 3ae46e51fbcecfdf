#pragma once
// The desktop development build's video service: never has a video to show.
#include "services/i_video_ad_bridge.h"

namespace QUOR {

class VideoAdBridge : public IVideoAdBridge {
public:
    void Create(int /*pid*/, VideoAd& /*videoAd*/) override {}
    void Load() override {}
    void PlayAd() override {}
    bool IsAdPlayable() override { return false; }
    void Dispose() override {}
};

}  // namespace QUOR
