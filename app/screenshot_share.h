#pragma once
// The share service that offers a saved screenshot to the player (it lands with sharing);
// until a component in the scene answers, a screenshot is only saved.
#include <string>

class ScreenshotShare {
public:
    virtual ~ScreenshotShare() = default;
    virtual void ShareScreenshot(const std::string& path) = 0;
};
