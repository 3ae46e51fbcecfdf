#pragma once
// A test that runs the game in a real 540 x 960 window (under Xvfb with Mesa's software
// renderer): the backend set to draw as fast as it can, and silent.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/application.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/scene/world.h"

class GlWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // False without a display; the caller skips: if (!OpenWindow()) GTEST_SKIP() << ...
    bool OpenWindow() {
        backend.SetFrameCap(0);
        backend.SetVsync(false);
        backend.SetAudio(false);
        if (!backend.Open(world)) return false;
        application = std::make_unique<engine::Application>(world, backend);
        return true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(1.0 / 60.0);
    }

    engine::World world;
    engine::SdlBackend backend{kWidth, kHeight};
    std::unique_ptr<engine::Application> application;
};
