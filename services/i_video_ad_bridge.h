#pragma once
// What a rewarded-video handle needs from the platform's video service. Each handle owns a
// bridge of its own (one video object each), made by the process's choice of bridge: the
// phone's SDK, the desktop's demo service, or the inert bridge of a development build.
#include <functional>
#include <memory>

namespace QUOR {

class VideoAd;

class IVideoAdBridge {
public:
    using Factory = std::function<std::unique_ptr<IVideoAdBridge>()>;

    virtual ~IVideoAdBridge() = default;
    // Makes the service's video object for placement `pid`; events go to `videoAd`.
    virtual void Create(int pid, VideoAd& videoAd) = 0;
    virtual void Load() = 0;
    virtual void PlayAd() = 0;
    virtual bool IsAdPlayable() = 0;
    // Lets go of the video object; no event reaches the handle after this.
    virtual void Dispose() = 0;

    // The platform sets its bridge once at start (tests set theirs); `hasService` false says it
    // is the inert bridge. Without one, the desktop plays demo videos when their setting is on
    // (the default), and has no videos otherwise.
    static void SetInstance(Factory factory, bool hasService = true);
    static std::unique_ptr<IVideoAdBridge> Make();
    // Whether the bridges made now reach a video service at all, so a screen can tell "no video
    // yet" from "no videos here".
    static bool HasService();
};

}  // namespace QUOR
