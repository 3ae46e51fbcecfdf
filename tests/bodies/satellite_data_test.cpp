/*
 * Checks the satellites of each galaxy against a fresh preference store: the shipped list, the
 * unlock rule, buying with diamonds, the repair of a broken stored copy and the reset of one
 * galaxy. A test loads a galaxy's list, lets the unlock rule mark it, then hands the same list to
 * the purchase, which refuses a satellite that is still locked. Results are read back by galaxy
 * number rather than from that list, so they show what was stored. Galaxies count from 1,
 * satellites in a list from 0.
 */
#include "bodies/satellite_data.h"

#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "core/game_data.h"
#include "core/record_repair.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "tests/support/fresh_store.h"

using engine::PlayerPrefs;

namespace {

class SatelliteDataTest : public ::testing::Test {
protected:
    // The lists come from the default data directory, so the tests run on the shipped data and not
    // on a made-up set.
    SatelliteDataTest() { resources.SetDataDirectory(engine::DefaultDataDirectory()); }

    FreshStore store;
    engine::Resources resources;
};

TEST_F(SatelliteDataTest, EveryGalaxyShipsSatellitesOnItsOwnBodiesWithDistinctSlots) {
    for (int g = 1; g <= GameData::GalaxyCount; ++g) {
        const auto list = SatelliteData::GetSateData(g, resources);
        ASSERT_FALSE(list.empty()) << "galaxy " << g;
        for (size_t i = 0; i < list.size(); ++i) {
            // The id must equal the position, so ids run 0, 1, 2 with no gap or repeat.
            EXPECT_EQ(list[i].id, static_cast<int>(i)) << "galaxy " << g;
            EXPECT_FALSE(list[i].name.empty());
            EXPECT_GE(list[i].planetIndex, 1);
            // The upper bound is exclusive and body 0 is ruled out above: with nine bodies,
            // indices 1 to 8 pass.
            EXPECT_LT(list[i].planetIndex, GameData::BodyCountOf(g));
            EXPECT_FALSE(list[i].unlock || list[i].isGet || list[i].level != 0);
        }
    }
    // A galaxy number outside the range gives an empty list instead of an error.
    EXPECT_TRUE(SatelliteData::GetSateData(0, resources).empty());
    EXPECT_TRUE(SatelliteData::GetSateData(7, resources).empty());
}

// The last body's satellites unlock once every body of the galaxy is, whatever its body count.
TEST_F(SatelliteDataTest, UnlockRuleFollowsTheGalaxysOwnBodyCount) {
    struct Case {
        int planetIndex, lastUnlocked, bodyCount;
        bool unlocks;
    };
    // Normally the body after the satellite's own must be unlocked: a satellite of body 2 stays
    // locked at 2 and opens at 3. The last body has no successor, so reaching it is enough: 8 of
    // nine bodies, 7 of eight.
    const Case cases[] = {{2, 2, 9, false}, {2, 3, 9, true},  {8, 7, 9, false},
                          {8, 8, 9, true},  {7, 6, 8, false}, {7, 7, 8, true}};
    for (const Case& c : cases) {
        SateData sate;
        sate.planetIndex = c.planetIndex;
        std::vector<SateData> list{sate};
        EXPECT_EQ(SatelliteData::ApplyUnlockRule(list, c.lastUnlocked, c.bodyCount), c.unlocks)
            << c.planetIndex << " " << c.lastUnlocked << " " << c.bodyCount;
        EXPECT_EQ(list[0].unlock, c.unlocks);
    }
}

TEST_F(SatelliteDataTest, PurchaseTakesThirtyDiamondsOnceAndIsStoredWithThem) {
    auto list = SatelliteData::GetSateData(2, resources);
    SatelliteData::ApplyUnlockRule(list, 7, GameData::BodyCountOf(2));
    Constants::SetDiamondCount(29);
    // 29 is one diamond short of the price, and a refusal must leave both the balance and the
    // obtained count alone.
    EXPECT_EQ(SatelliteData::Buy(2, list, 0, resources), SatelliteData::BuyResult::NotEnoughDiamonds);
    EXPECT_EQ(Constants::GetDiamondCount(), 29);
    EXPECT_EQ(SatelliteData::ObtainedCount(2), 0);

    Constants::SetDiamondCount(30);
    EXPECT_EQ(SatelliteData::Buy(2, list, 0, resources), SatelliteData::BuyResult::Bought);
    // The balance is 0 by now, yet the answer is AlreadyBought, so ownership is decided before the
    // price.
    EXPECT_EQ(SatelliteData::Buy(2, list, 0, resources), SatelliteData::BuyResult::AlreadyBought);
    EXPECT_EQ(Constants::GetDiamondCount(), 0);
    EXPECT_EQ(SatelliteData::ObtainedCount(2), 1);
    EXPECT_EQ(SatelliteData::ObtainedCount(1), 0);
    const auto stored = SatelliteData::GetSateData(2, resources);
    EXPECT_TRUE(stored[0].isGet);
    EXPECT_EQ(stored[0].level, 1);
    EXPECT_EQ(SatelliteData::GetAllUnlockSates(2, resources).size(), list.size());
}

TEST_F(SatelliteDataTest, LockedSatelliteCannotBeBought) {
    auto list = SatelliteData::GetSateData(1, resources);
    Constants::SetDiamondCount(100);
    // The unlock rule was not applied to this list, so its flags are still false. The 100 diamonds
    // rule out a refusal over the price.
    EXPECT_EQ(SatelliteData::Buy(1, list, 0, resources), SatelliteData::BuyResult::Locked);
    EXPECT_EQ(SatelliteData::Buy(1, list, 99, resources), SatelliteData::BuyResult::NoSuchSatellite);
    EXPECT_EQ(Constants::GetDiamondCount(), 100);
}

TEST_F(SatelliteDataTest, MalformedStoredCopyIsBackedUpAndReplaced) {
    PlayerPrefs::SetString(SatelliteData::PREF_SATELLITE_DATA, "{\"sateDataList1\": [");
    const auto list = SatelliteData::GetSateData(1, resources);
    EXPECT_FALSE(list.empty());
    // The broken text is kept unchanged under the backup key before the shipped file's text takes
    // its place under the main key.
    EXPECT_EQ(PlayerPrefs::GetString(record_repair::BackupKey(SatelliteData::PREF_SATELLITE_DATA, 1)),
              "{\"sateDataList1\": [");
    EXPECT_EQ(PlayerPrefs::GetString(SatelliteData::PREF_SATELLITE_DATA), SatelliteData::ReadFile(resources));
    EXPECT_EQ(SatelliteData::ObtainedCount(1), 0);
}

TEST_F(SatelliteDataTest, ClearPutsBackOnlyThatGalaxy) {
    for (int g : {1, 3}) {
        auto list = SatelliteData::GetSateData(g, resources);
        SatelliteData::ApplyUnlockRule(list, 8, GameData::BodyCountOf(g));
        // Each purchase spends the whole 30, so the balance is refilled for the second galaxy.
        Constants::SetDiamondCount(30);
        ASSERT_EQ(SatelliteData::Buy(g, list, 1, resources), SatelliteData::BuyResult::Bought);
    }
    SatelliteData::ClearSateData(1, resources);
    EXPECT_EQ(SatelliteData::ObtainedCount(1), 0);
    EXPECT_EQ(SatelliteData::ObtainedCount(3), 1);
}

}  // namespace
