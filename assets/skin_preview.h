#pragma once
// The shop's skin pictures, "UI/Skins/<Name>": a small lit planet in the skin's colours (a day
// side lit from the upper left, bands across its surface, a rim on its night side), so a cell
// shows what the skin puts on a body. An unknown name gets a colour of its own from its letters.
#include <memory>
#include <string_view>

#include "engine/ui/sprite.h"

namespace engine {
class Resources;
}

namespace assets {

inline constexpr std::string_view kSkinPreviewPrefix = "UI/Skins/";
inline constexpr int kSkinPreviewPixels = 128;

std::shared_ptr<engine::Sprite> MakeSkinPreview(std::string_view name);
void RegisterSkinPreviews(engine::Resources& resources);

}  // namespace assets
