#include "main/command_line.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace {

// Returns an empty string when the value was taken, else what is wrong with it.
using Apply = std::string (*)(CommandLine& line, const std::string& value);

struct Option {
    const char* name;
    const char* value;  // what the value is called; null for a flag
    const char* help;
    Apply apply;
    bool valueOptional = false;  // the value may be left out; apply then gets ""
};

bool ParseWhole(const std::string& text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

bool ParseReal(const std::string& text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto [e1, r1] = std::from_chars(text.data(), text.data() + x, width);
    auto [e2, r2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    return r1 == std::errc{} && r2 == std::errc{} && e1 == text.data() + x && e2 == text.data() + text.size() &&
           width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

std::string NonEmptyPath(std::optional<std::filesystem::path>& slot, const char* option, const std::string& value) {
    if (value.empty()) return fmt::format("{} needs a path, not an empty one", option);
    slot = value;
    return {};
}

const std::array kOptions{
    Option{"--headless", nullptr, "run without a window on a fixed-step clock",
           [](CommandLine& l, const std::string&) { return (l.headless = true, std::string()); }},
    Option{"--seconds", "N", "stop after N seconds (at most a week)",
           [](CommandLine& l, const std::string& v) {
               double seconds = 0;
               if (!ParseReal(v, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxSessionSeconds) {
                   return fmt::format("--seconds needs a number of seconds from 0 to {:.0f}", kMaxSessionSeconds);
               }
               return (l.seconds = seconds, std::string());
           }},
    Option{"--frames", "N", "stop after N frames (window only; with --screenshot)",
           [](CommandLine& l, const std::string& v) {
               long long frames = 0;
               if (!ParseWhole(v, frames) || frames < 1 || frames > 1'000'000'000) {
                   return std::string("--frames needs a positive whole number of frames");
               }
               return (l.frames = static_cast<int>(frames), std::string());
           }},
    Option{"--script", "FILE", "play a scenario script headless and check what it expects",
           [](CommandLine& l, const std::string& v) { return NonEmptyPath(l.script, "--script", v); }},
    Option{"--data-dir", "DIR", "keep the store, its lock and its backups in DIR",
           [](CommandLine& l, const std::string& v) { return NonEmptyPath(l.dataDir, "--data-dir", v); }},
    Option{"--scene", "NAME", "start at the scene NAME (MyPlanet: the single-planet game)",
           [](CommandLine& l, const std::string& v) {
               if (v.empty()) return std::string("--scene needs a scene name");
               return (l.scene = v, std::string());
           }},
    Option{"--dump-prefs", nullptr, "print the store as JSON and exit",
           [](CommandLine& l, const std::string&) { return (l.dumpPrefs = true, std::string()); }},
    Option{"--list-backups", nullptr, "list the automatic backups and exit",
           [](CommandLine& l, const std::string&) { return (l.listBackups = true, std::string()); }},
    Option{"--restore-backup", "NAME", "replace the store by a backup (not while a game runs on it)",
           [](CommandLine& l, const std::string& v) {
               if (v.empty()) return std::string("--restore-backup needs a backup name (see --list-backups)");
               return (l.restoreBackup = v, std::string());
           }},
    Option{"--export", "FILE", "write every game key to FILE as one JSON object and exit",
           [](CommandLine& l, const std::string& v) { return NonEmptyPath(l.exportFile, "--export", v); }},
    Option{"--import", "FILE", "replace the store by an exported FILE, checked first, and exit",
           [](CommandLine& l, const std::string& v) { return NonEmptyPath(l.importFile, "--import", v); }},
    Option{"--window", "WxH", "window size in pixels for this run, like 540x960 (else as it was left)",
           [](CommandLine& l, const std::string& v) {
               if (!ParseSize(v, l.windowWidth, l.windowHeight)) return std::string("--window needs WIDTHxHEIGHT, like 540x960");
               return std::string();
           }},
    Option{"--no-analytics", nullptr, "write no analytics events to the data folder for this run",
           [](CommandLine& l, const std::string&) { return (l.noAnalytics = true, std::string()); }},
    Option{"--demo", nullptr, "open the engine's demo scene in the window",
           [](CommandLine& l, const std::string&) { return (l.demo = true, std::string()); }},
    Option{"--screenshot", "FILE", "save the last frame as PNG (window only; with --frames)",
           [](CommandLine& l, const std::string& v) { return NonEmptyPath(l.screenshot, "--screenshot", v); }},
    Option{"--demo-videos", "[MODE]", "rewarded videos for this run from the desktop's stand-in service (on unless the settings switch it off): on, off, late-complete, fail-load or fail-show",
           [](CommandLine& l, const std::string& v) { return (l.demoVideos = v.empty() ? "on" : v, std::string()); }, true},
    Option{"simulate", nullptr, "play the game headless by a strategy and write a report (needs --strategy, --hours, --out)",
           [](CommandLine& l, const std::string&) { return (l.simulate = true, std::string()); }},
    Option{"--strategy", "NAME", "the simulated player: greedy, cheapest or idle",
           [](CommandLine& l, const std::string& v) { return (l.strategy = v, std::string()); }},
    Option{"--hours", "H", "simulated hours to play (at most a week)",
           [](CommandLine& l, const std::string& v) {
               double hours = 0;
               if (!ParseReal(v, hours) || !std::isfinite(hours) || hours <= 0 || hours * 3600.0 > kMaxSessionSeconds) {
                   return fmt::format("--hours needs a number of hours above 0, at most {:.0f}", kMaxSessionSeconds / 3600.0);
               }
               return (l.hours = hours, std::string());
           }},
    Option{"--out", "DIR", "the folder for the simulation's report (CSV, charts, report.html)",
           [](CommandLine& l, const std::string& v) { return NonEmptyPath(l.out, "--out", v); }},
    Option{"--taps-per-second", "T", "the simulated player's taps on the sky (default 5; idle never taps)",
           [](CommandLine& l, const std::string& v) {
               double taps = 0;
               if (!ParseReal(v, taps) || !std::isfinite(taps) || taps < 0 || taps > kMaxTapsPerSecond) {
                   return fmt::format("--taps-per-second needs a number from 0 to {:.0f}", kMaxTapsPerSecond);
               }
               return (l.tapsPerSecond = taps, std::string());
           }},
    Option{"--seed", "S", "the seed of every random draw of the simulation (default 1)",
           [](CommandLine& l, const std::string& v) {
               long long seed = 0;
               if (!ParseWhole(v, seed) || seed < 0 || seed > 0xFFFFFFFFLL) {
                   return std::string("--seed needs a whole number from 0 to 4294967295");
               }
               return (l.seed = static_cast<unsigned>(seed), std::string());
           }},
    Option{"--videos", "all|none", "whether the simulated player watches reward videos (default all)",
           [](CommandLine& l, const std::string& v) {
               if (v != "all" && v != "none") return std::string("--videos needs all or none");
               return (l.videos = v == "all", std::string());
           }},
    Option{"--help", nullptr, "show this list",
           [](CommandLine& l, const std::string&) { return (l.help = true, std::string()); }},
};

const Option* FindOption(const std::string& name) {
    if (name == "-h") return &kOptions.back();
    for (const Option& option : kOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// The simulator's options go with `simulate` and nothing but the data folder.
std::string CheckSimulation(const CommandLine& line, int tools) {
    const bool own = line.strategy || line.hours || line.out || line.tapsPerSecond || line.seed || line.videos;
    if (!line.simulate) return own ? "--strategy, --hours, --out, --taps-per-second, --seed and --videos go with simulate" : "";
    if (!line.strategy || !line.hours || !line.out) return "simulate needs --strategy, --hours and --out";
    if (tools > 0 || line.headless || line.seconds || line.script || line.screenshot || line.frames || line.demo ||
        line.demoVideos) {
        return "simulate goes only with its own options and --data-dir";
    }
    return {};
}

// Combinations that cannot mean anything.
std::string CheckCombination(const CommandLine& line) {
    if (line.headless && line.screenshot) return "--screenshot needs the window; it cannot go with --headless";
    if (line.headless && line.frames) return "--frames counts window frames; with --headless use --seconds";
    const int tools = line.dumpPrefs + line.listBackups + line.restoreBackup.has_value() + line.exportFile.has_value() +
                      line.importFile.has_value();
    if (tools > 1) return "--dump-prefs, --list-backups, --restore-backup, --export and --import go one at a time";
    return CheckSimulation(line, tools);
}

}  // namespace

std::string Usage() {
    std::string text = "usage: orrery [OPTION]...\n";
    for (const Option& option : kOptions) {
        const std::string left = option.value ? fmt::format("{} {}", option.name, option.value) : option.name;
        text += fmt::format("  {:<24}{}\n", left, option.help);
    }
    return text;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const Option* option = FindOption(args[i]);
        if (!option) {
            error = "unknown option " + args[i];
            return std::nullopt;
        }
        std::string value;
        if (option->value) {
            // An option name in the value's place means the value was left out.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                value = args[++i];
            } else if (!option->valueOptional) {
                error = fmt::format("{} needs a value ({})", option->name, option->value);
                return std::nullopt;
            }
        }
        if (error = option->apply(line, value); !error.empty()) return std::nullopt;
    }
    if (error = CheckCombination(line); !error.empty()) return std::nullopt;
    return line;
}
