/*
 * Plays a text script against the application: each line with words on it is looked up in a verb
 * table, checked for phase and argument count, and handed to a handler that returns an empty
 * string or the reason it failed. Handlers that act on the scene run frames before they return, so
 * the next line sees the result. Simulated time passes in Frames alone, which also mixes the sound
 * that expect-sound asks about. Boot has to succeed before the verbs that work on a scene.
 * Aliases, flags and logged lines live in the runner, not in a single Run.
 */
#include "engine/platform/headless/scenario_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_focus.h"

namespace engine {
namespace {

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // Empty or blank text ends here, because substr with npos as its start would throw.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Splits into words; `rests[i]` is the line from word i on, blanks at its end cut.
void Split(const std::string& line, std::vector<std::string>& words, std::vector<std::string>& rests) {
    // Quotes mean nothing at this stage: expect-text A "b c" gives four words, the last two being
    // "b and c". Handlers that want the text whole take rests[2], which is "b c" with its quotes
    // and inner blanks.
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Blanks at the end of the line lead here; without the break they would add an empty word.
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        words.push_back(line.substr(start, i - start));
        rests.push_back(Trim(line.substr(start)));
    }
}

// Trims first, so blanks outside the quotes go and blanks inside them stay. Only the outer pair is
// removed, and there are no escapes. The size check keeps a lone quote from counting as both ends.
std::string Unquote(const std::string& text) {
    const std::string trimmed = Trim(text);
    if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"') {
        return trimmed.substr(1, trimmed.size() - 2);
    }
    return trimmed;
}

