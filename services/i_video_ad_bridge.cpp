/*
 * Chooses the bridge for each new video handle, with an installed factory ahead of the saved demo
 * setting.
 */
#include "services/i_video_ad_bridge.h"

#include "services/demo_video_bridge.h"
#include "services/video_ad_bridge.h"

namespace QUOR {
namespace {

// Built on first use, so SetInstance does not depend on the order of static initialisation.
IVideoAdBridge::Factory& Instance() {
    static IVideoAdBridge::Factory factory;
    return factory;
}

}  // namespace

void IVideoAdBridge::SetInstance(Factory factory) { Instance() = std::move(factory); }

std::unique_ptr<IVideoAdBridge> IVideoAdBridge::Make() {
    if (const Factory& factory = Instance()) return factory();
    // Read on each call, so a changed setting reaches the bridges made afterwards.
    const DemoVideoMode mode = DemoVideoSetting();
    if (mode != DemoVideoMode::Off) return std::make_unique<DemoVideoBridge>(mode);
    return std::make_unique<VideoAdBridge>();
}

}  // namespace QUOR
