#pragma once
// A fresh store and a world on the headless backend (a 540 x 960 portrait window unless a
// test asks for another), stepped a frame at a time, with helpers to touch the screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/ui_factory.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"

class CameraWorldTest : public ::testing::Test {
protected:
    explicit CameraWorldTest(int width = 540, int height = 960) : backend(width, height) { backend.Open(world); }

    void Frames(int count) { test_support::StepFrames(world, count); }
    void Seconds(double seconds) { test_support::StepSeconds(world, seconds); }

    // Builds one object in a build scope, so its components wake once the test has set them up.
    engine::GameObject& Build(const std::string& name, const std::function<void(engine::GameObject&)>& setUp) {
        return *world.InstantiateWith([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& object = w.CreateObject(name);
            setUp(object);
            return object;
        });
    }
    template <typename T>
    T& BuildComponent(const std::string& name, const std::function<void(T&)>& setUp = [](T&) {}) {
        T* component = nullptr;
        Build(name, [&](engine::GameObject& object) {
            component = object.AddComponent<T>();
            setUp(*component);
        });
        return *component;
    }

    // A HUD canvas with one button covering the lower-left quarter of the screen.
    engine::GameObject& BuildCanvasWithButton() {
        engine::GameObject& canvas = UiFactory::CreateCanvas(world);
        engine::GameObject& button = UiFactory::CreateAnchored(canvas, "Button", engine::vec2(0.0f), engine::vec2(0.0f),
                                                               engine::Canvas::kReference * 0.5f);
        UiFactory::AddImage(button, engine::vec4(1.0f));
        button.AddComponent<engine::Button>();
        return canvas;
    }
    // Screen points on the button and on the open view.
    engine::vec2 OnButton() const { return {50.0f, 50.0f}; }
    engine::vec2 OnView() const { return {400.0f, 700.0f}; }

    // A press and its release on the next frame, each as a whole frame.
    void Tap(engine::vec2 at, int finger = 0) {
        world.input().PressTouch(finger, at);
        Frames(1);
        world.input().ReleaseTouch(finger, at);
        Frames(1);
    }

    FreshStore store;
    engine::World world;
    engine::HeadlessBackend backend;
};
