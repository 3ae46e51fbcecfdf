#pragma once
// Where the player left the window, kept in the store per display (by the display's name):
// its place and size in points while windowed, and whether it was fullscreen. The last
// display the window stood on is kept too, so the next start opens there.
#include <optional>
#include <string>

#include "engine/json/json_record.h"

namespace engine {

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    ENGINE_RECORD(WindowPlacement, x, y, width, height, fullscreen)

    static constexpr const char* kLastDisplayKey = "WINDOW_LAST_DISPLAY";
    // "WINDOW_PLACEMENT_<display>".
    static std::string KeyFor(const std::string& display);
    // The record of a display, none when there is none or it cannot be read.
    static std::optional<WindowPlacement> Load(const std::string& display);
    void Save(const std::string& display) const;
    // Moved and sized so the whole window lies on a display's usable area (x, y, w, h), no
    // smaller than the smallest window.
    WindowPlacement FittedInto(int areaX, int areaY, int areaWidth, int areaHeight, int minWidth, int minHeight) const;
};

}  // namespace engine
