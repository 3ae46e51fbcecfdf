// The single-planet game as a player starts it, `orrery --scene MyPlanet`: an unknown scene is
// refused with the list of scenes, and a kill right after a purchase keeps it.
#include <gtest/gtest.h>

#include <fstream>

#include "core/single_planet_entity.h"
#include "tests/engine/prefs/temp_dir.h"
#include "tests/main/orrery_process.h"
#include "tests/main/store_on_disk.h"

namespace {

using orrery_test::OrreryProcess;

// With the day's check-in taken, buys the core's first grade and then the mantle's, says so
// once the rows show each, then plays on.
constexpr const char* kBuyThenPlay = R"(set-pref PREF_LAST_LOGIN_DATE string 2999-12-31
boot
wait 0.5
expect-scene MyPlanet
alias parts Canvas/BottomContainer/Face/PartList
click parts/Part1/BuyBtn
expect-text parts/Part1/GradeText 1/300
print bought core
click parts/Part2/BuyBtn
expect-text parts/Part2/GradeText 1/300
print bought mantle
wait 3600
wait 3600
)";

class SinglePlanetProcessTest : public testing::Test {
protected:
    SinglePlanetProcessTest() { std::ofstream(script_) << kBuyThenPlay; }

    std::optional<SinglePlanetEntity> Stored() const {
        const auto value = orrery_test::StoredValue(store_, "CURRENT_SINGLE_PLANET_DATA");
        const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
        SinglePlanetEntity record;
        if (!text || !engine::FromJson(*text, record)) return std::nullopt;
        return record;
    }

    engine::testing::TempDir folder_;
    std::filesystem::path data_ = folder_.path() / "data";
    std::filesystem::path store_ = data_ / "prefs.sqlite3";
    std::filesystem::path script_ = folder_.path() / "buy_then_play.scn";
};

TEST_F(SinglePlanetProcessTest, AnUnknownSceneIsRefusedWithTheSceneNames) {
    std::string errors;
    EXPECT_EQ(orrery_test::RunOrrery({"--headless", "--data-dir", data_.string(), "--scene", "MyMoon"}, &errors), 2);
    EXPECT_NE(errors.find("there is no scene MyMoon; the scenes are: "), std::string::npos) << errors;
    for (const char* scene : {"MyLogo", "MyGalaxy", "MyLoading", "MyGame", "MyTrivia", "MyPlanet"}) {
        EXPECT_NE(errors.find(scene), std::string::npos) << scene;
    }
}

TEST_F(SinglePlanetProcessTest, AKillRightAfterAPurchaseShowedKeepsIt) {
    const std::vector<std::string> play{"--headless", "--data-dir", data_.string(), "--scene", "MyPlanet",
                                        "--script", script_.string()};
    for (const char* mark : {"bought core", "bought mantle"}) {
        std::filesystem::remove_all(data_);
        OrreryProcess game(play);
        ASSERT_TRUE(game.WaitForLine(mark)) << game.Errors();
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Wait(), 128 + SIGKILL);
        EXPECT_EQ(orrery_test::IntegrityCheck(store_), "ok");
        const auto record = Stored();
        ASSERT_TRUE(record) << game.Errors();
        // The game may have played on a little before the kill arrived: at least what it showed.
        EXPECT_EQ(record->grades[0], 1) << mark;
        EXPECT_GE(record->grades[1], std::string(mark) == "bought mantle" ? 1 : 0) << mark;
        // The main game's record was never made.
        EXPECT_FALSE(orrery_test::StoredValue(store_, "ALL_GAME_DATA")) << mark;
    }
}

}  // namespace
