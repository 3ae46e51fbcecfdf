#pragma once
// The desktop's menu, which Escape opens when no window is open: resume, the settings (pushed on
// the scene's view stack, over the HUD as over the map) and quit. Quitting ends the frame loop,
// and the application's quit saves the record and the store.
#include "engine/scene/game_object.h"

namespace engine {
class World;
}

class GameMenuView {
public:
    GameMenuView() = delete;
    static constexpr const char* kName = "GameMenuView";

    static engine::GameObject& Open(engine::GameObject& canvas);
    // Pushes the settings on the scene's view stack, unless a view already lies over its bottom.
    static void OpenSettings(engine::World& world);
};
