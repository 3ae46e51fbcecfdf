#include "sim/pacing.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

RunEvent Unlock(double minutes, int galaxy, int body, const char* name) {
    return {minutes * 60.0, "unlock", galaxy, body, body, name};
}
RunEvent Galaxy(double minutes, int galaxy) { return {minutes * 60.0, "galaxy", galaxy, -1, galaxy, {}}; }
RunEvent Level(double minutes, int level) { return {minutes * 60.0, "level", 1, -1, level, {}}; }
RunEvent BlackHole(double minutes, int journey) { return {minutes * 60.0, "blackhole", 5, -1, journey, {}}; }

// Galaxy 5 whole: its star with the galaxy, then its eight bodies a minute apart.
std::vector<RunEvent> LastGalaxyFrom(double minutes) {
    std::vector<RunEvent> events{Galaxy(minutes, 5), Unlock(minutes, 5, 0, "New Sun")};
    for (int body = 1; body < 9; ++body) events.push_back(Unlock(minutes + body, 5, body, "New Planet"));
    return events;
}

std::vector<RunEvent> Joined(std::vector<RunEvent> a, const std::vector<RunEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct PaceCase {
    const char* name;
    std::vector<RunEvent> events;
    std::set<LockedBody> locked;
    bool videos;
    double endMinutes;
    int bodiesUnlocked;
    std::string longest;  // "minutes what journey" of the longest wait, or empty
    std::string content;
    std::string stall;
};

void PrintTo(const PaceCase& c, std::ostream* out) { *out << c.name; }

class PaceLines : public testing::TestWithParam<PaceCase> {};

TEST_P(PaceLines, SayWhereContentEndsAndWhyTheRunStalled) {
    const PaceCase& c = GetParam();
    const RunPace pace = PaceOf(c.events, c.locked);
    EXPECT_EQ(pace.bodiesUnlocked, c.bodiesUnlocked);
    const auto waits = LongestFirst(pace.waits);
    EXPECT_EQ(waits.empty() ? std::string()
                            : fmt::format("{:.1f} {} {}", waits.front().waited / 60.0, waits.front().what,
                                          waits.front().journey),
              c.longest);
    EXPECT_EQ(ContentEndLine(c.events, c.locked, c.endMinutes * 60.0), c.content);
    EXPECT_EQ(StallLine(c.events, c.locked, c.videos, c.endMinutes * 60.0), c.stall);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaceLines,
    testing::Values(
        PaceCase{"NothingOpened", {Level(1, 2)}, {}, true, 15, 0, "", "nothing opened in 0.25 h", ""},
        // Still opening when the run ended: no stall, and the longest wait names its body.
        PaceCase{"EndedWhileOpening",
                 {Unlock(4, 1, 1, "Mercury"), Level(5, 2), Unlock(13, 1, 2, "Venus"), Unlock(15, 1, 3, "Earth")},
                 {}, true, 20, 3, "9.0 G1 Venus 1",
                 "last unlock at 0.25 h (G1 Earth); the run ended at 0.33 h, before the content did", ""},
        // Neptune came onto the list but waits for its video, which this run never plays:
        // it is not counted, not a wait, and the stall says why.
        PaceCase{"VideoLockedNeptuneWithoutVideos",
                 {Unlock(10, 1, 7, "Uranus"), Unlock(30, 1, 8, "Neptune")}, {{1, 8}}, false, 240, 1, "10.0 G1 Uranus 1",
                 "last unlock at 0.17 h (G1 Uranus); the rest waits behind a reward video",
                 "stalled at galaxy 1, Neptune: its unlock needs a reward video, and this run declines videos"},
        PaceCase{"VideoLockedNeptuneAtTheEndWithVideos",
                 {Unlock(10, 1, 7, "Uranus"), Unlock(30, 1, 8, "Neptune")}, {{1, 8}}, true, 31, 1, "10.0 G1 Uranus 1",
                 "last unlock at 0.17 h (G1 Uranus); the rest waits behind a reward video",
                 "stalled at galaxy 1, Neptune: its unlock needs a reward video, and the run ended before one was watched"},
        // Galaxy 5 whole: the content is spent, which is no stall; the galaxy and its star
        // opened together and are one wait.
        PaceCase{"ContentEndsWithGalaxyFive", Joined({Unlock(100, 4, 7, "Umbra")}, LastGalaxyFrom(123)), {}, true, 1440,
                 10, "100.0 G4 Umbra 1", "last unlock at 2.18 h; galaxy 6 never opens", ""},
        PaceCase{"QuietForLongIsAStall", {Unlock(5, 3, 1, "Cinder"), Unlock(12, 3, 2, "Halcyon")}, {}, true, 120, 2,
                 "7.0 G3 Halcyon 1", "last unlock at 0.20 h (G3 Halcyon); the run ended at 2.00 h, before the content did",
                 "stalled at galaxy 3 after G3 Halcyon: nothing opened in the last 1.80 h"},
        // After a black hole the waits count from the restart, and what the new journey starts
        // with is not a wait; the content line speaks of the last journey.
        PaceCase{"ASecondJourney",
                 Joined(LastGalaxyFrom(120),
                        {BlackHole(140, 2), Galaxy(140, 1), Unlock(140, 1, 0, "Sun"), Unlock(152, 1, 1, "Mercury")}),
                 {}, true, 160, 11, "120.0 Galaxy 5 and G5 New Sun 1",
                 "last unlock at 2.53 h (G1 Mercury); the run ended at 2.67 h, before the content did", ""}),
    [](const testing::TestParamInfo<PaceCase>& c) { return std::string(c.param.name); });

TEST(PacingTest, TheSecondJourneysWaitsCountFromItsBlackHole) {
    const std::vector<RunEvent> events{Unlock(4, 1, 1, "Mercury"), BlackHole(50, 2), Galaxy(50, 1),
                                       Unlock(50, 1, 0, "Sun"), Unlock(53, 1, 1, "Mercury")};
    const RunPace pace = PaceOf(events, {});
    EXPECT_EQ(pace.journeys, 2);
    ASSERT_EQ(pace.waits.size(), 2u);
    EXPECT_EQ(pace.waits[1].journey, 2);
    EXPECT_DOUBLE_EQ(pace.waits[1].waited, 180.0);
    EXPECT_DOUBLE_EQ(pace.waits[1].sinceStart, 180.0);
    EXPECT_DOUBLE_EQ(pace.waits[1].seconds, 53.0 * 60.0);
}

}  // namespace
