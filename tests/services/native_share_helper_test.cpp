// Sharing a screenshot: the frame is saved first and shared once it exists, under a name with
// no colons; a frame that cannot be saved, or a file that never appears, says so and shares
// nothing (the wait is bounded); an older "screenshot.png" is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/desktop_shell.h"
#include "services/native_share_helper.h"
#include "services/platform_bridge.h"
#include "services_fixture.h"

namespace {

// Stands in for the screen capture. NeverWrites reports success yet leaves no file, so a caller
// that relied on the return value alone would share a path with nothing behind it.
class ShotBackend : public engine::HeadlessBackend {
public:
    enum class Mode { Writes, Fails, NeverWrites };
    bool CaptureScreenshot(const std::filesystem::path& file) override {
        if (mode == Mode::Fails) return false;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // success is returned.
        if (mode == Mode::Writes) std::ofstream(file) << "png";
        return true;
    }
    Mode mode = Mode::Writes;
};

// Keeps the requests in the fixture's vector and not in itself: the factory gives each sheet away
// as a unique_ptr, and the tests must still read the requests if that sheet is gone.
class RecordingSheet : public ShareSheet {
public:
    explicit RecordingSheet(std::vector<ShareRequest>& shared) : shared_(shared) {}
    void Share(const ShareRequest& request) override { shared_.push_back(request); }

private:
    std::vector<ShareRequest>& shared_;
};

class ShareTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ShareTest() : app(world, backend) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        backend.Open(world);
        // Each test has a folder named after itself, so tests running side by side do not meet. It
        // is emptied first in case an aborted run left files behind.
        folder = std::filesystem::temp_directory_path() /
                 ("orrery-share-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Set before the component exists, so the recorder is what it gets whenever it asks for a
        // sheet.
        PlatformBridge<ShareSheet>::SetFactory([this] { return std::make_unique<RecordingSheet>(shared); });
        share = world.CreateObject("NativeShareHelper").AddComponent<NativeShareHelper>();
        share->dataFolder = folder;
    }
    ~ShareTest() override {
        // The factory captures this fixture, so it must not stay registered once the fixture is
        // gone.
        PlatformBridge<ShareSheet>::SetFactory(nullptr);
        engine::PlayerPrefs::SetBackend(nullptr);
        std::filesystem::remove_all(folder);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Frame(kFrame);
    }

    // The world and the backend are declared before the application, which is constructed from
    // them and is therefore destroyed first.
    engine::World world;
    ShotBackend backend;
    engine::Application app;
    std::filesystem::path folder;
    std::vector<ShareRequest> shared;
    NativeShareHelper* share = nullptr;
};

}  // namespace

TEST_F(ShareTest, TheSavedFrameIsSharedWithTheText) {
    share->ShareScreenshotWithText("Look at my galaxy");
    EXPECT_TRUE(shared.empty()) << "the frame is saved at its end";
    // One frame to write the file at its end, and another in which the waiting share can find it.
    Frames(2);
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_EQ(shared[0].body, "Look at my galaxy");
    EXPECT_EQ(shared[0].path, (folder / "screenshot.png").string());
    EXPECT_EQ(shared[0].mimeType, "image/png");
    EXPECT_TRUE(shared[0].chooser);
}

TEST_F(ShareTest, AFrameThatCannotBeSavedSaysSoAndReplacesTheOlderFile) {
    // With an old picture in place, a share that only looked for the file would find this one and
    // send it.
    std::ofstream(folder / "screenshot.png") << "old";
    backend.mode = ShotBackend::Mode::Fails;
    engine::LogCapture log;
    share->ShareScreenshotWithText("text");
    Frames(3);
    EXPECT_TRUE(shared.empty());
    // The old file is gone although nothing replaced it, so its removal does not depend on the
    // capture succeeding.
    EXPECT_FALSE(std::filesystem::exists(folder / "screenshot.png")) << "the older screenshot is never shared";
    EXPECT_TRUE(log.Contains("share: the screenshot could not be saved"));
}

TEST_F(ShareTest, AFileThatNeverAppearsEndsTheWaitWithAMessage) {
    backend.mode = ShotBackend::Mode::NeverWrites;
    engine::LogCapture log;
    share->Screenshot();
    // Runs the whole wait and 30 frames more, half a second at this frame length, so the limit has
    // surely passed.
    Frames(static_cast<int>(NativeShareHelper::ShareWaitSeconds / kFrame) + 30);
    EXPECT_TRUE(shared.empty());
    EXPECT_TRUE(log.Contains("did not appear; nothing is shared"));
}

