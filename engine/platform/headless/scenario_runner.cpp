#include "engine/platform/headless/scenario_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Splits into words; `rests[i]` is the line from word i on, untrimmed at its end.
void Split(const std::string& line, std::vector<std::string>& words, std::vector<std::string>& rests) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        words.push_back(line.substr(start, i - start));
        rests.push_back(line.substr(start));
    }
}

std::string Unquote(const std::string& text) {
    const std::string trimmed = Trim(text);
    if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"') {
        return trimmed.substr(1, trimmed.size() - 2);
    }
    return trimmed;
}

bool ParseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

bool ParseDouble(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

ScenarioResult ScenarioRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) return {false, 0, "cannot open " + file.string()};
    return Run(stream, file.filename().string());
}

ScenarioResult ScenarioRunner::Run(std::istream& script, const std::string& name) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(script, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) {
            line.erase(hash);
        }
        std::vector<std::string> words, rests;
        Split(line, words, rests);
        if (words.empty()) continue;
        const std::string failure = Execute(words, rests.size() > 2 ? rests[2] : std::string{});
        if (!failure.empty()) {
            const std::string message = name + ":" + std::to_string(number) + ": " + failure;
            Log::Error(message);
            return {false, number, message};
        }
    }
    if (booted_ && !quit_) app_.Quit();
    return {true, number, {}};
}

std::string ScenarioRunner::Execute(const std::vector<std::string>& words, const std::string& rest) {
    const std::string& command = words[0];
    const size_t args = words.size() - 1;
    auto needs = [&](size_t count) { return args < count ? command + " needs " + std::to_string(count) + " argument(s)" : ""; };
    if (command == "set-pref") return SetPref(words);
    if (command == "boot") return Boot(words);
    if (command == "quit") {
        app_.Quit();
        quit_ = true;
        return {};
    }
    if (!booted_) return command + " before boot";
    if (command == "wait") {
        double seconds = 0;
        if (args < 1 || !ParseDouble(words[1], seconds) || seconds < 0) return "wait needs a number of seconds";
        WaitSeconds(seconds);
        return {};
    }
    if (command == "click") {
        if (auto error = needs(1); !error.empty()) return error;
        return Click(words[1]);
    }
    if (command == "tap") {
        double x = 0, y = 0;
        if (args < 2 || !ParseDouble(words[1], x) || !ParseDouble(words[2], y)) return "tap needs X Y";
        return Tap(static_cast<float>(x), static_cast<float>(y));
    }
    if (command == "expect-scene") {
        if (auto error = needs(1); !error.empty()) return error;
        const std::string& active = app_.world().scenes().activeScene();
        return active == words[1] ? "" : "expected scene " + words[1] + ", but the scene is " + active;
    }
    if (command == "expect-text") {
        if (auto error = needs(2); !error.empty()) return error;
        return ExpectText(words[1], Unquote(rest));
    }
    if (command == "expect-active") {
        if (auto error = needs(2); !error.empty()) return error;
        return ExpectActive(words[1], words[2]);
    }
    if (command == "expect-active-children") {
        if (auto error = needs(2); !error.empty()) return error;
        return ExpectActiveChildren(words[1], words[2]);
    }
    if (command == "expect-child-count") {
        if (auto error = needs(2); !error.empty()) return error;
        return ExpectChildCount(words[1], words[2]);
    }
    if (command == "expect-scale") {
        if (auto error = needs(2); !error.empty()) return error;
        return ExpectScale(words[1], words[2]);
    }
    if (command == "load-scene") {
        if (auto error = needs(1); !error.empty()) return error;
        if (!app_.world().scenes().LoadScene(words[1])) return "no scene named " + words[1];
        Frames(1);
        return {};
    }
    if (command == "instantiate") {
        if (auto error = needs(1); !error.empty()) return error;
        return Instantiate(words);
    }
    if (command == "expect-sound") {
        if (auto error = needs(2); !error.empty()) return error;
        return ExpectSound(words[1], words[2]);
    }
    if (command == "expect-pref") {
        if (auto error = needs(2); !error.empty()) return error;
        return ExpectPref(words[1], Unquote(rest));
    }
    return "unknown command " + command;
}

std::string ScenarioRunner::SetPref(const std::vector<std::string>& words) {
    if (booted_) return "set-pref after boot";
    if (words.size() < 4) return "set-pref needs KEY int|float|string VALUE";
    const std::string& key = words[1];
    const std::string& type = words[2];
    const std::string& value = words[3];
    if (type == "int") {
        int parsed = 0;
        if (!ParseInt(value, parsed)) return "not an int: " + value;
        PlayerPrefs::SetInt(key, parsed);
    } else if (type == "float") {
        double parsed = 0;
        if (!ParseDouble(value, parsed)) return "not a float: " + value;
        PlayerPrefs::SetFloat(key, static_cast<float>(parsed));
    } else if (type == "string") {
        PlayerPrefs::SetString(key, value);
    } else {
        return "unknown pref type " + type;
    }
    return {};
}

std::string ScenarioRunner::Boot(const std::vector<std::string>& words) {
    if (booted_) return "boot twice";
    SceneManager& scenes = app_.world().scenes();
    const std::string scene = words.size() > 1 ? words[1] : scenes.firstScene();
    if (!scenes.Has(scene)) return "no scene named " + scene;
    if (!app_.backend().Open(app_.world())) return "the backend did not open";
    scenes.LoadSceneImmediately(scene);
    booted_ = true;
    Frames(1);
    return {};
}

