// A satellite purchase against a killed process: once the screen has shown it bought, the
// store holds the satellite and the balance without its price; before that, neither changed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <variant>

#include "bodies/sate_data.h"
#include "tests/engine/prefs/temp_dir.h"
#include "tests/main/orrery_process.h"
#include "tests/main/store_on_disk.h"

namespace {

// Earth unlocked, so Venus's Probe is for sale; buys it, says so, then plays on.
constexpr const char* kBuyTheProbe = R"(set-pref PREF_IS_FIRST_PLAY int 1
set-pref PREF_LAST_LOGIN_DATE string 2999-12-31
set-pref DIAMOND_COUNT int 40
set-pref ALL_GAME_DATA string {"level":4,"ex":0,"atomNum":1000,"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":2088,"isMaxGrade":true},{"index":1,"Name":"Mercury","grade":2172,"isMaxGrade":true},{"index":2,"Name":"Venus","grade":2605,"isMaxGrade":true},{"index":3,"Name":"Earth","grade":10,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]}
boot
wait 2
click Canvas/MainView/RightColumn/SatelliteBtn
wait 0.5
print buying
click Canvas/UpSatelliteView/Panel/Face/SatelliteList/Content/Item_Satellite_Probe/SatelliteBtn
expect-active Canvas/UpSatelliteView/Panel/Face/SatelliteList/Content/Item_Satellite_Probe/DoneText true
print bought
wait 3600
wait 3600
)";

int StoredDiamonds(const std::filesystem::path& store) {
    const auto value = orrery_test::StoredValue(store, "DIAMOND_COUNT");
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : -1;
}

// Whether the stored satellites have the Probe of galaxy 1 bought; false when none are stored.
bool ProbeStoredAsBought(const std::filesystem::path& store) {
    const auto value = orrery_test::StoredValue(store, "PREF_SATELLITE_DATA_3");
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    AllSateData all;
    if (!text || !engine::FromJson(*text, all) || all.sateDataList1.empty()) return false;
    return all.sateDataList1[0].isGet && all.sateDataList1[0].level == 1;
}

class SatelliteSafetyTest : public testing::Test {
protected:
    SatelliteSafetyTest() { std::ofstream(script_) << kBuyTheProbe; }

    // Starts the game, kills it `delayMs` after `mark` and returns once it is gone.
    void KillAfter(const char* mark, int delayMs) {
        std::filesystem::remove_all(data_);
        orrery_test::OrreryProcess game({"--headless", "--data-dir", data_.string(), "--script", script_.string()});
        ASSERT_TRUE(game.WaitForLine(mark)) << game.Errors();
        usleep(static_cast<useconds_t>(delayMs) * 1000);
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Wait(), 128 + SIGKILL);
        ASSERT_EQ(orrery_test::IntegrityCheck(store_), "ok");
    }

    engine::testing::TempDir folder_;
    std::filesystem::path data_ = folder_.path() / "data";
    std::filesystem::path store_ = data_ / "prefs.sqlite3";
    std::filesystem::path script_ = folder_.path() / "buy_the_probe.scn";
};

TEST_F(SatelliteSafetyTest, AKillRightAfterThePurchaseShowedKeepsTheSatelliteAndItsPriceTogether) {
    for (int delay : {0, 1, 5, 50}) {
        KillAfter("bought", delay);
        EXPECT_TRUE(ProbeStoredAsBought(store_)) << delay;
        EXPECT_EQ(StoredDiamonds(store_), 10) << delay;
    }
}

TEST_F(SatelliteSafetyTest, AKillAroundThePurchaseNeverTakesTheDiamondsWithoutTheSatellite) {
    for (int delay : {0, 1, 3, 10, 30}) {
        KillAfter("buying", delay);
        const bool bought = ProbeStoredAsBought(store_);
        EXPECT_EQ(StoredDiamonds(store_), bought ? 10 : 40) << delay;
    }
}

}  // namespace
