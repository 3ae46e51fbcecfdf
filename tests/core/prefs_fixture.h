#pragma once
// Every test starts from an empty in-memory store, like a fresh install.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"

class FreshPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>()); }
    void TearDown() override { engine::PlayerPrefs::SetBackend(nullptr); }
};
