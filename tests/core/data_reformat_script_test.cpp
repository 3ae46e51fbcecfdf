/*
 * Checks a one-time upgrade of saved data that raises the grade of certain finished bodies. Each
 * test stores a galaxy-1 list and flags in the preferences, runs the component for one frame, and
 * reads the grades and the stored reformat code back. The upgrade depends on three things: the
 * first play is over, the stored code differs from the target code, and the body is finished.
 */
#include "core/data_reformat_script.h"

#include "core/constants.h"
#include "core/game_data.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "tests/core/prefs_fixture.h"

using engine::PlayerPrefs;

namespace {

class DataReformatScriptTest : public FreshPrefsTest {
protected:
    // A galaxy-1 list of `count` bodies, each at grade 1000, finished where `finished` says.
    static void StoreGalaxyOne(int count, bool finished) {
        // Starts from the data already stored and replaces only this list. The count must not
        // exceed the number of names, as the index is not checked.
        AllPlanetData data = GameData::GetAllGameData();
        data.planetList1.clear();
        for (int i = 0; i < count; ++i) {
            data.planetList1.push_back(
                {i, std::string(GameData::PLANETS_NAME[static_cast<size_t>(i)]), 1000, finished});
        }
        GameData::SaveDataWhenLeave(data);
    }
    // Grades are read from storage again, in list order, so an upgrade that was never saved would
    // not show.
    static std::vector<int> Grades() {
        std::vector<int> grades;
        for (const PlanetData& body : GameData::GetAllGameData().planetList1) grades.push_back(body.grade);
        return grades;
    }
    // Starts the component as a scene would: built, then started on the next frame.
    void RunScript(int targetCode = 1) {
        // The target code is set inside the builder, before the component starts and compares it.
        world.InstantiateWith([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& object = w.CreateObject("Reformat");
            object.AddComponent<DataReformatScript>()->targetCode = targetCode;
            return object;
        });
        world.Step(1.0 / 60);
    }

    engine::World world;
};

TEST_F(DataReformatScriptTest, RaisesFinishedJupiterUranusAndNeptuneToTheirNewMaximum) {
    Constants::NoFirstPlay();
    StoreGalaxyOne(9, true);
    engine::LogCapture log;
    RunScript();
    // Only indexes 5, 7 and 8 change; the other finished bodies keep 1000.
    EXPECT_EQ(Grades(), (std::vector<int>{1000, 1000, 1000, 1000, 1000, 1863, 1000, 2153, 2086}));
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_DATA_REFORMAT_CODE", 0), 1);
    EXPECT_TRUE(log.Contains("ReformatData"));
}

TEST_F(DataReformatScriptTest, LeavesUnfinishedBodiesAlone) {
    Constants::NoFirstPlay();
    StoreGalaxyOne(9, false);
    RunScript();
    EXPECT_EQ(Grades(), std::vector<int>(9, 1000));
    // The code is stored even though no grade changed, so the upgrade counts as done.
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_DATA_REFORMAT_CODE", 0), 1);
}

TEST_F(DataReformatScriptTest, TouchesOnlyTheBodiesAShortListHolds) {
    Constants::NoFirstPlay();
    // Eight bodies leave out index 8, so the upgrade must raise 5 and 7 without reaching past the
    // end.
    StoreGalaxyOne(8, true);
    RunScript();
    EXPECT_EQ(Grades(), (std::vector<int>{1000, 1000, 1000, 1000, 1000, 1863, 1000, 2153}));
}

TEST_F(DataReformatScriptTest, DoesNothingOnAFirstRun) {
    // The first-play flag is left unset on purpose. The code must stay unwritten too, not just the
    // grades.
    StoreGalaxyOne(9, true);
    RunScript();
    EXPECT_EQ(Grades(), std::vector<int>(9, 1000));
    EXPECT_FALSE(PlayerPrefs::HasKey("LAST_DATA_REFORMAT_CODE"));
}

TEST_F(DataReformatScriptTest, RunsOncePerTargetCode) {
    Constants::NoFirstPlay();
    // The stored code equals the first target, so that run is skipped; target 2 then differs and
    // the same data is upgraded.
    PlayerPrefs::SetInt("LAST_DATA_REFORMAT_CODE", 1);
    StoreGalaxyOne(9, true);
    RunScript(1);
    EXPECT_EQ(Grades(), std::vector<int>(9, 1000));

    RunScript(2);
    EXPECT_EQ(Grades()[5], 1863);
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_DATA_REFORMAT_CODE", 0), 2);
}

}  // namespace
