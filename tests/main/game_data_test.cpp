/*
 * Checks the text MissingGameData returns: empty when the default data directory is complete,
 * otherwise a whole sentence with the folder, the reason and the variable that can point
 * elsewhere.
 */
#include "main/game_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

TEST(GameDataTest, TheGamesOwnDataIsFound) { EXPECT_EQ(MissingGameData(engine::DefaultDataDirectory()), ""); }

TEST(GameDataTest, AFolderWithoutTheStartUpTableIsNamedWithWhatItLacks) {
    const fs::path folder = fs::path(testing::TempDir()) / "orrery_partial_data";
    fs::create_directories(folder / "Localization");
    // Another language's table alone gives the folder a Localization directory with a file in it,
    // so the message has to come from English.json being absent.
    std::ofstream(folder / "Localization" / "German.json") << "{}";
    EXPECT_EQ(MissingGameData(folder), "no game data in " + folder.string() +
                                           " (Localization/English.json is missing); ORRERY_DATA_DIR can name the folder");
    fs::remove_all(folder);
}

TEST(GameDataTest, ANoFolderIsSaidSo) {
    const fs::path folder = fs::path(testing::TempDir()) / "orrery_no_such_data";
    EXPECT_EQ(MissingGameData(folder),
              "no game data in " + folder.string() + " (there is no such folder); ORRERY_DATA_DIR can name the folder");
}

}  // namespace
