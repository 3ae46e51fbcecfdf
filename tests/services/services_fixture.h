#pragma once
// A running application on the headless backend with a fresh store, for the video manager
// and the demo service: the dispatcher runs, and the frames are simulated.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/loom.h"
#include "engine/app/application.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "services/i_video_ad_bridge.h"

class ServicesTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ServicesTest() : app(world, backend) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        backend.Open(world);
    }
    ~ServicesTest() override {
        QUOR::IVideoAdBridge::SetInstance(nullptr);
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Frame(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Frames until `done` holds, giving other threads a moment between frames; false if it
    // never did within `most` frames.
    bool FramesUntil(const std::function<bool()>& done, int most = 600) {
        for (int i = 0; i < most && !done(); ++i) {
            app.Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    engine::World world;
    engine::HeadlessBackend backend;
    engine::Application app;
};
