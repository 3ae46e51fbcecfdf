#pragma once
// A running application on the headless backend for the dispatcher. No dispatcher exists at
// the start of a test; each test runs all it queued before it ends (the queues outlive it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/loom.h"
#include "engine/app/application.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"

// Headless, but its screenshots are files with a few bytes in them.
class CapturingBackend : public engine::HeadlessBackend {
public:
    bool CaptureScreenshot(const std::filesystem::path& file) override {
        captured.push_back(file);
        return static_cast<bool>(std::ofstream(file) << "png");
    }
    std::vector<std::filesystem::path> captured;
};

class LoomTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    LoomTest() : app(world, backend) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        backend.Open(world);
    }
    ~LoomTest() override { engine::PlayerPrefs::SetBackend(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Frame(kFrame);
    }
    int LoomObjects() const {
        int count = 0;
        for (engine::GameObject* root : world.RootObjects()) count += root->name() == "Loom" ? 1 : 0;
        return count;
    }

    engine::World world;
    CapturingBackend backend;
    engine::Application app;
};
