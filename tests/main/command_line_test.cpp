/*
 * Checks the command-line parser with two tables, one of argument lists it must take and one of
 * lists it must refuse with an exact message. Each row becomes a test of its own, named after the
 * row. The remaining tests read the help text line by line and hold it against a fixed list of
 * options and against the manual page, so a new option has to be entered in all three places.
 */
#include "main/command_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// The predicate looks only at the fields its row is about. GoogleTest builds the test name from
// `name`, so names must be unique within the table and hold only letters, digits and underscores.
struct Accepted {
    const char* name;
    std::vector<std::string> args;
    std::function<bool(const CommandLine&)> holds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Accepted& c, std::ostream* out) { *out << c.name; }

class CommandLineAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(CommandLineAccepts, WhatItSays) {
    std::string error;
    const auto line = ParseCommandLine(GetParam().args, error);
    // Fatal on purpose: the result is dereferenced next, and the parser's message tells why a row
    // was refused.
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(GetParam().holds(*line));
}

// Both ends of the range for seconds are allowed: 0 and 604800, which is 7 x 24 x 3600. A value
// after an equals sign is cut at the first one, so "--data-dir=a=b" gives "a=b", and it is taken
// literally even when it looks like an option. The value of --demo-videos may be left out:
// followed by --headless it becomes "on" and --headless still counts, while a following
// "fail-show" is taken as its value.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineAccepts,
    testing::Values(
        Accepted{"Nothing", {}, [](const CommandLine& l) { return !l.headless && !l.seconds && !l.storeTool(); }},
        Accepted{"HeadlessSeconds", {"--headless", "--seconds", "2.5"},
                 [](const CommandLine& l) { return l.headless && l.seconds == 2.5; }},
        Accepted{"ZeroSeconds", {"--seconds", "0"}, [](const CommandLine& l) { return l.seconds == 0.0; }},
        Accepted{"AWeek", {"--seconds", "604800"}, [](const CommandLine& l) { return l.seconds == kMaxSessionSeconds; }},
        Accepted{"ScreenshotFrames", {"--screenshot", "a.png", "--frames", "3"},
                 [](const CommandLine& l) { return l.screenshot == "a.png" && l.frames == 3; }},
        Accepted{"DataDirWithBlanks", {"--data-dir", "my saves"},
                 [](const CommandLine& l) { return l.dataDir == "my saves"; }},
        Accepted{"Window", {"--window", "800x600"},
                 [](const CommandLine& l) { return l.windowWidth == 800 && l.windowHeight == 600; }},
        Accepted{"ListBackups", {"--list-backups"}, [](const CommandLine& l) { return l.listBackups && l.storeTool(); }},
        Accepted{"Restore", {"--restore-backup", "every-hour"},
                 [](const CommandLine& l) { return l.restoreBackup == "every-hour"; }},
        Accepted{"Export", {"--export", "save.json"}, [](const CommandLine& l) { return l.exportFile == "save.json"; }},
        Accepted{"Import", {"--import", "save.json"}, [](const CommandLine& l) { return l.importFile == "save.json"; }},
        Accepted{"ShortHelp", {"-h"}, [](const CommandLine& l) { return l.help; }},
        Accepted{"Version", {"--version"}, [](const CommandLine& l) { return l.version && !l.help; }},
        Accepted{"ValueAfterEquals", {"--seconds=2.5", "--data-dir=a=b"},
                 [](const CommandLine& l) { return l.seconds == 2.5 && l.dataDir == "a=b"; }},
        Accepted{"OptionalValueAfterEquals", {"--demo-videos=late-complete"},
                 [](const CommandLine& l) { return l.demoVideos == "late-complete"; }},
        Accepted{"EqualsValueThatLooksLikeAnOption", {"--script=--headless"},
                 [](const CommandLine& l) { return l.script == "--headless" && !l.headless; }},
        Accepted{"DemoVideosBare", {"--demo-videos", "--headless"},
                 [](const CommandLine& l) { return l.demoVideos == "on" && l.headless; }},
        Accepted{"DemoVideosMode", {"--demo-videos", "fail-show"},
                 [](const CommandLine& l) { return l.demoVideos == "fail-show"; }},
        Accepted{"Scene", {"--scene", "MyPlanet", "--headless"},
                 [](const CommandLine& l) { return l.scene == "MyPlanet" && l.headless; }}),
    [](const testing::TestParamInfo<Accepted>& c) { return std::string(c.param.name); });

