#pragma once
// Clips without pixels: the headless backend plays every clip that has frames on the same clock
// as the desktop, but paints no pictures, so scripts see the player's states and frames only.
#include "engine/video/video_clip.h"
#include "engine/video/video_playback.h"

namespace engine {

class HeadlessVideoPlayback : public VideoPlayback {
public:
    bool CanPlay(const VideoClip& clip) const override { return clip.Paintable(); }
};

}  // namespace engine
