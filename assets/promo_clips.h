#pragma once
// The previews of the cross-promotion panel: short looping clips made by code under
// "CrossShare/Video/{name}", one look per name (its own sky colour, a planet on its orbit, a
// twinkling field of stars), painted frame by frame only while they play.
#include <memory>
#include <string_view>

#include "engine/resources/resources.h"
#include "engine/video/video_clip.h"

namespace assets {

inline constexpr std::string_view kPromoClipPrefix = "CrossShare/Video/";
inline constexpr int kPromoClipWidth = 192;
inline constexpr int kPromoClipHeight = 108;
inline constexpr double kPromoClipFrameRate = 15.0;
inline constexpr int kPromoClipFrames = 60;

// Null for a path without a name after the prefix.
std::shared_ptr<engine::VideoClip> MakePromoClip(std::string_view path);
void RegisterPromoClips(engine::Resources& resources);

}  // namespace assets
