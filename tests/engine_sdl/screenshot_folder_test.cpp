/*
 * Checks where screenshots are saved and what they are called, against a throwaway home directory.
 * The fixture points the process environment at that directory, and each step then changes one
 * variable, file or folder and asks again. The steps of the folder test build on each other, so
 * their order matters.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/screenshot_folder.h"
#include "tests/engine/prefs/temp_dir.h"

namespace engine {
namespace {

// Sets environment variables for one test and puts the old values back.
class EnvTest : public ::testing::Test {
protected:
    ~EnvTest() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        // Copied into a string before the change below, since setenv may invalidate the pointer
        // getenv gave. An empty optional records that the variable was unset, which differs from
        // set but empty.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    testing::TempDir home;
};

TEST_F(EnvTest, PicturesFolderFromUserDirsOrTheFallback) {
    const auto fallback = home.path() / "data";
    Set("HOME", home.path().string());
    // Unset so that the lookup falls to .config under the temporary HOME, where the file is
    // written below.
    Set("XDG_CONFIG_HOME", std::nullopt);
    Set("XDG_PICTURES_DIR", std::nullopt);
    // No user-dirs file: the fallback.
    EXPECT_EQ(ScreenshotFolder(fallback), fallback);
    std::filesystem::create_directories(home.path() / ".config");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next lookup.
    std::ofstream(home.path() / ".config" / "user-dirs.dirs") << "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // Named but missing: still the fallback.
    EXPECT_EQ(ScreenshotFolder(fallback), fallback);
    std::filesystem::create_directories(home.path() / "Bilder");
    EXPECT_EQ(ScreenshotFolder(fallback), home.path() / "Bilder");
    // "$HOME/" means the user switched the folder off.
    std::ofstream(home.path() / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n";
    EXPECT_EQ(ScreenshotFolder(fallback), fallback);
    // The environment wins over the file; a relative path is not taken.
    Set("XDG_PICTURES_DIR", "relative/pictures");
    EXPECT_EQ(ScreenshotFolder(fallback), fallback);
    // The file still names the bare home here, so Bilder can only come from the variable.
    Set("XDG_PICTURES_DIR", (home.path() / "Bilder").string());
    EXPECT_EQ(ScreenshotFolder(fallback), home.path() / "Bilder");
}

TEST_F(EnvTest, NewScreenshotFilesNeverOverwrite) {
    const auto first = NewScreenshotFile(home.path());
    EXPECT_EQ(first.parent_path(), home.path());
    EXPECT_EQ(first.extension(), ".png");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.filename().string().rfind("orrery-", 0), 0u);
    // Occupies the first name, so the second call has to pick another.
    std::ofstream(first) << "x";
    const auto second = NewScreenshotFile(home.path());
    EXPECT_NE(second, first);
    EXPECT_FALSE(std::filesystem::exists(second));
}

}  // namespace
}  // namespace engine
