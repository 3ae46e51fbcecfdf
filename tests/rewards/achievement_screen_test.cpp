// The achievement screen on the real game scene: the order of its list, plain and video
// claims, the red dot, and a claim that reaches the disk at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/constants.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "rewards/achievement_data.h"
#include "rewards/achievement_view.h"
#include "tests/engine/prefs/temp_dir.h"
#include "tests/game/hud_fixture.h"

using engine::PlayerPrefs;

namespace {

// Tests drive the achievement screen through a booted game scene. Each prepares Galaxy 1's saved
// records before Boot, opens the panel with its button and then acts only through clicks, reading
// results from the cells, the diamond count and the stored text. Records live in the
// AchievementData singleton, which the screen and the tests share, so the store has to be filled
// before the scene loads it. The last suite needs no scene and checks how a record's key becomes a
// sprite path.
constexpr const char* kView = "Canvas/AchievementView";
constexpr const char* kCells = "Canvas/AchievementView/Panel/Face/AchievementList/Content/";
constexpr const char* kRedPoint = "Canvas/MainView/RightColumn/AchieveBtn/RedPoint";

// Without a child this is the row itself; Cell("Sun", "ClaimBtn") gives the path of
// Content/Item_Sun/ClaimBtn.
std::string Cell(const std::string& key, const std::string& child = "") {
    return std::string(kCells) + "Item_" + key + (child.empty() ? "" : "/" + child);
}

class AchievementScreenTest : public HudFixture {
protected:
    // Galaxy 1 with the given records changed from their definitions.
    void SaveRecords(const std::function<void(AchDictionary&)>& change) {
        // Loading first gives every body its defined record, so the change touches only the ones a
        // test cares about. The result goes to whichever prefs backend is set at this moment, so a
        // backend switch has to come before this call.
        engine::Resources resources;
        resources.SetDataDirectory(engine::DefaultDataDirectory());
        AchievementData& data = AchievementData::GetInstance();
        data.InitData(0, resources);
        change(data.allAchDic);
        data.SaveAchData(0);
    }
    // The key must be one that Galaxy 1 defines, since the found record is used without a null
    // check.
    static void Set(AchDictionary& dic, const std::string& key, int level, int target, int progress) {
        AchData& record = *dic.Find(key);
        record.level = level;
        record.targetNumber = target;
        record.progressNumber = progress;
        // Claimability is stored with the record, so it is kept in step with the numbers: progress
        // 1 at target 1 can be claimed, progress 0 cannot.
        record.isGet = progress >= target;
    }
    void Open() {
        Click("Canvas/MainView/RightColumn/AchieveBtn");
        Seconds(0.5);  // the panel has popped in
    }
    // A missing object or a missing button also counts as not interactable.
    bool Interactable(const std::string& path) const {
        const engine::GameObject* object = Object(path);
        const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }
};

// Both claimable records move ahead of the Sun, which otherwise leads the list, and keep their own
// order, Venus before Mars.
TEST_F(AchievementScreenTest, ClaimableRecordsComeFirstAndTheRedDotFollowsTheRecords) {
    SaveRecords([](AchDictionary& dic) {
        Set(dic, "Venus", 1, 1, 1);
        Set(dic, "Mars", 2, 1, 1);
    });
    Boot();
    EXPECT_TRUE(Shown(kRedPoint));
    Open();
    ASSERT_TRUE(Shown(kView));
    auto* list = Object(std::string(kView) + "/Panel/Face/AchievementList")->GetComponent<engine::RecyclingList>();
    const auto rows = list->liveRows();
    // Stops the test here if too few rows are live, because the next lines index the first three.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].row->name(), "Item_Venus");
    EXPECT_EQ(rows[1].row->name(), "Item_Mars");
    EXPECT_EQ(rows[2].row->name(), "Item_Sun");
    EXPECT_FALSE(Interactable(Cell("Sun", "ClaimBtn")));

    Click(Cell("Venus", "ClaimBtn"));
    EXPECT_EQ(Constants::GetDiamondCount(), 10);
    EXPECT_EQ(TextAt(Cell("Venus", "LvText")), "LV2");
    // The claim spent the only point, 1 - 1 = 0, so a second click finds nothing to claim and the
    // count stays at 10.
    Click(Cell("Venus", "ClaimBtn"));
    EXPECT_EQ(Constants::GetDiamondCount(), 10);
    Click(std::string(kView) + "/Panel/Face/CloseBtn");
    EXPECT_FALSE(Shown(kView));
    EXPECT_TRUE(Shown(kRedPoint));  // Mars is still waiting
    Open();
    Click(Cell("Mars", "ClaimBtn"));
    EXPECT_EQ(Constants::GetDiamondCount(), 20);
    Click(std::string(kView) + "/Panel/Face/CloseBtn");
    EXPECT_FALSE(Shown(kRedPoint));
}

TEST_F(AchievementScreenTest, TheLastLevelIsClaimedByVideoForThreeTimesTheReward) {
    SaveRecords([](AchDictionary& dic) { Set(dic, "Sun", 3, 1, 1); });  // the Sun's last level
    // The fake is set up before Boot, and the reference stays in use afterwards to change how the
    // next video ends.
    FakeAds& ads = AddAds();
    ads.watched = false;
    Boot();
    Open();
    EXPECT_TRUE(Shown(Cell("Sun", "ClaimBtn/Ads")));
    EXPECT_FALSE(Shown(Cell("Sun", "ClaimBtn/NoAds")));
    Click(Cell("Sun", "ClaimBtn"));
    EXPECT_EQ(Constants::GetDiamondCount(), 0);  // the video failed: nothing paid, nothing changed
    EXPECT_TRUE(Interactable(Cell("Sun", "ClaimBtn")));

    ads.watched = true;
    Click(Cell("Sun", "ClaimBtn"));
    // Both attempts are recorded, the failed one too, so the list shows that each click asked for
    // one video.
    EXPECT_EQ(ads.shown, (std::vector<std::string>{"Achieve", "Achieve"}));
    // The Sun's plain reward is 15, so a watched video pays 15 x 3 = 45.
    EXPECT_EQ(Constants::GetDiamondCount(), 45);
    EXPECT_TRUE(Shown(Cell("Sun", "FinishText")));
    EXPECT_FALSE(Shown(Cell("Sun", "ClaimBtn/Ads")));
    EXPECT_FALSE(Interactable(Cell("Sun", "ClaimBtn")));
}

// At the last level the button follows whether a video is ready, even when the record has no point
// to claim. The click is then accepted, but the record is short of its target, so neither the
// diamonds nor the level change.
TEST_F(AchievementScreenTest, ALastLevelNotYetReachedWaitsForAVideoAndThenPaysNothing) {
    SaveRecords([](AchDictionary& dic) { Set(dic, "Sun", 3, 1, 0); });
    FakeAds& ads = AddAds();
    ads.ready = false;
    Boot();
    Open();
    EXPECT_FALSE(Interactable(Cell("Sun", "ClaimBtn")));
    EXPECT_GE(ads.fills, 1);
    ads.ready = true;
    // The open screen notices the ready video by itself within this half second; it is not
    // reopened.
    Seconds(0.5);
    EXPECT_TRUE(Interactable(Cell("Sun", "ClaimBtn")));
    Click(Cell("Sun", "ClaimBtn"));
    EXPECT_EQ(Constants::GetDiamondCount(), 0);
    EXPECT_EQ(TextAt(Cell("Sun", "LvText")), "LV3");
}

TEST_F(AchievementScreenTest, AClaimIsOnDiskTheMomentItIsPaid) {
    const engine::testing::TempDir folder;
    const std::filesystem::path file = folder.path() / "claim.db";
    // The new database holds nothing yet, so the flags the boot reads are written here again,
    // before the records are saved into it.
    PlayerPrefs::SetBackend(engine::SqlitePrefs::Open(file, nullptr));
    PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
    PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31");
    SaveRecords([](AchDictionary& dic) { Set(dic, "Sun", 1, 1, 1); });
    // Commits the starting state. The test does not save again after this, so whatever the reader
    // finds beyond it was committed by the claim itself.
    PlayerPrefs::Save();
    Boot();
    Open();
    Click(Cell("Sun", "ClaimBtn"));
    // A second reader sees only what was committed, as the next start after a kill would.
    const auto reader = engine::SqlitePrefs::Open(file, nullptr);
    ASSERT_NE(reader, nullptr);
    const auto diamonds = reader->Get(Constants::DIAMOND_COUNT);
    ASSERT_TRUE(diamonds.has_value());
    EXPECT_EQ(std::get<int>(*diamonds), 15);
    AchDictionary stored;
    const auto text = reader->Get("GALAXY1");
    ASSERT_TRUE(text.has_value());
    ASSERT_TRUE(AchDictionary::FromText(std::get<std::string>(*text), stored));
    // Level 1 became 2 and the one point was spent, so the stored record is no longer claimable.
    EXPECT_EQ(stored.Find("Sun")->level, 2);
    EXPECT_FALSE(stored.Find("Sun")->isGet);
}

// Three points are added, each followed by a different event, and the stored text is read back
// after the first two to show that pause and resume each save on their own. The third goes through
// a scene reload, which has to save before the next scene loads.
TEST_F(AchievementScreenTest, TheProductionSavesTheRecordsAtPauseResumeAndSceneEndAndTheNextSceneLoadsThem) {
    Boot();
    AchievementData& data = AchievementData::GetInstance();
    EXPECT_EQ(PlayerPrefs::GetString("GALAXY1"), "");  // a first run writes nothing yet
    data.SetProgress("Sun", 1);
    world.ApplicationPause(true);
    AchDictionary stored;
    ASSERT_TRUE(AchDictionary::FromText(PlayerPrefs::GetString("GALAXY1"), stored));
    EXPECT_EQ(stored.Find("Sun")->progressNumber, 1);
    data.SetProgress("Sun", 1);
    world.ApplicationPause(false);
    ASSERT_TRUE(AchDictionary::FromText(PlayerPrefs::GetString("GALAXY1"), stored));
    EXPECT_EQ(stored.Find("Sun")->progressNumber, 2);
    data.SetProgress("Mars", 1);
    Reload();
    // The singleton outlives the scene, so the reference still holds, but the record is looked up
    // again because loading refills the dictionary.
    ASSERT_NE(data.allAchDic.Find("Mars"), nullptr);
    EXPECT_EQ(data.allAchDic.Find("Mars")->progressNumber, 1);
    EXPECT_TRUE(Shown(kRedPoint));
    EXPECT_EQ(data.loadedId(), 0);
}

// One record key in a galaxy, counted from 1, and the sprite path expected for it.
struct PictureCase {
    int galaxy;
    const char* key;
    const char* path;
};

class AchievementPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(AchievementPictureTest, PicturesAreNamedAfterTheBodyInGalaxiesOneAndFiveAndNumberedElsewhere) {
    EXPECT_EQ(AchievementView::PlanetSpritePath(GetParam().galaxy, GetParam().key), GetParam().path);
}

// Galaxies 1 and 5 use the whole key, so 5_Planet9 stays as it is; in the others only the number
// after "Planet" is left, so 3_Planet4 becomes 4.
INSTANTIATE_TEST_SUITE_P(Galaxies, AchievementPictureTest,
                         ::testing::Values(PictureCase{1, "Earth", "Sprites/Planets1/Earth"},
                                           PictureCase{5, "5_Planet9", "Sprites/Planets5/5_Planet9"},
                                           PictureCase{3, "3_Planet4", "Sprites/Planets3/4"},
                                           PictureCase{6, "6_Planet1", "Sprites/Planets6/1"}));

}  // namespace