// The whole text has to be the number: "12x" stops at the x and fails. from_chars takes no leading
// blank or plus sign, and a number too big for int comes back as an error. After a false return
// the value is not to be used.
bool ParseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// stod throws when there is no number or it is out of range, and both become false here. It also
// reads "nan" and "inf", so callers that turn the value into a frame count must rule those out
// themselves.
bool ParseDouble(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

const std::pair<const char*, Key> kKeyNames[] = {
    {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space}, {"Tab", Key::Tab},
    {"Shift", Key::Shift},   {"Up", Key::Up},       {"Down", Key::Down},   {"Left", Key::Left},
    {"Right", Key::Right},   {"F1", Key::F1},       {"F3", Key::F3},       {"F11", Key::F11},
    {"F12", Key::F12},       {"1", Key::Alpha1},    {"2", Key::Alpha2},    {"3", Key::Alpha3},
    {"?", Key::Question},    {"M", Key::M},         {"LeftControl", Key::LeftControl}, {"LeftAlt", Key::LeftAlt},
};

// Some names are in both tables: "Up" is an arrow key for press and the D-pad for press-button.
// The failure text in PressButton lists these names by hand, so a new row belongs there too.
const std::pair<const char*, PadButton> kPadNames[] = {
    {"A", PadButton::A},          {"B", PadButton::B},          {"X", PadButton::X},
    {"Y", PadButton::Y},          {"Back", PadButton::Back},    {"Start", PadButton::Start},
    {"LB", PadButton::LeftShoulder}, {"RB", PadButton::RightShoulder}, {"LT", PadButton::LeftTrigger},
    {"RT", PadButton::RightTrigger}, {"Up", PadButton::DpadUp},  {"Down", PadButton::DpadDown},
    {"Left", PadButton::DpadLeft}, {"Right", PadButton::DpadRight},
};

// Climbs from the object to its root and puts each parent's name in front, giving the full path,
// such as Canvas/Panel/Play. Failure messages show this form, never an alias.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// Taking the table as an array reference lets the compiler find N, so rows can be added freely.
// The match is exact and minds case: "escape" finds nothing.
template <typename T, size_t N>
std::optional<T> Named(const std::pair<const char*, T> (&table)[N], std::string_view name) {
    for (const auto& [text, value] : table) {
        if (name == text) return value;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<ScenarioRunner::Verb>& ScenarioRunner::Verbs() {
    using R = ScenarioRunner;
    // The number is the least count of words after the verb; more are accepted. Handlers read that
    // many words without checking, so it must cover every word a handler uses unconditionally,
    // while optional ones, such as boot's scene, are tested in the handler. The phase is what lets
    // handlers count on a booted scene.
    static const std::vector<Verb> verbs{
        {"set-pref", 3, "set-pref KEY int|float|string VALUE", Phase::BeforeBoot, &R::SetPref},
        {"boot", 0, "boot [SCENE]", Phase::BeforeBoot, &R::Boot},
        {"alias", 2, "alias NAME PATH", Phase::Any, &R::Alias},
        {"quit", 0, "quit", Phase::Any, &R::Quit},
        {"print", 0, "print TEXT", Phase::Any, &R::Print},
        {"repeat", 2, "repeat N COMMAND...", Phase::Any, &R::Repeat},
        {"wait", 1, "wait SECONDS", Phase::AfterBoot, &R::Wait},
        {"click", 1, "click PATH", Phase::AfterBoot, &R::Click},
        {"tap", 2, "tap X Y", Phase::AfterBoot, &R::Tap},
        {"type", 1, "type TEXT", Phase::AfterBoot, &R::Type},
        {"press", 1, "press KEY[+KEY]", Phase::AfterBoot, &R::Press},
        {"press-button", 1, "press-button BUTTON", Phase::AfterBoot, &R::PressButton},
        {"expect-focus", 1, "expect-focus PATH|none", Phase::AfterBoot, &R::ExpectFocus},
        {"expect-scene", 1, "expect-scene NAME", Phase::AfterBoot, &R::ExpectScene},
        {"expect-text", 2, "expect-text PATH TEXT", Phase::AfterBoot, &R::ExpectText},
        {"expect-active", 2, "expect-active PATH true|false", Phase::AfterBoot, &R::ExpectActive},
        {"expect-pref", 2, "expect-pref KEY VALUE", Phase::AfterBoot, &R::ExpectPref},
        {"expect-active-children", 2, "expect-active-children PATH N", Phase::AfterBoot, &R::ExpectActiveChildren},
        {"expect-child-count", 2, "expect-child-count PATH N", Phase::AfterBoot, &R::ExpectChildCount},
        {"expect-scale", 2, "expect-scale PATH X", Phase::AfterBoot, &R::ExpectScale},
        {"load-scene", 1, "load-scene NAME", Phase::AfterBoot, &R::LoadScene},
        {"instantiate", 1, "instantiate TEMPLATE [PARENT]", Phase::AfterBoot, &R::Instantiate},
        {"expect-sound", 2, "expect-sound CLIP playing|silent", Phase::AfterBoot, &R::ExpectSound},
        {"expect-log", 1, "expect-log TEXT", Phase::AfterBoot, &R::ExpectLog},
        {"expect-turning", 2, "expect-turning PATH SECONDS", Phase::AfterBoot, &R::ExpectTurning},
    };
    return verbs;
}

ScenarioResult ScenarioRunner::RunFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return {false, 0, file.string() + " is a folder, not a script"};
    std::ifstream stream(file);
    if (!stream) return {false, 0, "cannot open " + file.string()};
    return Run(stream, file.filename().string());
}

ScenarioResult ScenarioRunner::Run(std::istream& script, const std::string& name) {
    // Lines go where they went before, and are kept for expect-log while the script runs.
    struct Tee {
        explicit Tee(std::shared_ptr<Logged> logged) {
            // SetSink returns the old sink only when it is given the new one, so the new one
            // captures a shared box that the assignment then fills.
            auto previous = std::make_shared<Log::Sink>();
            *previous = Log::SetSink([logged = std::move(logged), previous](LogLevel level, std::string_view text) {
                {
                    // The lock covers the append alone and is released before the line is passed
                    // on, so the earlier sink does not run with the mutex held.
                    const std::lock_guard lock(logged->mutex);
                    logged->lines.emplace_back(text);
                }
                // There may have been no sink before, and calling an empty std::function throws.
                if (*previous) (*previous)(level, text);
            });
            previous_ = std::move(previous);
        }
        // Runs on each way out of Run, failures included, so the earlier sink is back in place
        // once the script is over.
        ~Tee() { Log::SetSink(*previous_); }
        std::shared_ptr<Log::Sink> previous_;
    } tee(logged_);
    std::string line;
    int number = 0;
    // Both quit checks come before getline, so no line is read after a quit and the number stays
    // that of the last line run.
    while (!quit_ && !app_.world().quitRequested() && std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a script saved with CRLF endings
        // A '#' with a quote anywhere before it is kept, so quoted text can hold one. A line
        // without quotes passes the test too, since npos is greater than any position.
        if (const size_t hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) {
            line.erase(hash);
        }
        Command command;
        Split(line, command.words, command.rests);
        // Blank and comment lines have already been counted, so the numbers in messages match the
        // script as an editor shows it.
        if (command.words.empty()) continue;
        const std::string failure = Execute(command);
        if (!failure.empty()) {
            const std::string message = name + ":" + std::to_string(number) + ": " + failure;
            Log::Error(message);
            return {false, number, message};
        }
    }
    // Covers a script that reached its end and one stopped by the game's own quit request. The
    // quit verb has already called Quit, and a failed script returns above without it.
    if (booted_ && !quit_) app_.Quit();
    return {true, number, {}};
}

std::string ScenarioRunner::Execute(const Command& command) {
    const std::string& name = command.word(0);
    for (const Verb& verb : Verbs()) {
        // Built-in verbs are searched first, so an added command with the same name as one of them
        // is never reached.
        if (name != verb.name) continue;
        if (verb.phase == Phase::AfterBoot && !booted_) return name + " before boot";
        if (verb.phase == Phase::BeforeBoot && booted_) return name + " after boot";
        // There is at least one word here, as Run skips empty lines and Repeat passes on a
        // non-empty rest; with none, the subtraction would wrap round.
        if (command.words.size() - 1 < verb.arguments) return std::string("usage: ") + verb.usage;
        return (this->*verb.handler)(command);
    }
    // Added commands get all the words, their own name first, with no check of phase or count;
    // they have to make those checks themselves.
    if (const auto own = commands_.find(name); own != commands_.end()) return own->second(command.words);
    return "unknown command " + name;
}

std::string ScenarioRunner::SetPref(const Command& command) {
    const std::string& key = command.word(1);
    const std::string& type = command.word(2);
    const std::string& value = command.word(3);
    if (type == "int") {
        int parsed = 0;
        if (!ParseInt(value, parsed)) return "not an int: " + value;
        PlayerPrefs::SetInt(key, parsed);
    } else if (type == "float") {
        double parsed = 0;
        if (!ParseDouble(value, parsed)) return "not a float: " + value;
        PlayerPrefs::SetFloat(key, static_cast<float>(parsed));
    } else if (type == "string") {
        // Takes the rest of the line rather than word 3, so a value of several words keeps its
        // blanks.
        PlayerPrefs::SetString(key, command.rest(3));
    } else {
        return "unknown pref type " + type;
    }
    return {};
}

std::string ScenarioRunner::Boot(const Command& command) {
    SceneManager& scenes = app_.world().scenes();
    const std::string scene = command.words.size() > 1 ? command.word(1) : scenes.firstScene();
    // Checked before the backend opens, so a misspelt scene name fails with nothing started.
    if (!scenes.Has(scene)) return "no scene named " + scene;
    // Open comes before the scene is loaded because it gives the world what the scene relies on;
    // the headless backend sets the screen size and text layout there.
    if (!app_.backend().Open(app_.world())) return "the backend did not open";
    scenes.LoadSceneImmediately(scene);
    // Set only after the load, so a boot that failed leaves the later verbs locked. One frame then
    // runs before the next line is read.
    booted_ = true;
    Frames(1);
    return {};
}

std::string ScenarioRunner::Alias(const Command& command) {
    const std::string& alias = command.word(1);
    // Path looks up only what stands before the first '/', so a name with a slash in it could
    // never be found.
    if (alias.find('/') != std::string::npos) return "an alias name has no '/': " + alias;
    // The path is expanded now, so an alias can build on an earlier one: with menu as Canvas/Menu,
    // "alias play menu/Play" stores Canvas/Menu/Play. Changing menu later leaves play as it is.
    aliases_[alias] = Path(command.word(2));
    return {};
}

// With menu as Canvas/Menu, "menu/Play" splits into "menu" and "/Play" and becomes
// Canvas/Menu/Play, while "menus/Play" stays as it is. A word without a slash is all head. The
// result is not looked up again, so an alias that starts with its own name cannot loop.
std::string ScenarioRunner::Path(const std::string& word) const {
    const std::string head = word.substr(0, word.find('/'));
    const auto found = aliases_.find(head);
    return found == aliases_.end() ? word : found->second + word.substr(head.size());
}

std::string ScenarioRunner::Quit(const Command&) {
    app_.Quit();
    quit_ = true;
    return {};
}

std::string ScenarioRunner::Repeat(const Command& command) {
    int times = 0;
    if (!ParseInt(command.word(1), times) || times < 1 || times > kMaxRepeats) {
        return "repeat needs a count from 1 to " + std::to_string(kMaxRepeats);
    }
    // The rest of the line is split afresh, so "repeat 3 press Tab" runs a command whose word 0 is
    // "press". It is split once and used for each pass.
    Command repeated;
    Split(command.rest(2), repeated.words, repeated.rests);
    // Nesting would multiply the counts and get past kMaxRepeats.
    if (repeated.word(0) == "repeat") return "repeat does not nest";
    for (int i = 0; i < times && !quit_ && !app_.world().quitRequested(); ++i) {
        // Each pass goes through the phase check again: "repeat 2 boot" fails on its second time,
        // as the first has booted. A quit during a pass ends the loop without a failure.
        const std::string failure = Execute(repeated);
        if (!failure.empty()) return failure + " (time " + std::to_string(i + 1) + " of " + std::to_string(times) + ")";
    }
    return {};
}

std::string ScenarioRunner::Print(const Command& command) {
    std::printf("%s\n", command.words.size() > 1 ? command.rest(1).c_str() : "");
    // Output to a pipe is usually held back in blocks, so without the flush a tool reading it
    // would see the mark late.
    std::fflush(stdout);
    return {};
}

std::string ScenarioRunner::Wait(const Command& command) {
    double seconds = 0;
    // NaN is neither below 0 nor above the limit, so isfinite has to catch it before it reaches
    // lround.
    if (!ParseDouble(command.word(1), seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxWaitSeconds) {
        return "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds));
    }
    // Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, and 0.005 s is 0.3 of
    // a frame, so none runs.
    Frames(static_cast<int>(std::lround(seconds / frameSeconds_)));
    return {};
}

void ScenarioRunner::Frames(int count) {
    // A frame of 1/60 s at 44100 Hz is 735 samples, and two channels make 1470 floats. The lower
    // bound of 1 keeps the buffer from being empty when the step is very short.
    const int frames = std::max(1, static_cast<int>(std::lround(frameSeconds_ * kMixRate)));
    mixed_.resize(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < count && !app_.world().quitRequested(); ++i) {
        app_.Frame(frameSeconds_);
        // Mixed after every frame, even when no one listens, because IsAudible in ExpectSound goes
        // by what the mixer has been given so far.
        mixer_.Mix(app_.world(), mixed_.data(), frames);
    }
}

std::string ScenarioRunner::Instantiate(const Command& command) {
    World& world = app_.world();
    GameObject* parent = nullptr;
    const bool underParent = command.words.size() > 2;
    // The parent is looked up only when one is named, and a path that finds nothing is a failure
    // rather than a fall back to the root. Aliases work for the parent but not for the template,
    // which is passed on as written.
    if (underParent && !(parent = world.FindIncludingInactive(Path(command.word(2))))) {
        return "no object at " + Path(command.word(2));
    }
    if (!world.Instantiate(command.word(1), parent ? &parent->transform() : nullptr)) {
        return "no template at " + command.word(1);
    }
    Frames(1);
    return {};
}

std::string ScenarioRunner::ExpectSound(const Command& command) {
    const std::string& clip = command.word(1);
    const std::string& expected = command.word(2);
    // Checked first, as any word other than "playing" would otherwise be taken to mean silent.
    if (expected != "playing" && expected != "silent") return "expect-sound needs playing or silent";
    const bool audible = mixer_.IsAudible(clip);
    if (audible == (expected == "playing")) return {};
    return clip + (audible ? " is playing" : " is silent");
}

void ScenarioRunner::Touch(float x, float y) {
    World& world = app_.world();
    // Press and release go into separate frames, so the game gets a whole frame with the finger
    // down before it lifts.
    world.input().PressTouch(0, vec2(x, y));
    Frames(1);
    world.input().ReleaseTouch(0, vec2(x, y));
    Frames(1);
}

// Passing means only that the touch was made at the centre of the button's rect. Whether the
// button reacted has to be shown by a later expect line.
std::string ScenarioRunner::Click(const Command& command) {
    const std::string path = Path(command.word(1));
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    if (!object->GetComponent<Button>()) return path + " is not a button";
    const auto* rect = object->GetComponent<RectTransform>();
    if (!rect) return path + " has no rect";
    // Through the input system, so a hidden, covered or disabled button does not fire.
    const vec2 point = rect->ScreenRect().center();
    Touch(point.x, point.y);
    return {};
}

std::string ScenarioRunner::Tap(const Command& command) {
    double x = 0, y = 0;
    if (!ParseDouble(command.word(1), x) || !ParseDouble(command.word(2), y)) return "tap needs X Y";
    const Screen& screen = app_.world().screen();
    // The smaller of the two ratios is used for both axes: on a 540 x 960 screen it is 0.5, so
    // "tap 200 400" touches 100, 200.
    const float scale = std::min(static_cast<float>(screen.width()) / Canvas::kReference.x,
                                 static_cast<float>(screen.height()) / Canvas::kReference.y);
    Touch(static_cast<float>(x) * scale, static_cast<float>(y) * scale);
    return {};
}

std::string ScenarioRunner::Type(const Command& command) {
    // The whole text arrives in a single frame, with inner blanks and any quotes kept.
    app_.world().input().AddText(command.rest(1));
    Frames(1);
    return {};
}

std::string ScenarioRunner::Press(const Command& command) {
    std::vector<Key> keys;
    std::string_view chord = command.word(1);
    // "Shift+Tab": held in order, let go together.
    while (!chord.empty()) {
        // The search starts at 1 so that a name is never empty. In "Shift+Tab" the plus is at 5,
        // giving Shift and leaving Tab, which has no plus and is taken whole.
        const size_t plus = chord.find('+', 1);
        const std::string_view name = chord.substr(0, plus);
        const std::optional<Key> key = Named(kKeyNames, name);
        // All names are resolved before the first key goes down, so an unknown one leaves no key
        // held.
        if (!key) return "no key named " + std::string(name);
        keys.push_back(*key);
        chord = plus == std::string_view::npos ? std::string_view() : chord.substr(plus + 1);
    }
    Input& input = app_.world().input();
    for (const Key key : keys) input.PressKey(key);
    Frames(1);
    for (const Key key : keys) input.ReleaseKey(key);
    Frames(1);
    return {};
}

std::string ScenarioRunner::PressButton(const Command& command) {
    const std::optional<PadButton> button = Named(kPadNames, command.word(1));
    if (!button) return "no controller button named " + command.word(1) + " (A B X Y Back Start LB RB LT RT Up Down Left Right)";
    Input& input = app_.world().input();
    // A script that presses a controller's buttons plays with one connected.
    if (!input.padConnected()) input.SetPadName("Scenario controller");
    input.PressPadButton(*button);
    Frames(1);
    input.ReleasePadButton(*button);
    Frames(1);
    return {};
}

std::string ScenarioRunner::ExpectFocus(const Command& command) {
    // A focused button whose ring is hidden counts as no focus, so "none" passes then.
    const Button* focused = app_.world().focus().ringShown() ? app_.world().focus().focused() : nullptr;
    if (command.word(1) == "none") return focused ? "the focus is on " + PathOf(focused->gameObject()) : "";
    const std::string path = Path(command.word(1));
    const GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    // Compares the objects themselves, not their paths, so a sibling of the same name does not
    // pass for the one asked for.
    if (focused && &focused->gameObject() == object) return {};
    return "expected the focus on " + path + ", but it is " + (focused ? "on " + PathOf(focused->gameObject()) : "not shown");
}

std::string ScenarioRunner::ExpectScene(const Command& command) {
    const std::string& active = app_.world().scenes().activeScene();
    return active == command.word(1) ? "" : "expected scene " + command.word(1) + ", but the scene is " + active;
}

std::string ScenarioRunner::LoadScene(const Command& command) {
    if (!app_.world().scenes().LoadScene(command.word(1))) return "no scene named " + command.word(1);
    // Runs one frame before the next line, as boot does; the backend stays open from before.
    Frames(1);
    return {};
}

std::string ScenarioRunner::ExpectText(const Command& command) {
    const std::string path = Path(command.word(1));
    std::string expected = Unquote(command.rest(2));
    // Turns each backslash followed by n into one line break, so the seven characters Hi\nYou
    // become six. The search goes on after the inserted break.
    for (size_t at = expected.find("\\n"); at != std::string::npos; at = expected.find("\\n", at + 1)) {
        expected.replace(at, 2, "\n");
    }
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    const auto* text = object->GetComponent<Text>();
    if (!text) return path + " has no text";
    if (text->text == expected || text->PlainText() == expected) return {};
    return "expected text \"" + expected + "\" at " + path + ", found \"" + text->text + "\"";
}

std::string ScenarioRunner::ExpectActive(const Command& command) {
    const std::string path = Path(command.word(1));
    const std::string& expected = command.word(2);
    if (expected != "true" && expected != "false") return "expect-active needs true or false";
    GameObject* object = app_.world().FindIncludingInactive(path);
    // A missing object counts as not active, so "false" passes for one that was never made or is
    // already gone. It is reported as missing only when "true" was wanted.
    const bool active = object && object->activeInHierarchy();
    if (active == (expected == "true")) return {};
    if (!object) return "no object at " + path;
    return path + (active ? " is active" : " is not active");
}

std::string ScenarioRunner::ExpectActiveChildren(const Command& command) {
    const std::string path = Path(command.word(1));
    const std::string& expected = command.word(2);
    int wanted = 0;
    if (!ParseInt(expected, wanted)) return "expect-active-children needs a count";
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    int active = 0;
    for (const Transform* child : object->transform().children()) {
        // Looks at the child's own flag, so children under a hidden parent still count. Only
        // direct children are visited.
        if (child->gameObject().activeSelf()) ++active;
    }
    if (active == wanted) return {};
    return "expected " + expected + " active children at " + path + ", found " + std::to_string(active);
}

std::string ScenarioRunner::ExpectChildCount(const Command& command) {
    const std::string path = Path(command.word(1));
    const std::string& expected = command.word(2);
    int wanted = 0;
    if (!ParseInt(expected, wanted)) return "expect-child-count needs a count";
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    const int count = object->transform().childCount();
    if (count == wanted) return {};
    return "expected " + expected + " children at " + path + ", found " + std::to_string(count);
}

std::string ScenarioRunner::ExpectScale(const Command& command) {
    const std::string path = Path(command.word(1));
    const std::string& expected = command.word(2);
    double wanted = 0;
    if (!ParseDouble(expected, wanted)) return "expect-scale needs a number";
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    const float scale = object->transform().localScale().x;
    // The stored scale is a float and the wanted one a double, so 0.1 would not compare equal;
    // with this margin 1.0005 passes for 1. A NaN fails the test and ends in the message below.
    if (std::abs(scale - wanted) <= 1e-3) return {};
    return "expected local scale " + expected + " at " + path + ", found " + std::to_string(scale);
}

std::string ScenarioRunner::ExpectLog(const Command& command) {
    const std::string wanted = Unquote(command.rest(1));
    // Held for the whole search, since another thread that logs would otherwise change the list
    // during the loop.
    const std::lock_guard lock(logged_->mutex);
    for (const std::string& line : logged_->lines) {
        if (line.find(wanted) != std::string::npos) return {};
    }
    return "no line logged holds \"" + wanted + "\"";
}

std::string ScenarioRunner::ExpectTurning(const Command& command) {
    const std::string path = Path(command.word(1));
    double seconds = 0;
    // Written as !(seconds > 0) so that NaN is refused as well.
    if (!ParseDouble(command.word(2), seconds) || !(seconds > 0) || seconds > kMaxWaitSeconds) {
        return "expect-turning needs a number of seconds above 0";
    }
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    // The frames below may destroy the object, and a plain pointer would then dangle; the Ref is
    // tested before it is used again.
    const Ref<GameObject> watched(object);
    const quat before = object->transform().localRotation();
    Frames(std::max(1, static_cast<int>(std::lround(seconds / frameSeconds_))));
    if (!watched) return path + " went while it was watched";
    // 1 - |dot| is 0 for the same turn, whatever the quaternion's sign.
    const float change = 1.0f - std::abs(glm::dot(before, watched->transform().localRotation()));
    // The dot product is the cosine of half the angle turned, so the limit is passed at about 0.16
    // degrees. Only the start and the end are compared: an object that made exactly one full turn
    // in the time reads as still.
    if (change > 1e-6f) return {};
    return path + " did not turn in " + command.word(2) + " s";
}

std::string ScenarioRunner::ExpectPref(const Command& command) {
    const std::string& key = command.word(1);
    const std::string expected = Unquote(command.rest(2));
    const auto value = PlayerPrefs::Backend()->Get(key);
    if (!value) return "no preference " + key;
    std::string actual;
    // The stored type decides how to compare. An int is compared as text, so "5" matches 5 but
    // "05" and "5.0" do not.
    if (const int* i = std::get_if<int>(&*value)) {
        actual = std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&*value)) {
        double wanted = 0;
        // The margin is 1e-6 up to a size of 1 and grows with the number beyond that: 1000 allows
        // 0.001. This takes in the rounding of a float, as 0.1 is stored about 1.5e-9 off.
        if (ParseDouble(expected, wanted) && std::abs(wanted - *f) <= 1e-6 * std::max(1.0, std::abs(wanted))) return {};
        std::ostringstream text;
        // Streams print six significant digits by default, so the value found may look rounded in
        // the message.
        text << *f;
        actual = text.str();
    } else {
        actual = std::get<std::string>(*value);
    }
    return actual == expected ? "" : "expected " + key + " = " + expected + ", found " + actual;
}

}  // namespace engine
