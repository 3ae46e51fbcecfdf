/*
 * Holds the process-wide choice of video bridge and makes bridges from it. An installed factory
 * wins; without one, Make and HasService both read the demo setting on every call, so a changed
 * setting affects the next bridge made, not existing ones.
 */
#include "services/i_video_ad_bridge.h"

#include "services/demo_video_bridge.h"
#include "services/video_ad_bridge.h"

namespace QUOR {
namespace {

struct Choice {
    IVideoAdBridge::Factory factory;
    bool hasService = true;
};

Choice& Instance() {
    // Built on first use, so SetInstance works even from another file's static initialiser.
    static Choice choice;
    return choice;
}

}  // namespace

void IVideoAdBridge::SetInstance(Factory factory, bool hasService) {
    Instance() = Choice{std::move(factory), hasService};
}

bool IVideoAdBridge::HasService() {
    if (Instance().factory) return Instance().hasService;
    return DemoVideoSetting() != DemoVideoMode::Off;
}

std::unique_ptr<IVideoAdBridge> IVideoAdBridge::Make() {
    if (const Factory& factory = Instance().factory) return factory();
    const DemoVideoMode mode = DemoVideoSetting();
    if (mode != DemoVideoMode::Off) return std::make_unique<DemoVideoBridge>(mode);
    return std::make_unique<VideoAdBridge>();
}

}  // namespace QUOR
