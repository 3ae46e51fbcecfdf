#pragma once
// Sharing through the device's share sheet: a plain text, or a screenshot of the current frame
// with a text. The screenshot is saved as PNG under a name safe on every file system (no
// colons); a frame that cannot be saved, or a file that does not appear within
// `ShareWaitSeconds`, is said once and shares nothing. Screenshots the game takes elsewhere (F12)
// are offered here too.
#include <filesystem>
#include <string>

#include "app/screenshot_share.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

// What the share sheet is given. The desktop has none: a picture goes into the user's pictures
// folder, the player is told where, and its path is put on the clipboard.
struct ShareRequest {
    std::string body;
    std::string path;  // empty: no file
    std::string url;
    std::string subject;
    std::string mimeType;
    bool chooser = false;
    std::string chooserTitle;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const ShareRequest& request);
};

class NativeShareHelper : public engine::Component, public ScreenshotShare {
public:
    static inline engine::Ref<NativeShareHelper> instance;
    static constexpr float PollSeconds = 0.05f;
    static constexpr float ShareWaitSeconds = 3.0f;

    std::string ScreenshotName = "screenshot.png";
    std::string share_url;
    std::string share_body = "Have fun with this game!";
    std::string share_subject = "Orrery:";
    // Where screenshots are kept: the game's data folder (`DataFolder`, set by the program;
    // else the store's default folder).
    static inline std::filesystem::path DataFolder;
    std::filesystem::path dataFolder;

    void ShareSimple();
    void ShareScreenshotWithText(const std::string& text);
    void Screenshot();
    void Clear_SavedScreenShots();
    void ShareScreenshot(const std::string& path) override;

    // "dd-MM-yyyy_HH-mm-ss_" + name, for the local time `when`.
    static std::string StampedName(std::time_t when, const std::string& name);

protected:
    void Awake() override;

private:
    // At the end of this frame saves the screen to `file`, then shares it once it exists.
    engine::Routine CaptureThenShare(std::filesystem::path file, ShareRequest request);
};