void ScenarioRunner::Frames(int count) {
    const int frames = std::max(1, static_cast<int>(std::lround(frameSeconds_ * kMixRate)));
    mixed_.resize(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < count; ++i) {
        app_.Frame(frameSeconds_);
        mixer_.Mix(app_.world(), mixed_.data(), frames);
    }
}

void ScenarioRunner::WaitSeconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / frameSeconds_))); }

std::string ScenarioRunner::Click(const std::string& path) {
    World& world = app_.world();
    GameObject* object = world.FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    if (!object->GetComponent<Button>()) return path + " is not a button";
    const auto* rect = object->GetComponent<RectTransform>();
    if (!rect) return path + " has no rect";
    // Through the input system, so a hidden, covered or disabled button does not fire.
    const vec2 point = rect->ScreenRect().center();
    world.input().PressTouch(0, point);
    Frames(1);
    world.input().ReleaseTouch(0, point);
    Frames(1);
    return {};
}

std::string ScenarioRunner::Tap(float x, float y) {
    World& world = app_.world();
    const Screen& screen = world.screen();
    const float scale = std::min(static_cast<float>(screen.width()) / Canvas::kReference.x,
                                 static_cast<float>(screen.height()) / Canvas::kReference.y);
    const vec2 point(x * scale, y * scale);
    world.input().PressTouch(0, point);
    Frames(1);
    world.input().ReleaseTouch(0, point);
    Frames(1);
    return {};
}

std::string ScenarioRunner::ExpectText(const std::string& path, const std::string& expected) {
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    const auto* text = object->GetComponent<Text>();
    if (!text) return path + " has no text";
    if (text->text == expected || text->PlainText() == expected) return {};
    return "expected text \"" + expected + "\" at " + path + ", found \"" + text->text + "\"";
}

std::string ScenarioRunner::ExpectActive(const std::string& path, const std::string& expected) {
    if (expected != "true" && expected != "false") return "expect-active needs true or false";
    GameObject* object = app_.world().FindIncludingInactive(path);
    const bool active = object && object->activeInHierarchy();
    if (active == (expected == "true")) return {};
    if (!object) return "no object at " + path;
    return path + (active ? " is active" : " is not active");
}

std::string ScenarioRunner::ExpectActiveChildren(const std::string& path, const std::string& expected) {
    int wanted = 0;
    if (!ParseInt(expected, wanted)) return "expect-active-children needs a count";
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    int active = 0;
    for (const Transform* child : object->transform().children()) {
        if (child->gameObject().activeSelf()) ++active;
    }
    if (active == wanted) return {};
    return "expected " + expected + " active children at " + path + ", found " + std::to_string(active);
}

std::string ScenarioRunner::ExpectChildCount(const std::string& path, const std::string& expected) {
    int wanted = 0;
    if (!ParseInt(expected, wanted)) return "expect-child-count needs a count";
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    const int count = object->transform().childCount();
    if (count == wanted) return {};
    return "expected " + expected + " children at " + path + ", found " + std::to_string(count);
}

std::string ScenarioRunner::ExpectScale(const std::string& path, const std::string& expected) {
    double wanted = 0;
    if (!ParseDouble(expected, wanted)) return "expect-scale needs a number";
    GameObject* object = app_.world().FindIncludingInactive(path);
    if (!object) return "no object at " + path;
    const float scale = object->transform().localScale().x;
    if (std::abs(scale - wanted) <= 1e-3) return {};
    return "expected local scale " + expected + " at " + path + ", found " + std::to_string(scale);
}

std::string ScenarioRunner::Instantiate(const std::vector<std::string>& words) {
    World& world = app_.world();
    GameObject* parent = nullptr;
    if (words.size() > 2 && !(parent = world.FindIncludingInactive(words[2]))) return "no object at " + words[2];
    if (!world.Instantiate(words[1], parent ? &parent->transform() : nullptr)) return "no template at " + words[1];
    Frames(1);
    return {};
}

std::string ScenarioRunner::ExpectSound(const std::string& clip, const std::string& expected) {
    if (expected != "playing" && expected != "silent") return "expect-sound needs playing or silent";
    const bool audible = mixer_.IsAudible(clip);
    if (audible == (expected == "playing")) return {};
    return clip + (audible ? " is playing" : " is silent");
}

std::string ScenarioRunner::ExpectPref(const std::string& key, const std::string& expected) {
    const auto& backend = PlayerPrefs::Backend();
    const auto value = backend->Get(key);
    if (!value) return "no preference " + key;
    std::string actual;
    if (const int* i = std::get_if<int>(&*value)) {
        actual = std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&*value)) {
        double wanted = 0;
        if (ParseDouble(expected, wanted) && std::abs(wanted - *f) <= 1e-6 * std::max(1.0, std::abs(wanted))) return {};
        std::ostringstream text;
        text << *f;
        actual = text.str();
    } else {
        actual = std::get<std::string>(*value);
    }
    return actual == expected ? "" : "expected " + key + " = " + expected + ", found " + actual;
}

}  // namespace engine
