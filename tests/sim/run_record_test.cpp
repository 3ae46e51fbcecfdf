/*
 * Feeds hand-built game snapshots to a RunRecord and checks the events, samples, locked bodies and
 * purchases it derives from them. Baseline takes the state the run starts from, and each Observe
 * with a later time then yields events for what differs from the snapshot before. No world or
 * simulator runs here, so the times are simply the numbers passed in.
 */
#include "sim/run_record.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "tests/support/fresh_store.h"

namespace {

// Body 1 carries a comma so that the CSV test has a name to quote; any other index, in any galaxy,
// is called Sun.
std::string Named(int body) { return body == 1 ? "Mercury, the first" : "Sun"; }

// A body's index is its place in grades, and a body beyond the end of the list has not opened yet.
// Fields not set here keep the defaults of GameSnapshot.
GameSnapshot At(int galaxy, int level, std::vector<int> grades) {
    GameSnapshot snapshot;
    snapshot.galaxy = galaxy;
    snapshot.level = level;
    snapshot.grades = std::move(grades);
    return snapshot;
}

class RunRecordTest : public testing::Test {
protected:
    FreshStore store;
};

TEST_F(RunRecordTest, WhatStoodBeforeIsNoEventAndEveryChangeIsOneWithItsTime) {
    // PiecesOf takes the galaxy first, GetPlanetGradeMax the body first. An opened body stands at
    // grade 1, so its first two layers are full at sun[0] + sun[1] + 1.
    const auto sun = GameData::PiecesOf(1, 0);
    RunRecord record;
    record.Baseline(At(1, 1, {1}));
    record.Observe(1.0, At(1, 1, {1}), Named);
    EXPECT_TRUE(record.events().empty());
    // Two layers in one purchase are two events; two levels at once are two.
    record.Observe(2.0, At(1, 3, {sun[0] + sun[1] + 1}), Named);
    record.Observe(3.0, At(1, 3, {GameData::GetPlanetGradeMax(0, 1), 1}), Named);
    record.Observe(4.0, At(2, 3, {1}), Named);
    std::vector<std::string> kinds;
    for (const RunEvent& e : record.events()) kinds.push_back(e.kind + std::to_string(e.value));
    const std::vector<std::string> expected{"level2", "level3", "layer1", "layer2"};
    // Stops the test here if events are lacking, since begin() + 4 below would run past the end.
    ASSERT_GE(kinds.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 4), expected);
    EXPECT_EQ(record.events().back().kind, "unlock");
    EXPECT_EQ(record.events().back().galaxy, 2);
    EXPECT_EQ(record.events()[record.events().size() - 2].kind, "galaxy");
    // The Sun's remaining layers and Mercury's unlock came at 3 s.
    int layersAtThree = 0;
    for (const RunEvent& e : record.events()) layersAtThree += e.kind == "layer" && e.seconds == 3.0;
    EXPECT_EQ(layersAtThree, static_cast<int>(sun.size()) - 2);
}

TEST_F(RunRecordTest, CsvQuotesANameWithACommaAndSamplesOnceAMinute) {
    RunRecord record;
    record.Baseline(At(1, 1, {1}));
    for (int second = 0; second <= 150; ++second) record.Observe(second, At(1, 1, {1}), Named);
    record.Observe(151.0, At(1, 1, {1, 1}), Named);
    EXPECT_EQ(record.Csv(), "seconds,event,galaxy,body,name,value\n151.0,unlock,1,1,\"Mercury, the first\",1\n");
    // Seconds 0, 60 and 120 give the three samples; 151 falls before the next one at 180.
    ASSERT_EQ(record.samples().size(), 3u);
    EXPECT_EQ(record.samples()[2].seconds, 120.0);
}

// The last body on the list while its video is not watched is locked, not unlocked; a black
// hole starts the journey's events again.
TEST_F(RunRecordTest, ALastBodyWaitingForItsVideoIsLockedAndABlackHoleStartsANewJourney) {
    const int last = GameData::GetPlanetGradeMax(0, 1);
    std::vector<int> full(static_cast<size_t>(GameData::BodyCountOf(1)), 1);
    full[0] = last;
    RunRecord record;
    record.Baseline(At(1, 1, {1}));
    GameSnapshot waiting = At(1, 1, full);
    waiting.lastBodyLocked = true;
    record.Observe(10.0, waiting, Named);
    EXPECT_EQ(record.locked(), (std::set<LockedBody>{{1, GameData::BodyCountOf(1) - 1}}));
    record.Observe(11.0, At(1, 1, full), Named);
    EXPECT_TRUE(record.locked().empty());

    GameSnapshot restarted = At(1, 1, {1});  // the black hole taken from galaxy 1
    // The galaxy stays 1, so only the raised resetLevel tells a restart from lost grades.
    restarted.resetLevel = 2;
    const size_t before = record.events().size();
    record.Observe(20.0, restarted, Named);
    ASSERT_EQ(record.events().size(), before + 3);
    EXPECT_EQ(record.events()[before].kind, "blackhole");
    EXPECT_EQ(record.events()[before].value, 2);
    EXPECT_EQ(record.events()[before + 1].kind, "galaxy");
    EXPECT_EQ(record.events()[before + 2].kind, "unlock");
}

TEST_F(RunRecordTest, SamplesCountTheAtomsEarnedSinceTheRunBeganAndPurchasesTheirPayback) {
    RunRecord record;
    GameSnapshot start = At(1, 1, {1});
    start.atomsEarned = 500.0;
    record.Baseline(start);
    GameSnapshot now = At(1, 2, {1});
    now.atoms = 40.0;
    now.atomsEarned = 1700.0;
    now.production = 12.5;
    now.diamonds = 30;
    record.Observe(0.0, now, Named);
    // Atoms earned are counted from the baseline: 1700 - 500 = 1200.
    EXPECT_EQ(record.SampleRows("greedy,"), "greedy,0.0,40,1200,12.5,2,1,30\n");
    record.Purchase(5.0, 1, 0, 300.0, 20.0);
    record.Purchase(6.0, 1, 0, 300.0, 0.0);
    // The first purchase pays back in 300 / 20 = 15 s; the second adds no production, so it has no
    // payback time and is not kept.
    ASSERT_EQ(record.purchases().size(), 1u);
    EXPECT_DOUBLE_EQ(record.purchases()[0].paybackSeconds, 15.0);
}

}  // namespace
