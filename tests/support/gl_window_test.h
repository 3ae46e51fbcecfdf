#pragma once
// A test that runs the game in a real 540 x 960 window (under Xvfb with Mesa's software
// renderer): the backend set to draw as fast as it can, and silent.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/application.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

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
    // A fresh store, the window, a black camera and an empty canvas, the start of a UI drawing
    // test: the canvas, or null without a display.
    engine::Transform* OpenCanvasWindow() {
        engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefs>());
        if (!OpenWindow()) return nullptr;
        world.CreateObject("Camera").AddComponent<engine::Camera>()->backgroundColor = engine::vec4(0, 0, 0, 1);
        engine::GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        return &root.transform();
    }
    // A fresh store, the window and a black camera 6 units before the origin, looking at it,
    // the start of a 3D drawing test: the camera, or null without a display.
    engine::Camera* OpenCameraWindow() {
        engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefs>());
        if (!OpenWindow()) return nullptr;
        engine::GameObject& eye = world.CreateObject("Camera");
        eye.transform().SetPosition({0, 0, -6});
        auto* camera = eye.AddComponent<engine::Camera>();
        camera->backgroundColor = engine::vec4(0, 0, 0, 1);
        return camera;
    }
    // The RGBA of a pixel of a read-back frame (frame_capture.h: rows top to bottom), at x from
    // the left and y up from the bottom, as a camera's screen points are.
    static const std::uint8_t* PixelAt(const std::vector<std::uint8_t>& pixels, int x, int y) {
        return &pixels[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4];
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(1.0 / 60.0);
    }

    engine::World world;
    engine::SdlBackend backend{kWidth, kHeight};
    std::unique_ptr<engine::Application> application;
};