TEST_F(ShareTest, TheTestScreenshotIsNamedWithoutColonsAndClearedWithTheOthers) {
    share->Screenshot();
    Frames(2);
    ASSERT_EQ(shared.size(), 1U);
    const std::string name = std::filesystem::path(shared[0].path).filename().string();
    EXPECT_EQ(name.find(':'), std::string::npos) << name;
    EXPECT_EQ(shared[0].subject, "Test subject.");
    EXPECT_EQ(shared[0].chooserTitle, "Select sharing app");
    // Only the length is compared, 34 characters here, because the date and hour for time 0 can
    // differ by time zone while the length stays the same.
    EXPECT_EQ(NativeShareHelper::StampedName(0, "screenshot.png").size(), std::string("01-01-1970_00-00-00_screenshot.png").size());
    // A bystander in the same folder: clearing has to pick out the screenshots, not empty the
    // folder.
    std::ofstream(folder / "notes.txt") << "kept";
    share->Clear_SavedScreenShots();
    EXPECT_FALSE(std::filesystem::exists(shared[0].path));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
}

TEST_F(ShareTest, PlainSharingAndScreenshotsTakenElsewhereGoToTheSheet) {
    share->ShareSimple();
    // No frame runs and the test creates no such file, so the path must go to the sheet as given,
    // without the wait that a new capture needs.
    share->ShareScreenshot("/pictures/shot.png");
    ASSERT_EQ(shared.size(), 2U);
    EXPECT_EQ(shared[0].body, "Have fun with this game!");
    EXPECT_EQ(shared[0].mimeType, "text/html");
    EXPECT_TRUE(shared[0].path.empty());
    EXPECT_EQ(shared[1].path, "/pictures/shot.png");
}

namespace {

// The desktop's clipboard and notice, as the window would take them.
class RecordingShell : public engine::DesktopShell {
public:
    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    void ShowNotice(const std::string& text) override { notice = text; }
    std::string clipboard;
    std::string notice;
};

// Runs the real ShareSheet against a recorded desktop. The saved picture lies in its own "data"
// folder, so a copy can be told from the original.
class DesktopSheetTest : public ::testing::Test {
protected:
    DesktopSheetTest() {
        root = std::filesystem::temp_directory_path() /
               ("orrery-sheet-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        picture = root / "data" / "screenshot.png";
        std::ofstream(picture) << "png";
        engine::DesktopShell::Install(&shell);
    }
    ~DesktopSheetTest() override {
        // The shell is installed by pointer and is a member here, so it is taken out before it is
        // destroyed.
        engine::DesktopShell::Remove(&shell);
        // The environment belongs to the whole process; left set, the variable would point later
        // tests at a deleted folder.
        unsetenv("XDG_PICTURES_DIR");
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::filesystem::path picture;
    RecordingShell shell;
};

}  // namespace

TEST_F(DesktopSheetTest, APictureIsCopiedIntoThePicturesFolderWhichTheClipboardAndTheNoticeName) {
    std::filesystem::create_directories(root / "Pictures");
    // Points into the test's own folder, so the user's real pictures are not touched. The final 1
    // replaces a value that is already set.
    setenv("XDG_PICTURES_DIR", (root / "Pictures").c_str(), 1);
    engine::LogCapture log;
    ShareSheet().Share({"text", picture.string(), {}, {}, "image/png", true, {}});
    // Only the folder is checked, since the sheet chooses the file name.
    ASSERT_EQ(std::filesystem::path(shell.clipboard).parent_path(), root / "Pictures");
    EXPECT_TRUE(std::filesystem::exists(shell.clipboard));
    EXPECT_TRUE(std::filesystem::exists(picture)) << "the saved frame stays where it was saved";
    EXPECT_EQ(shell.notice, shell.clipboard);
    EXPECT_TRUE(log.Contains("share: picture saved to " + shell.clipboard + " (its path is on the clipboard)"));
    // A second share keeps the first picture.
    ShareSheet().Share({"text", picture.string(), {}, {}, "image/png", true, {}});
    // A default directory_iterator is the end, so the distance counts the entries. Both shares
    // came from the same screenshot.png, so 2 means that the second copy got a name of its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "Pictures"), std::filesystem::directory_iterator()), 2);
}

TEST_F(DesktopSheetTest, WithoutAPicturesFolderThePictureStaysWhereItWasSavedAndTextIsOnlyLogged) {
    // This folder is never created, so there is nowhere to copy to and the original path has to be
    // named instead.
    setenv("XDG_PICTURES_DIR", (root / "missing").c_str(), 1);
    ShareSheet().Share({{}, picture.string(), {}, {}, "image/png", true, {}});
    EXPECT_EQ(shell.clipboard, picture.string());
    EXPECT_EQ(shell.notice, picture.string());
    // Cleared so that the last check speaks of the text share alone and not of the picture before
    // it.
    shell.notice.clear();
    engine::LogCapture log;
    ShareSheet().Share({"Have fun", {}, {}, {}, "text/html", false, {}});
    EXPECT_TRUE(log.Contains("share: Have fun"));
    EXPECT_TRUE(shell.notice.empty());
}