// `error` is the whole message, not a part of it, so rewording one in the parser means changing
// its row here.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* error;
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class CommandLineRefuses : public testing::TestWithParam<Refused> {};

TEST_P(CommandLineRefuses, WithItsReason) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(GetParam().args, error));
    // One side is a std::string, so this compares the characters and not the pointers.
    EXPECT_EQ(error, GetParam().error);
}

// Shared by every row with a bad number, since not a number, infinite, out of range and trailing
// letters all get the same answer.
constexpr const char* kSecondsError = "--seconds needs a number of seconds from 0 to 604800";
constexpr const char* kFramesError = "--frames needs a positive whole number of frames";

// A missing value and an empty one get different messages, and an option standing where a required
// value belongs counts as missing. "-hx" is refused whole instead of being read as -h. The
// conflicts with --headless are tried with it both before and after the other option, so the order
// of arguments must not matter. 99999999999999999999 does not fit in 64 bits and must be refused
// rather than wrapped or cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    testing::Values(
        Refused{"Unknown", {"--fly"}, "unknown option --fly"},
        Refused{"UnknownWithValue", {"--fly=high"}, "unknown option --fly"},
        Refused{"FlagWithValue", {"--headless=yes"}, "--headless takes no value"},
        Refused{"EmptyAfterEquals", {"--data-dir="}, "--data-dir needs a path, not an empty one"},
        Refused{"ShortFormIsNotAPrefix", {"-hx"}, "unknown option -hx"},
        Refused{"DataDirWithoutValue", {"--data-dir"}, "--data-dir needs a value (DIR)"},
        Refused{"DataDirFollowedByAnOption", {"--data-dir", "--headless"}, "--data-dir needs a value (DIR)"},
        Refused{"DataDirEmpty", {"--data-dir", ""}, "--data-dir needs a path, not an empty one"},
        Refused{"ScriptEmpty", {"--script", ""}, "--script needs a path, not an empty one"},
        Refused{"FramesZero", {"--frames", "0"}, kFramesError},
        Refused{"FramesNegative", {"--frames", "-3"}, kFramesError},
        Refused{"FramesFraction", {"--frames", "2.5"}, kFramesError},
        Refused{"FramesWord", {"--frames", "ten"}, kFramesError},
        Refused{"FramesHuge", {"--frames", "99999999999999999999"}, kFramesError},
        Refused{"SecondsNan", {"--seconds", "nan"}, kSecondsError},
        Refused{"SecondsInfinite", {"--seconds", "inf"}, kSecondsError},
        Refused{"SecondsBeyondAWeek", {"--seconds", "604801"}, kSecondsError},
        Refused{"SecondsNegative", {"--seconds", "-1"}, kSecondsError},
        Refused{"SecondsTrailing", {"--seconds", "3s"}, kSecondsError},
        Refused{"ScreenshotHeadless", {"--headless", "--screenshot", "a.png"},
                "--screenshot needs the window; it cannot go with --headless"},
        Refused{"FramesHeadless", {"--frames", "5", "--headless"},
                "--frames counts window frames; with --headless use --seconds"},
        Refused{"WindowTooSmall", {"--window", "10x10"}, "--window needs WIDTHxHEIGHT, like 540x960"},
        Refused{"SceneWithoutName", {"--scene"}, "--scene needs a value (NAME)"},
        Refused{"SceneEmpty", {"--scene", ""}, "--scene needs a scene name"},
        Refused{"RestoreEmpty", {"--restore-backup", ""}, "--restore-backup needs a backup name (see --list-backups)"},
        Refused{"BlackHoleWithoutSimulate", {"--black-hole"},
                "--strategy, --hours, --out, --taps-per-second, --seed, --videos and --black-hole go with simulate"},
        Refused{"TwoTools", {"--export", "a.json", "--import", "b.json"},
                "--dump-prefs, --list-backups, --restore-backup, --export and --import go one at a time"},
        Refused{"NewGameWithATool", {"--new-game", "--restore-backup", "every-minute"},
                "--new-game starts a game; it cannot go with a store tool"}),
    [](const testing::TestParamInfo<Refused>& c) { return std::string(c.param.name); });

