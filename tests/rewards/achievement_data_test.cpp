// The achievement records: loading and merging definitions with saved progress, points,
// claims and the red-dot rule, against the shipped definitions and hand-made ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <climits>
#include <string>

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "rewards/achievement_data.h"
#include "tests/support/fresh_store.h"

using engine::PlayerPrefs;

namespace {

// Exercises the achievement records through their process-wide singleton: InitData loads a galaxy
// by zero-based id and merges any saved text, SetProgress adds points, ReceiveReward claims, and
// SaveAchData writes back. Most rule checks load galaxy 1 and overwrite the Sun's record in
// memory, so their numbers do not depend on the shipped definitions. Records built here have a
// level step of 3 and leave the claimable and finished flags at their defaults, so a test that
// needs a flag sets it or earns it through points. Loading must come first, since points and
// claims act on the loaded dictionary.
AchData Record(int level, int maxLevel, int target, int progress, int reward = 10) {
    AchData record;
    record.name = "Sun";
    record.level = level;
    record.maxLevel = maxLevel;
    record.levelAddTarget = 3;
    record.targetNumber = target;
    record.progressNumber = progress;
    record.rewardNumber = reward;
    return record;
}

class AchievementDataTest : public ::testing::Test {
protected:
    AchievementDataTest() { resources.SetDataDirectory(engine::DefaultDataDirectory()); }
    // The singleton outlives the fixture, so its records are dropped here to keep them from
    // reaching the next test.
    ~AchievementDataTest() override { data.allAchDic = AchDictionary(); }

    // A missing key is recorded as a failure without stopping the test. The caller then gets a
    // static blank record instead of a null dereference; that blank is shared between calls, so
    // anything written to it stays.
    AchData& Only(const std::string& key) {
        AchData* record = data.allAchDic.Find(key);
        EXPECT_NE(record, nullptr) << key;
        static AchData none;
        return record ? *record : none;
    }
    // Loads galaxy 1 and gives the Sun's record the given state.
    AchData& SunWith(const AchData& state) {
        data.InitData(0, resources);
        AchData& sun = Only("Sun");
        // The whole record is replaced in memory, name and reward included, and nothing is saved.
        sun = state;
        return sun;
    }

