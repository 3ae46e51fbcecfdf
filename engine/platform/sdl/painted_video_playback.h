#pragma once
// The desktop's clips: each frame shown is painted by its clip into a picture of its own, which
// the UI renderer uploads like any sprite (and lets go once the next frame replaces it).
#include "engine/video/video_clip.h"
#include "engine/video/video_playback.h"

namespace engine {

class PaintedVideoPlayback : public VideoPlayback {
public:
    bool CanPlay(const VideoClip& clip) const override { return clip.Paintable(); }
    std::shared_ptr<Sprite> Picture(const VideoClip& clip, int frame) override;
};

}  // namespace engine