TEST(CommandLineTest, HelpListsEveryOptionOnALineOfItsOwn) {
    std::istringstream usage(Usage());
    std::string line;
    std::getline(usage, line);
    EXPECT_EQ(line, "usage: orrery [OPTION]...");
    // Each further line is indented by two columns and its option runs to the next space: in "
    // --seconds N" the space is at 11, so 11 - 2 = 9 characters are taken. A line with no such
    // space is taken to its end; one shorter than two characters would make substr throw.
    std::vector<std::string> options;
    while (std::getline(usage, line)) options.push_back(line.substr(2, line.find(' ', 2) - 2));
    // The help also answers to -h, written first as is usual.
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.back(), "-h,");
    // The cut at the first space left only the short form with its comma, so the long name is put
    // in for the comparison.
    options.back() = "--help";
    // The vectors are compared element by element, so the order of the help counts as well as its
    // content.
    const std::vector<std::string> expected{"--headless", "--seconds",      "--frames",         "--script",
                                            "--data-dir", "--scene",        "--dump-prefs",   "--list-backups",   "--restore-backup",
                                            "--new-game", "--export",   "--import",       "--window",         "--no-analytics", "--demo",
                                            "--screenshot", "--demo-videos", "simulate",
                                            "--strategy", "--hours", "--out", "--taps-per-second", "--seed", "--videos",
                                            "--black-hole", "--version", "--help"};
    EXPECT_EQ(options, expected);
}

TEST(CommandLineTest, ABadOptionGetsOneLineThatPointsToTheHelp) {
    EXPECT_EQ(BadUsageLine("unknown option --fly"), "orrery: unknown option --fly; try 'orrery --help'");
}

// Every option of the help is in the manual page too, with roff's hyphens, as a tagged item.
TEST(CommandLineTest, TheManualPageListsEveryOptionOfTheHelp) {
    // A made-up version shows that the title line carries the one passed in.
    const std::string page = ManPage("9.8.7");
    EXPECT_TRUE(page.starts_with(".TH ORRERY 6 \"\" \"orrery 9.8.7\"")) << page.substr(0, 80);
    std::istringstream usage(Usage());
    std::string line;
    // The usage line names no option and is skipped.
    std::getline(usage, line);
    while (std::getline(usage, line)) {
        // Cut at the first double space, the gap before the description, so arguments and the pair
        // "-h, --help" stay whole, unlike in the help test above. The search starts at 2 so that
        // it does not match the indent.
        std::string synopsis = line.substr(2, line.find("  ", 2) - 2);
        std::string roff;
        // Each hyphen gains a backslash, as roff would otherwise be free to set it as a
        // typographic hyphen: "--help" becomes "\-\-help".
        for (const char c : synopsis) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        // The closing newline makes the whole item match; without it "--demo" would be satisfied
        // by the entry for "--demo-videos".
        EXPECT_NE(page.find("\n.TP\n.B " + roff + "\n"), std::string::npos) << synopsis;
    }
    // Only the presence of these headings and file names is checked, not their order or place.
    for (const char* section : {".SH FILES", "prefs.sqlite3", "orrery.lock", "backups.sqlite3", "analytics.jsonl",
                                "pictures folder", ".SH EXIT STATUS"}) {
        EXPECT_NE(page.find(section), std::string::npos) << section;
    }
}

}  // namespace
