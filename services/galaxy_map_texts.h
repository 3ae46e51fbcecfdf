#pragma once
// What the settings screen asks of the galaxy map beneath it, found on the object "GalaxyView":
// redraw its texts after a language change, and show its title area again when the screen
// closes. Without a map (the screen on its own) both do nothing.
class GalaxyMapTexts {
public:
    virtual ~GalaxyMapTexts() = default;
    virtual void RefreshLocalText() {}
    virtual void OpenTitle() {}
};
