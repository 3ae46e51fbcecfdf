#pragma once
// Port: what a galaxy's button on the map asks of the map's controller on "MainContainer":
// enter an open galaxy, or explain the lock over a closed one. Without a controller a tap
// does nothing.
#include <string>

class GalaxyEntry {
public:
    virtual ~GalaxyEntry() = default;
    virtual void LoadScene(const std::string& /*sceneName*/, int /*galaxyIndex*/) {}
    virtual void ShowLockTips(int /*systemIndex*/) {}
};
