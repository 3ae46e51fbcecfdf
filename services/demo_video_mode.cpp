/*
 * Turns a mode word into the choice of bridge that new video handles get. UseDemoVideos installs a
 * factory with a fixed mode, while SetDemoVideosSwitch removes any factory so that the stored word
 * decides again.
 */
#include "services/demo_video_mode.h"

#include <memory>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "services/demo_video_bridge.h"
#include "services/video_ad_bridge.h"

std::optional<DemoVideoMode> ParseDemoVideoMode(std::string_view word) {
    if (word == "off") return DemoVideoMode::Off;
    if (word == "on") return DemoVideoMode::On;
    if (word == "late-complete") return DemoVideoMode::LateComplete;
    if (word == "fail-load") return DemoVideoMode::FailLoad;
    if (word == "fail-show") return DemoVideoMode::FailShow;
    return std::nullopt;
}

DemoVideoMode DemoVideoSetting() {
    const std::string word = engine::PlayerPrefs::GetString(kDemoVideosPref, "on");
    return ParseDemoVideoMode(word).value_or(DemoVideoMode::Off);
}

void UseDemoVideos(DemoVideoMode mode) {
    // The flag passed along with the factory lets HasService answer without making a bridge.
    QUOR::IVideoAdBridge::SetInstance(
        [mode]() -> std::unique_ptr<QUOR::IVideoAdBridge> {
            if (mode == DemoVideoMode::Off) return std::make_unique<QUOR::VideoAdBridge>();
            return std::make_unique<QUOR::DemoVideoBridge>(mode);
        },
        mode != DemoVideoMode::Off);
}

void SetDemoVideosSwitch(bool on) {
    // Writes only "on" or "off", so a stored "late-complete" or "fail-load" is lost once the
    // switch is used.
    engine::PlayerPrefs::SetString(kDemoVideosPref, on ? "on" : "off");
    QUOR::IVideoAdBridge::SetInstance(nullptr);
}

bool DemoVideosSwitchedOn() { return QUOR::IVideoAdBridge::HasService(); }
