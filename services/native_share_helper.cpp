/*
 * Captures the screen and hands the picture, or a plain text, to the share sheet.
 * ShareScreenshotWithText and Screenshot build a request and start CaptureThenShare, which saves
 * the frame, waits for the file and only then fills in the request's path; ShareSimple and
 * ShareScreenshot go to the sheet directly. The sheet is reached through PlatformBridge, so
 * ShareSheet::Share below serves when no other implementation is set. Awake settles dataFolder, on
 * which the capturing and clearing methods rely.
 */
#include "services/native_share_helper.h"

#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_shell.h"
#include "engine/platform/screenshot_folder.h"
#include "engine/prefs/default_prefs_path.h"
#include "services/platform_bridge.h"

namespace {

// The user's pictures folder gets a copy under a name of its own; without one the picture stays
// where it was saved.
std::filesystem::path KeepInPictures(const std::filesystem::path& saved) {
    const std::filesystem::path folder = engine::ScreenshotFolder(saved.parent_path());
    std::error_code error;
    // The second test catches one folder written in two ways. If it fails it gives false, and the
    // copy is tried.
    if (folder == saved.parent_path() || std::filesystem::equivalent(folder, saved.parent_path(), error)) return saved;
    const std::filesystem::path kept = engine::NewScreenshotFile(folder);
    if (std::filesystem::copy_file(saved, kept, error)) return kept;
    engine::Log::Warning("share: could not copy the picture to " + kept.string() + " (" + error.message() + ")");
    return saved;
}

}  // namespace

void ShareSheet::Share(const ShareRequest& request) {
    if (request.path.empty()) {
        engine::Log::Info("share: " + request.body);
        return;
    }
    // The desktop has no share sheet: the player is told where the picture is, and its path is on
    // the clipboard, ready to paste wherever it is to go.
    const std::string kept = KeepInPictures(request.path).string();
    const bool copied = engine::DesktopShell::Get().SetClipboardText(kept);
    engine::Log::Info("share: picture saved to " + kept + (copied ? " (its path is on the clipboard)" : ""));
    engine::DesktopShell::Get().ShowNotice(kept);
}

void NativeShareHelper::Awake() {
    instance = this;
    // A folder set on the component wins, then the program's DataFolder, then the folder of the
    // preferences file.
    if (dataFolder.empty()) dataFolder = DataFolder.empty() ? engine::DefaultPrefsPath().parent_path() : DataFolder;
}

void NativeShareHelper::ShareSimple() {
    PlatformBridge<ShareSheet>::Get().Share({share_body, {}, share_url, share_subject, "text/html", false, {}});
}

void NativeShareHelper::ShareScreenshotWithText(const std::string& text) {
    const std::filesystem::path file = dataFolder / ScreenshotName;
    std::error_code ignored;
    // The name is the same each time, so the last picture has to go first: CaptureThenShare waits
    // for the file to exist and would take the old one for the new.
    std::filesystem::remove(file, ignored);
    StartCoroutine(CaptureThenShare(file, {text, {}, {}, {}, "image/png", true, {}}));
}

void NativeShareHelper::Screenshot() {
    const std::filesystem::path file = dataFolder / StampedName(std::time(nullptr), ScreenshotName);
    StartCoroutine(CaptureThenShare(file, {"Test text", {}, {}, "Test subject.", "image/png", true, "Select sharing app"}));
}

void NativeShareHelper::Clear_SavedScreenShots() {
    std::error_code error;
    // Goes by the extension alone, so any .png in the folder is removed, not just captures. A
    // folder that cannot be opened gives an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error)) {
        std::error_code ignored;
        if (entry.path().extension() == ".png") std::filesystem::remove(entry.path(), ignored);
    }
}

void NativeShareHelper::ShareScreenshot(const std::string& path) {
    PlatformBridge<ShareSheet>::Get().Share({{}, path, {}, {}, "image/png", true, {}});
}

std::string NativeShareHelper::StampedName(std::time_t when, const std::string& name) {
    std::tm local{};
    localtime_r(&when, &local);
    // tm counts months from 0 and years from 1900. 5 March 2024, 09:07:02 with "screenshot.png"
    // gives "05-03-2024_09-07-02_screenshot.png".
    return fmt::format("{:02}-{:02}-{:04}_{:02}-{:02}-{:02}_{}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                       local.tm_hour, local.tm_min, local.tm_sec, name);
}

// Both parameters are taken by value because the routine outlives the call that starts it.
engine::Routine NativeShareHelper::CaptureThenShare(std::filesystem::path file, ShareRequest request) {
    co_await engine::EndOfFrame();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    engine::Application* app = engine::Application::Current();
    if (!app || !app->backend().CaptureScreenshot(file)) {
        engine::Log::Warning("share: the screenshot could not be saved to " + file.string() + "; nothing is shared");
        co_return;
    }
    // Saving may finish later on some platforms: wait for the file, but not for ever.
    double waited = 0.0;
    // A file already there is shared without a wait. With polls of 0.05 s and a limit of 3 s, a
    // missing one is given up after 60 waits.
    while (!std::filesystem::exists(file, error)) {
        if (waited >= ShareWaitSeconds) {
            engine::Log::Warning("share: " + file.string() + " did not appear; nothing is shared");
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(PollSeconds);
        waited += PollSeconds;
    }
    request.path = file.string();
    PlatformBridge<ShareSheet>::Get().Share(request);
}
