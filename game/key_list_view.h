#pragma once
// The desktop's key list (F1 or ?, a controller's Back): every key the game answers to and
// what it does, in the player's language, and a connected controller's buttons after them.
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

class KeyListView {
public:
    KeyListView() = delete;
    static constexpr const char* kName = "KeyListView";

    struct Entry {
        std::string key;     // as printed on the key, or a term for the keys named by words
        const char* action;  // term of what it does
    };
    static std::vector<Entry> Entries(bool withController = false);
    // Opens the list as a pop-up of the HUD's canvas.
    static engine::GameObject& Open(engine::GameObject& canvas);
};
