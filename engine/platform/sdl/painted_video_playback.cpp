/*
 * Paints one frame of a clip into a new sprite, or gives null when the clip is not paintable.
 */
#include "engine/platform/sdl/painted_video_playback.h"

#include "engine/ui/sprite.h"

namespace engine {

std::shared_ptr<Sprite> PaintedVideoPlayback::Picture(const VideoClip& clip, int frame) {
    if (!clip.Paintable()) return nullptr;
    auto picture = std::make_shared<Sprite>();
    picture->shape = SpriteShape::Pixels;
    picture->width = clip.width;
    picture->height = clip.height;
    // Sized and zeroed first, so untouched pixels stay transparent.
    picture->rgba.assign(static_cast<size_t>(clip.width) * static_cast<size_t>(clip.height) * 4, 0);
    clip.paint(frame, picture->rgba);
    return picture;
}

}  // namespace engine
