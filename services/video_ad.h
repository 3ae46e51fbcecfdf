#pragma once
// A handle to one rewarded video of the maker's video service. Its events are raised on the
// main thread, however the service reports them; a handle that is gone receives none.
#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace QUOR {

class IVideoAdBridge;

// One report of the service, as a bridge hands it to the main thread.
struct VideoAdEventArgs {
    enum class Kind { Start, Click, Close, Completed, Playable, Error, ShowFail, End };
    Kind kind = Kind::Start;
    int errorCode = 0;            // Error, ShowFail
    bool successfulView = false;  // End
    bool callToActionClicked = false;
};

class VideoAd : public engine::Object {
public:
    // The bridge of this process makes its video object for placement `pid`.
    explicit VideoAd(int pid);
    ~VideoAd() override;

    std::function<void()> VideoAdStart;
    std::function<void()> VideoAdClick;
    std::function<void()> VideoAdClose;
    std::function<void()> VideoCompleted;
    std::function<void(int)> VideoAdError;
    std::function<void(int)> VideoAdShowFail;
    std::function<void(bool, bool)> VideoAdEnd;
    std::function<void()> VideoAdPlayable;

    void LoadAd();
    void PlayAdVideo();
    bool IsAdPlayable();
    // Releases the video object; the handle then does nothing and hears nothing.
    void Dispose();

    // Safe from any thread: the event runs on the main thread if `ad` still lives then.
    static void QueueEvent(engine::Ref<VideoAd> ad, VideoAdEventArgs event);
    // Main thread.
    void Raise(const VideoAdEventArgs& event);

private:
    std::unique_ptr<IVideoAdBridge> bridge_;
};

}  // namespace QUOR
