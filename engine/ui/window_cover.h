#pragma once
// Keeps its rect over the whole window, whatever the shape of the canvas it hangs in: the
// dim of a pop-up on a portrait column still darkens the 3D view on both sides of it.
#include "engine/scene/component.h"

namespace engine {

class WindowCover : public Component {
public:
    void Awake() override { Cover(); }
    void LateUpdate() override { Cover(); }

private:
    void Cover();
};

}  // namespace engine