    FreshStore store;
    engine::Resources resources;
    AchievementData& data = AchievementData::GetInstance();
};

// The points a finished body has earned: one for each completed layer but the last, and one
// for finishing. Galaxy 6's bodies have no layers (it never opens) and earn none.
int PointsOfFinishedBody(int galaxy, int index) {
    return static_cast<int>(GameData::PiecesOf(galaxy, index).size()) - 1;
}

std::string BodyKey(int galaxy, int index) {
    return galaxy == 1 ? std::string(GameData::PLANETS_NAME[static_cast<size_t>(index)])
                       : fmt::format("{}_Planet{}", galaxy, index + 1);
}

TEST_F(AchievementDataTest, EveryGalaxyDefinesOneAchievementPerBodyKeyedByItsObjectName) {
    for (int g = 1; g <= GameData::GalaxyCount; ++g) {
        data.InitData(g - 1, resources);
        ASSERT_EQ(static_cast<int>(data.allAchDic.size()), GameData::BodyCountOf(g)) << g;
        for (int i = 0; i < GameData::BodyCountOf(g); ++i) {
            const std::string key = BodyKey(g, i);
            const AchData& record = Only(key);
            EXPECT_EQ(record.level, 1) << key;
            EXPECT_GT(record.rewardNumber, 0) << key;
            EXPECT_FALSE(record.isGet || record.isMaxLevel) << key;
        }
        // A first run writes nothing until the next save.
        EXPECT_EQ(PlayerPrefs::GetString(AchievementData::AllAchDatas[static_cast<size_t>(g - 1)]), "");
    }
}

// What became of one body's achievement, played from its definition.
struct Played {
    int claims = 0;
    bool finished = false;
};

class AchievementCompletionTest : public AchievementDataTest {
protected:
    // `points` earned one by one, claimed as soon as each allows (eager) or all at the end.
    Played Play(int galaxy, const std::string& key, int points, bool eager) {
        PlayerPrefs::SetString(AchievementData::AllAchDatas[static_cast<size_t>(galaxy - 1)], "");
        data.InitData(galaxy - 1, resources);
        Played played;
        const auto claimAll = [&] {
            while (data.ReceiveReward(key)) ++played.claims;
        };
        for (int point = 0; point < points; ++point) {
            data.SetProgress(key, 1);
            if (eager) claimAll();
        }
        claimAll();
        played.finished = Only(key).isMaxLevel;
        return played;
    }
};

// The completability table: over every body of the six galaxies, the points of the finished
// body are exactly those its achievement's last level needs, however the player claims.
TEST_F(AchievementCompletionTest, AFinishedBodyHasEarnedExactlyItsAchievementsLastLevel) {
    for (int g = 1; g <= GameData::GalaxyCount; ++g) {
        for (int i = 0; i < GameData::BodyCountOf(g); ++i) {
            const std::string key = BodyKey(g, i);
            const int points = PointsOfFinishedBody(g, i);
            const std::string where = fmt::format("galaxy {} {} ({} points)", g, key, points);
            // Nothing is paid before the body earns its first point.
            EXPECT_EQ(Play(g, key, 0, true).claims, 0) << where;
            if (points == 0) continue;
            for (const bool eager : {true, false}) {
                const Played finished = Play(g, key, points, eager);
                EXPECT_TRUE(finished.finished) << where << (eager ? " claimed at once" : " claimed at the end");
                EXPECT_EQ(finished.claims, Only(key).maxLevel) << where;
                EXPECT_FALSE(Play(g, key, points - 1, eager).finished) << where << ": done before the body";
            }
        }
    }
}

TEST_F(AchievementDataTest, SavedProgressKeepsItsLevelAndPointsWhileTheDefinitionsFieldsAreTakenAndStaleKeysDropped) {
    AchDictionary saved;
    AchData sun = Record(3, 5, 2, 1, 1);
    sun.id = 77;
    sun.name = "Old";
    saved.Append("Sun", sun);
    saved.Append("Pluto", Record(2, 5, 2, 1));
    PlayerPrefs::SetString("GALAXY1", saved.ToText());

    data.InitData(0, resources);

    ASSERT_EQ(data.allAchDic.size(), 9u);
    EXPECT_EQ(data.allAchDic.entries().front().first, "Sun");
    EXPECT_FALSE(data.allAchDic.Contains("Pluto"));
    const AchData& merged = Only("Sun");
    const AchData& definition = *data.fileAchDic.Find("Sun");
    EXPECT_EQ(merged.id, 77);
    EXPECT_EQ(merged.level, 3);
    EXPECT_EQ(merged.progressNumber, 1);
    // The level's target is the definitions' own: the Sun finished under older definitions,
    // stuck at level 3 with a point short of their target of 2, can be claimed again.
    EXPECT_EQ(merged.targetNumber, definition.levelAddTarget);
    EXPECT_TRUE(merged.isGet);
    EXPECT_EQ(merged.name, definition.name);
    EXPECT_EQ(merged.rewardNumber, definition.rewardNumber);
    EXPECT_EQ(merged.levelAddTarget, definition.levelAddTarget);
    // The merge is saved at once.
    AchDictionary stored;
    ASSERT_TRUE(AchDictionary::FromText(PlayerPrefs::GetString("GALAXY1"), stored));
    EXPECT_EQ(stored.size(), 9u);
    EXPECT_EQ(stored.Find("Sun")->level, 3);
}

TEST_F(AchievementDataTest, UnreadableSavedProgressIsBackedUpAndTheDefinitionsTakeItsPlace) {
    const std::vector<std::string> texts{R"({"keys":["Sun"],"values":[{"level":"x"}]})", "{\"keys\":[", "[1,2]",
                                         R"({"keys":["Sun"],"values":[{"level":99999999999}]})"};
    for (const std::string& text : texts) {
        PlayerPrefs::SetString("GALAXY1", text);
        data.InitData(0, resources);
        EXPECT_EQ(PlayerPrefs::GetString("GALAXY1_CORRUPT_BACKUP"), text);
        EXPECT_EQ(data.allAchDic.size(), 9u) << text;
        EXPECT_EQ(Only("Sun").level, 1) << text;
    }
    // Each bad text in a row is kept, the newest first.
    EXPECT_EQ(PlayerPrefs::GetString("GALAXY1_CORRUPT_BACKUP_2"), texts[2]);
    EXPECT_EQ(PlayerPrefs::GetString("GALAXY1_CORRUPT_BACKUP_4"), texts[0]);
}

TEST_F(AchievementDataTest, SavedLevelsAndCountsOutOfRangeAreRepairedAndTheTextKept) {
    const std::string text =
        R"({"keys":["Sun","Venus"],"values":[{"name":"Sun","maxLevel":5,"level":2147483647,"progressNumber":-4},)"
        R"({"name":"Venus","maxLevel":5,"level":-5,"targetNumber":-1,"progressNumber":2}]})";
    PlayerPrefs::SetString("GALAXY1", text);
    data.InitData(0, resources);
    EXPECT_EQ(Only("Sun").level, 3);  // the definitions' maximum: the Sun's three layers
    EXPECT_EQ(Only("Sun").progressNumber, 0);
    EXPECT_EQ(Only("Venus").level, 0);
    EXPECT_EQ(Only("Venus").targetNumber, 1);  // the definitions' first target
    EXPECT_EQ(Only("Venus").progressNumber, 2);
    EXPECT_EQ(PlayerPrefs::GetString("GALAXY1_CORRUPT_BACKUP"), text);
    data.InitData(0, resources);  // a repaired store reads as it is
    EXPECT_EQ(PlayerPrefs::GetString("GALAXY1_CORRUPT_BACKUP_2"), "");
}

TEST_F(AchievementDataTest, KeysAndValuesPairUpToTheShorterArray) {
    AchDictionary read;
    // The third key has no value to go with it, so two records are read and "C" is dropped without
    // failing the whole text.
    ASSERT_TRUE(AchDictionary::FromText(R"({"keys":["A","B","C"],"values":[{"level":2},{"level":3}]})", read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.Find("B")->level, 3);
    EXPECT_FALSE(read.Contains("C"));
}

TEST_F(AchievementDataTest, RecordsAreSavedOnlyIntoTheSlotTheyWereLoadedFor) {
    data.InitData(1, resources);
    // Galaxy 2 is loaded under id 1, so a save aimed at id 0 is ignored; otherwise one galaxy's
    // records would overwrite another's.
    data.SaveAchData(0);
    EXPECT_EQ(PlayerPrefs::GetString("GALAXY1"), "");
    data.SaveAchData(1);
    EXPECT_NE(PlayerPrefs::GetString("GALAXY2"), "");
    // Id 6 does not match the loaded id, and a load with a negative id is refused and leaves the
    // loaded galaxy as it was.
    data.SaveAchData(6);
    data.InitData(-1, resources);
    EXPECT_EQ(data.loadedId(), 1);
}

TEST_F(AchievementDataTest, PointsMakeARecordClaimableOnceItsTargetIsReached) {
    SunWith(Record(1, 5, 2, 0));
    // SetProgress returns true just on the call that reaches the target: 0 + 1 is short of 2, then
    // 1 + 1 meets it. Later points return false, as does an unknown key.
    EXPECT_FALSE(data.SetProgress("Sun", 1));
    EXPECT_FALSE(data.AchIsReceive());
    EXPECT_TRUE(data.SetProgress("Sun", 1));
    EXPECT_TRUE(Only("Sun").isGet);
    EXPECT_FALSE(data.SetProgress("Sun", 1));  // already claimable
    EXPECT_TRUE(data.AchIsReceive());
    EXPECT_FALSE(data.SetProgress("Pluto", 1));
}

TEST_F(AchievementDataTest, PointsSaturateInsteadOfWrapping) {
    SunWith(Record(1, 5, 2, INT_MAX - 1));
    // Adding 5 to INT_MAX - 1 would overflow a signed int, which is undefined behaviour, so the
    // sum has to stop at INT_MAX.
    data.SetProgress("Sun", 5);
    EXPECT_EQ(Only("Sun").progressNumber, INT_MAX);
}

// One claim: the Sun's record beforehand and the values expected afterwards. The claimable flag is
// compared both with the record's isGet and with the red-dot answer, which agree because no other
// record in the galaxy is claimable.
struct ClaimCase {
    AchData before;
    int level;
    int target;
    int progress;
    bool claimable;
    bool finished;
};

class AchievementClaimTest : public AchievementDataTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(AchievementClaimTest, AClaimRaisesTheLevelAndSetsTheNextTarget) {
    const ClaimCase& c = GetParam();
    SunWith(c.before);
    // The records come in without isGet set, so the claim has to be granted on progress having
    // reached the target.
    ASSERT_TRUE(data.ReceiveReward("Sun"));
    const AchData& after = Only("Sun");
    EXPECT_EQ(after.level, c.level);
    EXPECT_EQ(after.targetNumber, c.target);
    EXPECT_EQ(after.progressNumber, c.progress);
    EXPECT_EQ(after.isGet, c.claimable);
    EXPECT_EQ(after.isMaxLevel, c.finished);
    EXPECT_EQ(data.AchIsReceive(), c.claimable);
}

// A claim uses up one point, not the whole target: 4 becomes 3, 3 becomes 2 and 1 becomes 0. The
// next target is the record's level step of 3 whatever the old target was. On the last level both
// level and points stay put.
INSTANTIATE_TEST_SUITE_P(
    Claims, AchievementClaimTest,
    ::testing::Values(
        // Four points at target 3: three are left, which reach the next target of 3.
        ClaimCase{Record(1, 5, 3, 4), 2, 3, 3, true, false},
        // Points left below the new target do not make it claimable.
        ClaimCase{Record(1, 5, 2, 3), 2, 3, 2, false, false},
        ClaimCase{Record(2, 5, 1, 1), 3, 3, 0, false, false},
        // The last level finishes the record for good.
        ClaimCase{Record(5, 5, 3, 3), 5, 3, 3, false, true}));

TEST_F(AchievementDataTest, OnlyAClaimableRecordCanBeClaimedAndAFinishedOneIgnoresPoints) {
    SunWith(Record(1, 5, 2, 1));
    EXPECT_FALSE(data.ReceiveReward("Sun"));
    EXPECT_EQ(Only("Sun").level, 1);
    EXPECT_FALSE(data.ReceiveReward("Pluto"));

    // Its single point meets its target of 1, so the finished flag is what blocks the claim.
    AchData finished = Record(5, 5, 1, 1);
    finished.isMaxLevel = true;
    SunWith(finished);
    EXPECT_FALSE(data.ReceiveReward("Sun"));
    EXPECT_FALSE(data.SetProgress("Sun", 4));
    EXPECT_FALSE(data.AchIsReceive());
}

TEST_F(AchievementDataTest, ClaimableRecordsAreListedFirstInTheirOrder) {
    AchDictionary dic;
    for (const char* key : {"A", "B", "C", "D", "E"}) {
        AchData record = Record(1, 5, 1, 0);
        record.isGet = std::string(key) == "B" || std::string(key) == "D";
        dic.Append(key, record);
    }
    // The order within both groups must be kept: B and D move to the front as they stood, followed
    // by A, C and E.
    const AchDictionary sorted = AchievementData::AllAchDicSort(dic);
    std::string order;
    for (const auto& [key, record] : sorted.entries()) order += key;
    EXPECT_EQ(order, "BDACE");
}

TEST_F(AchievementDataTest, ClearingEmptiesEveryGalaxy) {
    for (std::string_view key : AchievementData::AllAchDatas) PlayerPrefs::SetString(key, "x");
    data.InitData(0, resources);
    data.ClearAllData();
    for (std::string_view key : AchievementData::AllAchDatas) EXPECT_EQ(PlayerPrefs::GetString(key, "-"), "") << key;
    EXPECT_TRUE(data.allAchDic.empty());
}

}  // namespace
