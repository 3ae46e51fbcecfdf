/*
 * Stores window placements as JSON strings in PlayerPrefs under per-display keys, and clamps a
 * loaded one to the area of the screen available now.
 */
#include "engine/platform/sdl/window_placement.h"

#include <algorithm>

#include "engine/prefs/player_prefs.h"

namespace engine {

std::string WindowPlacement::KeyFor(const std::string& display) { return "WINDOW_PLACEMENT_" + display; }

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& display) {
    const std::string text = PlayerPrefs::GetString(KeyFor(display));
    WindowPlacement placement;
    // A record without a positive width and height counts as absent.
    if (text.empty() || !FromJson(text, placement) || placement.width <= 0 || placement.height <= 0) return std::nullopt;
    return placement;
}

void WindowPlacement::Save(const std::string& display) const {
    PlayerPrefs::SetString(KeyFor(display), ToJson(*this));
    PlayerPrefs::SetString(kLastDisplayKey, display);
}

WindowPlacement WindowPlacement::FittedInto(int areaX, int areaY, int areaWidth, int areaHeight, int minWidth,
                                            int minHeight) const {
    WindowPlacement fitted = *this;
    // The inner max keeps clamp's bounds ordered, as it requires: minimum 1000 in an 800-wide area
    // gives 1000.
    fitted.width = std::clamp(width, minWidth, std::max(minWidth, areaWidth));
    fitted.height = std::clamp(height, minHeight, std::max(minHeight, areaHeight));
    // Uses the fitted width, so size comes first: x 1500, width 800, area 0 to 1920 gives 1120.
    fitted.x = std::clamp(x, areaX, std::max(areaX, areaX + areaWidth - fitted.width));
    fitted.y = std::clamp(y, areaY, std::max(areaY, areaY + areaHeight - fitted.height));
    return fitted;
}

}  // namespace engine
