#pragma once
// Runs a scenario script: one command a line, '#' starts a comment. The first failing check
// stops the script with its line number and a clear message. A quit request (the game's own
// or a quit signal) ends the script there, as a player quitting would.
//
//   set-pref KEY int|float|string VALUE   (before boot; a string is the rest of the line)
//   boot [SCENE]                          (default: the first scene of the build, or the one
//                                          the program was asked to start at)
//   alias NAME PATH                       (NAME, or NAME/... at the start of a path, stands for PATH)
//   wait SECONDS                          (simulated, at the backend's frame rate; at most an hour)
//   click PATH                            (a tap on the button's centre, through the input system)
//   tap X Y                               (reference pixels, 1080 x 1920, origin bottom-left)
//   type TEXT                             (the rest of the line typed on the keyboard)
//   press KEY[+KEY]                       (keys pressed for a frame and let go: Escape, Enter,
//                                          Tab, Shift+Tab, Up, Down, Left, Right, Space, F1, 1 ...)
//   press-button BUTTON                   (a controller's button, as SDL's controllers press it:
//                                          A B X Y Back Start LB RB LT RT Up Down Left Right)
//   expect-focus PATH|none                (the keyboard focus's button, while its ring shows)
//   expect-scene NAME
//   expect-text PATH TEXT                 (the rest of the line, or "quoted" to keep blanks;
//                                          matches the text with or without its colour tags;
//                                          \n stands for a line break)
//   expect-active PATH true|false
//   expect-pref KEY VALUE
//   expect-active-children PATH N         (how many children of PATH are active)
//   expect-child-count PATH N             (how many children PATH has, shown or not)
//   expect-scale PATH X                   (the object's local scale on x, to 0.001)
//   load-scene NAME                       (replaces the scene, as the game's own transitions do)
//   instantiate TEMPLATE [PARENT]          (a template by resource path, under PARENT or at the root)
//   expect-sound CLIP playing|silent      (whether the last frame's mix had the clip audible)
//   expect-log TEXT                       (some line logged since the script began holds TEXT)
//   expect-turning PATH SECONDS           (plays SECONDS; the object's local rotation changed)
//   repeat N COMMAND...                   (the command N times, 1 to 10000, stopping at its first failure)
//   print TEXT                            (the rest of the line on stdout, at once: a mark for
//                                          tools watching the run)
//   quit
// The program may add commands of its own (AddCommand), such as setting the game's clock.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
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
    // The longest single wait: a script that means longer says so in several lines.
    static constexpr double kMaxWaitSeconds = 3600.0;
    static constexpr int kMaxRepeats = 10000;

    // `frameSeconds` is the simulated length of one frame.
    ScenarioRunner(Application& application, double frameSeconds) : app_(application), frameSeconds_(frameSeconds) {}

    ScenarioResult RunFile(const std::filesystem::path& file);
    ScenarioResult Run(std::istream& script, const std::string& name = "script");
    bool booted() const { return booted_; }
    // A command of the program's own: given the line's words, it returns why it failed or "".
    using ExtraCommand = std::function<std::string(const std::vector<std::string>& words)>;
    void AddCommand(std::string name, ExtraCommand command) { commands_[std::move(name)] = std::move(command); }

private:
    // One line split into words; rest(i) is the line from word i on, blanks at its end cut.
    struct Command {
        std::vector<std::string> words;
        std::vector<std::string> rests;
        const std::string& word(size_t i) const { return words[i]; }
        const std::string& rest(size_t i) const { return rests[i]; }
    };
    enum class Phase { BeforeBoot, AfterBoot, Any };
    // Returns an empty string when the command passed, else why it failed.
    using Handler = std::string (ScenarioRunner::*)(const Command&);
    struct Verb {
        const char* name;
        size_t arguments;  // at least
        const char* usage;
        Phase phase;
        Handler handler;
    };
    static const std::vector<Verb>& Verbs();

    std::string Execute(const Command& command);
    std::string SetPref(const Command& command);
    std::string Boot(const Command& command);
    std::string Alias(const Command& command);
    std::string Wait(const Command& command);
    std::string Click(const Command& command);
    std::string Tap(const Command& command);
    std::string Type(const Command& command);
    std::string Press(const Command& command);
    std::string PressButton(const Command& command);
    std::string ExpectFocus(const Command& command);
    std::string ExpectScene(const Command& command);
    std::string ExpectText(const Command& command);
    std::string ExpectActive(const Command& command);
    std::string ExpectPref(const Command& command);
    std::string ExpectActiveChildren(const Command& command);
    std::string ExpectChildCount(const Command& command);
    std::string ExpectScale(const Command& command);
    std::string LoadScene(const Command& command);
    std::string Instantiate(const Command& command);
    std::string ExpectSound(const Command& command);
    std::string ExpectLog(const Command& command);
    std::string ExpectTurning(const Command& command);
    std::string Repeat(const Command& command);
    std::string Print(const Command& command);
    std::string Quit(const Command& command);
    std::string Path(const std::string& word) const;
    void Frames(int count);
    void Touch(float x, float y);

    Application& app_;
    double frameSeconds_;
    bool booted_ = false;
    bool quit_ = false;
    std::map<std::string, std::string> aliases_;
    std::map<std::string, ExtraCommand> commands_;
    // Each frame's sound is mixed as a device would, so scripts hear what the player would.
    static constexpr int kMixRate = 44100;
    AudioMixer mixer_{kMixRate};
    std::vector<float> mixed_;
    // Every line logged while a script runs (loader threads log too), for expect-log.
    struct Logged {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Logged> logged_ = std::make_shared<Logged>();
};

}  // namespace engine
