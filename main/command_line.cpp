/*
 * Turns the program's arguments into a CommandLine and describes the same options for the help
 * text and the manual page, all from one table. ParseCommandLine splits each argument into a name
 * and a value, finds its row with FindOption and lets the row's apply function check the value and
 * store it. Once all arguments are in, CheckCombination judges the options together. Throughout,
 * an empty string means success and any other string is the message for the user. Usage and
 * ManPage walk the same rows in table order.
 */
#include "main/command_line.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace {

// Returns an empty string when the value was taken, else what is wrong with it.
using Apply = std::string (*)(CommandLine& line, const std::string& value);

// One row of the table. A null `value` makes the option a flag: ParseCommandLine refuses
// "=something" after it and calls apply with "". Since apply is a plain function pointer, a row's
// lambda cannot capture anything and must carry its own option name in its messages.
struct Option {
    const char* name;
    const char* value;  // what the value is called; null for a flag
    const char* help;
    Apply apply;
    bool valueOptional = false;  // the value may be left out; apply then gets ""
    const char* shortName = nullptr;
};

// The whole text must be a number: from_chars stops at the first character it cannot use, so "12x"
// leaves `end` short of the text's end and fails. Empty text, a leading space or plus sign and a
// number too big for long long fail as well.
bool ParseWhole(const std::string& text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Unlike ParseWhole this also takes "inf" and "nan", which from_chars reads as valid doubles, so
// callers must test with isfinite before they trust a range check.
bool ParseReal(const std::string& text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// For "540x960" the x is at index 3, so the width is read from the first three characters and the
// height from the rest. Each part must be used up entirely: "540x" has no height and "540x960x2"
// leaves "x2" over, so both fail. Width and height may already have been written when this returns
// false.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto [e1, r1] = std::from_chars(text.data(), text.data() + x, width);
    auto [e2, r2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    return r1 == std::errc{} && r2 == std::errc{} && e1 == text.data() + x && e2 == text.data() + text.size() &&
           width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

// Leaves the slot unset on an empty value, so a path that is present in CommandLine is never
// empty. Whether the path exists is not looked at here.
std::string NonEmptyPath(std::optional<std::filesystem::path>& slot, const char* option, const std::string& value) {
    if (value.empty()) return fmt::format("{} needs a path, not an empty one", option);
    slot = value;
    return {};
}

// The order of the rows is the order of the help text and the manual page. Most lambdas use the
// comma operator to store the value and return an empty string, meaning success, in one
// expression. A new option needs a row here and a field in CommandLine, and a rule in
// CheckCombination if it clashes with others.
const std::array kOptions{
    Option{"--headless", nullptr, "run without a window on a fixed-step clock",
           [](CommandLine& l, const std::string&) { return (l.headless = true, std::string()); }},
    Option{"--seconds", "N", "stop after N seconds (at most a week)",
           [](CommandLine& l, const std::string& v) {
               double seconds = 0;
               // NaN compares false with both limits and would slip through the range test, hence
               // isfinite. Zero is allowed here, unlike for --hours.
               if (!ParseReal(v, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxSessionSeconds) {
                   return fmt::format("--seconds needs a number of seconds from 0 to {:.0f}", kMaxSessionSeconds);
               }
               return (l.seconds = seconds, std::string());
           }},
    Option{"--frames", "N", "stop after N frames (window only; with --screenshot)",
           [](CommandLine& l, const std::string& v) {
               long long frames = 0;
               // The upper limit also keeps the number within int for the cast below.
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
    Option{"--new-game", nullptr, "start a new game on purpose; the one before is kept as backup before-new-game",
           [](CommandLine& l, const std::string&) { return (l.newGame = true, std::string()); }},
    Option{"--export", "FILE", "write every game key to FILE as one JSON object and exit",
           [](CommandLine& l, const std::string& v) { return NonEmptyPath(l.exportFile, "--export", v); }},
    Option{"--import", "FILE", "replace the store by an exported FILE, checked first, and exit",
           [](CommandLine& l, const std::string& v) { return NonEmptyPath(l.importFile, "--import", v); }},
    Option{"--window", "WxH", "window size in pixels for this run, like 540x960 (else as it was left)",
           [](CommandLine& l, const std::string& v) {
               // A failed parse may leave one of the two sizes changed, which does no harm because
               // ParseCommandLine then gives up the whole CommandLine.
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
    Option{"--strategy", "NAME[,NAME]", "the simulated player: greedy, cheapest or idle; several by commas, side by side",
           [](CommandLine& l, const std::string& v) { return (l.strategy = v, std::string()); }},
    Option{"--hours", "H", "simulated hours to play (at most a week)",
           [](CommandLine& l, const std::string& v) {
               double hours = 0;
               // The limit is compared in seconds: 168 hours make 604800, exactly a week, and
               // pass; 169 make 608400 and are refused.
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
               // Read as a long long first, so that a negative or too large seed is refused here
               // instead of wrapping around in the cast to unsigned.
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
    Option{"--black-hole", nullptr, "the simulated player takes the black hole once its journey has nothing left to open",
           [](CommandLine& l, const std::string&) { return (l.blackHole = true, std::string()); }},
    Option{"--version", nullptr, "print the version and exit",
           [](CommandLine& l, const std::string&) { return (l.version = true, std::string()); }},
    Option{"--help", nullptr, "show this list and exit",
           [](CommandLine& l, const std::string&) { return (l.help = true, std::string()); }, false, "-h"},
};

// Names must match in full, with case; there are no abbreviations. The result points into the
// table, which lives as long as the program. shortName is tested for null first because a null
// pointer cannot be compared as a string.
const Option* FindOption(std::string_view name) {
    for (const Option& option : kOptions) {
        if (name == option.name || (option.shortName && name == option.shortName)) return &option;
    }
    return nullptr;
}

// "-h, --help" or "--seconds N".
std::string Synopsis(const Option& option) {
    std::string text = option.shortName ? fmt::format("{}, {}", option.shortName, option.name) : option.name;
    if (option.value) text += fmt::format(" {}", option.value);
    return text;
}

// Roff wants its own escapes for the backslash and the hyphen of an option.
std::string Roff(std::string_view text) {
    // Works character by character in a single pass, so a backslash added for a hyphen is not
    // itself escaped afterwards.
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    return out;
}

// The simulator's options go with `simulate` and nothing but the data folder.
std::string CheckSimulation(const CommandLine& line, int tools) {
    // The optionals are tested for being present, not for their value, so "--videos none" and
    // "--taps-per-second 0" count as given.
    const bool own =
        line.strategy || line.hours || line.out || line.tapsPerSecond || line.seed || line.videos || line.blackHole;
    if (!line.simulate) {
        return own ? "--strategy, --hours, --out, --taps-per-second, --seed, --videos and --black-hole go with simulate" : "";
    }
    if (!line.strategy || !line.hours || !line.out) return "simulate needs --strategy, --hours and --out";
    // `tools` is the number of store tools that CheckCombination has counted.
    if (tools > 0 || line.headless || line.seconds || line.script || line.screenshot || line.frames || line.demo ||
        line.demoVideos) {
        return "simulate goes only with its own options and --data-dir";
    }
    return {};
}

// Combinations that cannot mean anything.
std::string CheckCombination(const CommandLine& line) {
    // The checks run in order and the first clash found is the one reported.
    if (line.headless && line.screenshot) return "--screenshot needs the window; it cannot go with --headless";
    if (line.headless && line.frames) return "--frames counts window frames; with --headless use --seconds";
    // Each term adds 0 or 1, so --export with --import makes 2. Giving the same tool twice still
    // counts once, since the later value replaced the earlier.
    const int tools = line.dumpPrefs + line.listBackups + line.restoreBackup.has_value() + line.exportFile.has_value() +
                      line.importFile.has_value();
    if (tools > 1) return "--dump-prefs, --list-backups, --restore-backup, --export and --import go one at a time";
    if (tools > 0 && line.newGame) return "--new-game starts a game; it cannot go with a store tool";
    return CheckSimulation(line, tools);
}

}  // namespace

std::string Usage() {
    std::string text = "usage: orrery [OPTION]...\n";
    // Padding to 24 columns never cuts, so a synopsis of 24 or more characters would run into its
    // help text. The longest now, "--strategy NAME[,NAME]", takes 22.
    for (const Option& option : kOptions) text += fmt::format("  {:<24}{}\n", Synopsis(option), option.help);
    return text;
}

std::string BadUsageLine(const std::string& error) { return fmt::format("orrery: {}; try 'orrery --help'", error); }

// The manual page around its options, in roff.
constexpr const char* kManPageHead = R"(.SH NAME
orrery \- a 3D idle space game
.SH SYNOPSIS
.B orrery
[\fIOPTION\fR]...
.SH DESCRIPTION
Tap for atoms, let every built planet and star produce atoms each second, and buy grades that
fly pieces onto the bodies layer by layer, across six galaxies. Without options the game opens
its window.
.PP
An option's value follows it as the next word or after an equals sign
(\fB\-\-seconds 5\fR or \fB\-\-seconds=5\fR).
.SH OPTIONS
)";
// Written as finished roff and appended as it stands, so option names here need their hyphens
// escaped by hand, unlike the rows that pass through Roff().
constexpr const char* kManPageTail = R"(.SH FILES
The data folder is \fI$XDG_DATA_HOME/orrery/\fR (or \fI~/.local/share/orrery/\fR), unless
\fB\-\-data\-dir\fR names another.
.TP
.I prefs.sqlite3
the store: every bit of progress and every setting
.TP
.I orrery.lock
held while a game runs on the folder, so only one game plays on a store
.TP
.I backups.sqlite3
the automatic backups of the store (see \fB\-\-list\-backups\fR)
.TP
.I analytics.jsonl
the analytics events, one JSON line each, unless \fB\-\-no\-analytics\fR is given
.TP
.I orrery\-*.png
screenshots (F12), in the pictures folder, or in the data folder without one
.PP
The game's own data is read from \fI../share/orrery/\fR beside the folder of the
\fBorrery\fR program.
.SH ENVIRONMENT
.TP
.B ORRERY_DATA_DIR
the folder of the game's own data, instead of the one beside the program
.TP
.B XDG_DATA_HOME
where the data folder is made
.SH EXIT STATUS
.TP
.B 0
the game or tool ended normally
.TP
.B 1
the game could not start or save: its data is missing, the store cannot be used or is in use
by another game, the progress could not be saved, or a scenario failed
.TP
.B 2
a bad option or value
)";

// The head ends with the OPTIONS heading, so the rows must come directly after it and before the
// tail. Each becomes a tagged paragraph: the synopsis in bold, then the help on its own line. That
// line must not begin with a period or an apostrophe, which roff would read as a request and
// Roff() leaves alone.
std::string ManPage(std::string_view version) {
    std::string page = fmt::format(".TH ORRERY 6 \"\" \"orrery {}\" \"Games\"\n", version) + kManPageHead;
    for (const Option& option : kOptions) {
        page += fmt::format(".TP\n.B {}\n{}\n", Roff(Synopsis(option)), Roff(option.help));
    }
    return page + kManPageTail;
}

// Expects the arguments without the program's name, as the first one is already looked up as an
// option. When an option is repeated the last value wins. On success `error` ends up empty.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        // "--name=value" is "--name value" in one word.
        const size_t equals = args[i].starts_with("--") ? args[i].find('=') : std::string::npos;
        // Without an equals sign the length is npos, which takes the whole argument as the name.
        // Only words starting with "--" are split, so "-h=1" is looked up whole and is unknown.
        const std::string_view name = std::string_view(args[i]).substr(0, equals);
        const Option* option = FindOption(name);
        if (!option) {
            error = fmt::format("unknown option {}", name);
            return std::nullopt;
        }
        std::string value;
        if (equals != std::string::npos) {
            if (!option->value) {
                error = fmt::format("{} takes no value", option->name);
                return std::nullopt;
            }
            // Splitting at the first equals sign keeps later ones in the value: "--export=a=b"
            // gives "a=b". This form can also pass a value that starts with "--". An empty value
            // after the sign goes to apply, which decides whether to accept it.
            value = args[i].substr(equals + 1);
        } else if (option->value) {
            // An option name in the value's place means the value was left out.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                // Advancing `i` keeps the value from being read as the next option. A single
                // hyphen does not stop it, so "--seconds -5" gets as far as the range check and
                // its clearer message.
                value = args[++i];
            } else if (!option->valueOptional) {
                error = fmt::format("{} needs a value ({})", option->name, option->value);
                return std::nullopt;
            }
        }
        // Assigns and tests in one step; the first bad value ends the parse, and what was stored
        // before it is dropped with `line`.
        if (error = option->apply(line, value); !error.empty()) return std::nullopt;
    }
    // Has to wait for the end of the loop, because options may come in any order and a clash shows
    // only when all are known.
    if (error = CheckCombination(line); !error.empty()) return std::nullopt;
    return line;
}
