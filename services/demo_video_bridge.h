#pragma once
// The desktop's demo video service behind the same bridge as the phone's SDK.
#include <memory>

#include "services/demo_video_mode.h"
#include "services/i_video_ad_bridge.h"

class DemoVideoSdk;

namespace QUOR {

class DemoVideoBridge : public IVideoAdBridge {
public:
    explicit DemoVideoBridge(DemoVideoMode mode) : mode_(mode) {}
    ~DemoVideoBridge() override;

    void Create(int pid, VideoAd& videoAd) override;
    void Load() override;
    void PlayAd() override;
    bool IsAdPlayable() override;
    void Dispose() override;

private:
    DemoVideoMode mode_;
    std::shared_ptr<DemoVideoSdk> sdk_;
};

}  // namespace QUOR
