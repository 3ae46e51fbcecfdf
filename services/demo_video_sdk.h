#pragma once
// The demo service's video object. It behaves as the phone's SDK does: it reports to its
// listener from a thread of its own, in the SDK's order (start; completion once the video
// has run to its end; end and close when the player closes it, or close first and then the
// completion in the late-complete mode). Its video is on the disk, so it is playable as soon
// as it is asked to load.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "services/demo_video_mode.h"
#include "services/serial_worker.h"
#include "services/video_ad.h"

class DemoVideoSdk : public std::enable_shared_from_this<DemoVideoSdk> {
public:
    // Error codes of the failing modes.
    static constexpr int kLoadFailedCode = 2;
    static constexpr int kShowFailedCode = 3;

    // Called on the service's thread.
    using Listener = std::function<void(const QUOR::VideoAdEventArgs&)>;

    DemoVideoSdk(DemoVideoMode mode, Listener listener);
    // Takes its overlay away if it still shows.
    ~DemoVideoSdk();

    // Main thread.
    void Load();
    bool IsPlayable() const { return playable_; }
    void Play();

private:
    void CountdownOver();
    void Closed();
    void Report(std::initializer_list<QUOR::VideoAdEventArgs> events);

    DemoVideoMode mode_;
    Listener listener_;
    bool playable_ = false;
    bool watched_ = false;
    engine::Ref<engine::GameObject> overlay_;
    SerialWorker worker_;  // last: stops before the rest goes
};
