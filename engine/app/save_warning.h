#pragma once
// A small line near the top of the screen while the store cannot be saved (a full disk): the
// game plays on from memory and tells the player so until a save succeeds. It lives across
// scene loads on a canvas of its own, above the game's.
#include "engine/scene/component.h"

namespace engine {

class GameObject;

class SaveWarning : public Component {
public:
    static constexpr const char* kObjectName = "SaveWarning";
    static constexpr const char* kMessage = "Progress cannot be saved (is the disk full?). Trying again...";
    // Below the screens' top bars (a safe margin of 48 and rows of 120 at most), never over
    // them, and narrow enough to leave the buttons at the sides of the map clear.
    static constexpr float kTopGap = 184.0f;
    static constexpr float kHeight = 56.0f;
    static constexpr float kWidth = 740.0f;

    static SaveWarning& Create(World& world);

protected:
    void Update() override;

private:
    GameObject* label_ = nullptr;
};

}  // namespace engine
