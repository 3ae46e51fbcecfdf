#pragma once
// Routes touches to the UI: finds the topmost graphic under a point, presses and clicks
// buttons, and tells the 3D input whether a touch is over the UI.
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/math.h"

namespace engine {

class Button;
class Graphic;
class World;

class UiEvents {
public:
    explicit UiEvents(World& world) : world_(world) {}

    // Called at the top of each frame, after input phases settle.
    void ProcessInput();
    // Topmost graphic that takes touches at a screen point, or null.
    Graphic* HitTest(vec2 screenPoint) const;
    bool IsPointerOverUI(vec2 screenPoint) const { return HitTest(screenPoint) != nullptr; }
    // Whether the finger is over the UI now (or, once lifted, was when it lifted).
    bool IsPointerOverUI(int fingerId) const;
    // Graphics in drawing order: canvases by sorting order, each tree depth first.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

private:
    Button* ButtonAt(vec2 screenPoint) const;

    World& world_;
    std::map<int, Ref<Button>> pressed_;
};

}  // namespace engine
