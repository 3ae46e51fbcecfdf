#pragma once
// What a platform gives a video player: whether it can play a clip, and the picture of one of
// its frames. The defaults play nothing (a player never becomes prepared), which is what a
// world without a backend answers; the backends set their own at Open.
#include <memory>

namespace engine {

class Sprite;
class VideoClip;

class VideoPlayback {
public:
    virtual ~VideoPlayback() = default;
    virtual bool CanPlay(const VideoClip& /*clip*/) const { return false; }
    // The frame's picture; null where the platform shows no pixels.
    virtual std::shared_ptr<Sprite> Picture(const VideoClip& /*clip*/, int /*frame*/) { return nullptr; }
};

}  // namespace engine
