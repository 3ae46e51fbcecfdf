/*
 * A screenshot is requested before a frame is run, and the test follows it through capture, the
 * file on disk, the log line and the share component. The environment is redirected first, so the
 * file lands in a temporary folder that is removed at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "app/screenshot_share.h"
#include "engine/core/log.h"
#include "tests/app/loom/loom_fixture.h"
#include "tests/core/env_guard.h"

namespace {

// Being both a component and a ScreenshotShare, it can receive the path merely by being in the
// world; the test never hands it to the dispatcher.
class RecordingShare : public engine::Component, public ScreenshotShare {
public:
    void ShareScreenshot(const std::string& path) override { shared = path; }
    std::string shared;
};

}  // namespace

TEST_F(LoomTest, AScreenshotIsSavedInTheDataFolderAtTheEndOfTheFrameAndShared) {
    // The process id keeps test processes that run side by side out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("orrery_shots_" + std::to_string(::getpid()));
    EnvGuard env;
    env.Set("XDG_DATA_HOME", folder.string());
    engine::LogCapture log;
    auto* share = world.CreateObject("Share").AddComponent<RecordingShare>();
    Loom* loom = Loom::Current();
    ASSERT_NE(loom, nullptr);

    loom->GenerateScreenShot();
    EXPECT_TRUE(backend.captured.empty()) << "the frame has not been drawn yet";
    Frames(1);

    ASSERT_EQ(backend.captured.size(), 1u);
    const std::string path = loom->GetPath();
    EXPECT_TRUE(std::regex_match(path, std::regex(".*/orrery/screencapture[0-9]{18}\\.png"))) << path;
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder / "orrery");
    // The capturing backend writes real bytes, which is what lets this check and the share step
    // work without a display.
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Contains("===========fileName : " + path));
    EXPECT_EQ(share->shared, path);
    std::filesystem::remove_all(folder);
}
