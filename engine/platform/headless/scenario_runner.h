#pragma once
// Runs a scenario script: one command a line, '#' starts a comment. The first failing check
// stops the script with its line number and a clear message.
//
//   set-pref KEY int|float|string VALUE   (before boot)
//   boot [SCENE]                          (default: the first scene of the build)
//   wait SECONDS                          (simulated, at the backend's frame rate)
//   click PATH                            (a tap on the button's centre, through the input system)
//   tap X Y                               (reference pixels, 1080 x 1920, origin bottom-left)
//   expect-scene NAME
//   expect-text PATH TEXT                 (the rest of the line, or "quoted" to keep blanks;
//                                          matches the text with or without its colour tags)
//   expect-active PATH true|false
//   expect-pref KEY VALUE
//   expect-active-children PATH N         (how many children of PATH are active)
//   expect-child-count PATH N             (how many children PATH has, shown or not)
//   expect-scale PATH X                   (the object's local scale on x, to 0.001)
//   load-scene NAME                       (replaces the scene, as the game's own transitions do)
//   instantiate TEMPLATE [PARENT]          (a template by resource path, under PARENT or at the root)
//   expect-sound CLIP playing|silent      (whether the last frame's mix had the clip audible)
//   quit
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

class Application;

struct ScenarioResult {
    bool passed = true;
    int line = 0;
    std::string message;
};

class ScenarioRunner {
public:
    // `frameSeconds` is the simulated length of one frame.
    ScenarioRunner(Application& application, double frameSeconds) : app_(application), frameSeconds_(frameSeconds) {}

    ScenarioResult RunFile(const std::filesystem::path& file);
    ScenarioResult Run(std::istream& script, const std::string& name = "script");
    bool booted() const { return booted_; }

private:
    // Returns an empty string when the command passed, else why it failed.
    std::string Execute(const std::vector<std::string>& words, const std::string& rest);
    std::string SetPref(const std::vector<std::string>& words);
    std::string Boot(const std::vector<std::string>& words);
    std::string Click(const std::string& path);
    std::string Tap(float x, float y);
    std::string ExpectText(const std::string& path, const std::string& expected);
    std::string ExpectActive(const std::string& path, const std::string& expected);
    std::string ExpectPref(const std::string& key, const std::string& expected);
    std::string ExpectActiveChildren(const std::string& path, const std::string& expected);
    std::string ExpectChildCount(const std::string& path, const std::string& expected);
    std::string ExpectScale(const std::string& path, const std::string& expected);
    std::string Instantiate(const std::vector<std::string>& words);
    std::string ExpectSound(const std::string& clip, const std::string& expected);
    void Frames(int count);
    void WaitSeconds(double seconds);

    Application& app_;
    double frameSeconds_;
    bool booted_ = false;
    bool quit_ = false;
    // Each frame's sound is mixed as a device would, so scripts hear what the player would.
    static constexpr int kMixRate = 44100;
    AudioMixer mixer_{kMixRate};
    std::vector<float> mixed_;
};

}  // namespace engine
