#pragma once
// The question Escape asks on the bare game screen: quit or stay. Quitting ends the frame
// loop, and the application's quit saves the record and the store.
#include "engine/scene/game_object.h"

class QuitView {
public:
    QuitView() = delete;
    static constexpr const char* kName = "QuitView";

    static engine::GameObject& Open(engine::GameObject& canvas);
};
