/*
 * Gives the repair component stored galaxy indexes inside and outside the playable range and
 * checks the index read back. Record and index are stored before the component is added, because
 * no frame is stepped: adding it is enough to run the repair.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "core/game_data.h"
#include "engine/json/json_record.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "progression/current_galaxy_repair.h"

using engine::PlayerPrefs;

namespace {

struct Case {
    const char* name;
    int stored;
    int galaxiesBuilt;  // galaxies 1..n with every planet reached
    int expected;
};

TEST(CurrentGalaxyRepairTest, AnIndexThatCannotBePlayedBecomesTheFurthestOpenGalaxy) {
    // The first row keeps 3 with nothing built, so an index in range isn't held against the locks.
    // The repaired rows give the number of built galaxies plus one: 6 with four built becomes 5.
    const Case cases[]{
        {"a playable galaxy stays", 3, 0, 3},
        {"the sixth galaxy, with the fifth open", 6, 4, 5},
        {"the sixth galaxy, with only the second open", 6, 1, 2},
        {"zero", 0, 2, 3},
        {"seven", 7, 0, 1},
        {"negative", -4, 0, 1},
        {"the largest int", INT_MAX, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        AllPlanetData record;
        for (int g = 1; g <= c.galaxiesBuilt; ++g) {
            for (int i = 0; i < 9; ++i) record.PlanetList(g)->push_back({i, "Body", 10, false});
        }
        // With nothing built no record is stored at all, so those rows also cover a player without
        // saved progress.
        if (c.galaxiesBuilt > 0) PlayerPrefs::SetString(GameData::ALL_GAME_DATA, engine::ToJson(record));
        PlayerPrefs::SetInt(GameData::CURRENT_GALAXY_INDEX, c.stored);
        engine::World world;
        world.CreateObject("Logo").AddComponent<CurrentGalaxyRepair>();
        EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), c.expected);
        PlayerPrefs::SetBackend(nullptr);
    }
}

}  // namespace
