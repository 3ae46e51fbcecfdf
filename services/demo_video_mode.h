#pragma once
// The desktop's demo video service: on unless the settings' switch or `--demo-videos off`
// turns it off, so every reward can be played off the phone. Its modes: "on" (completion before the close, as most services report), "late-complete"
// (completion after the close), "fail-load" (the video cannot be loaded when it is played),
// "fail-show" (the service cannot show it).
#include <optional>
#include <string_view>

enum class DemoVideoMode { Off, On, LateComplete, FailLoad, FailShow };

// The setting: one of the mode words above; absent is on, unknown is off.
inline constexpr std::string_view kDemoVideosPref = "PREF_DEMO_VIDEOS";

std::optional<DemoVideoMode> ParseDemoVideoMode(std::string_view word);
// The mode the setting asks for.
DemoVideoMode DemoVideoSetting();
// `--demo-videos [MODE]`: every video of this run comes from the demo service in that mode.
void UseDemoVideos(DemoVideoMode mode);
// The settings' switch: stores on or off, and from now on the setting decides again, whatever
// the command line chose for the run.
void SetDemoVideosSwitch(bool on);
bool DemoVideosSwitchedOn();
