#pragma once
// A test's own empty in-memory store, like a fresh install, for as long as the object lives.
// Declare it before the world, so that what the world saves while it goes still lands here.
#include <memory>

#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"

class FreshStore {
public:
    FreshStore() { engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>()); }
    ~FreshStore() { engine::PlayerPrefs::SetBackend(nullptr); }
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;
};
