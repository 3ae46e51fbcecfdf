#pragma once
// A world with a portrait canvas at half the reference size (scale 0.5), for UI tests that
// tap and drag through injected touches.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        world.screen().SetSize(540, 960);
        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        canvas = root.AddComponent<Canvas>();
    }
    // An image placed by its centre (from the parent's lower-left corner) and size, reference pixels.
    Image& MakeImage(const char* name, vec2 centre, vec2 size, Transform* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent ? parent : &canvas->transform());
        auto* rect = object.AddComponent<RectTransform>();
        rect->SetAnchored(vec2(0.0f), centre, size);
        rect->pivot = vec2(0.5f);
        return *object.AddComponent<Image>();
    }
    Button& MakeButton(const char* name, vec2 centre, vec2 size, int& clicks, Transform* parent = nullptr) {
        Image& image = MakeImage(name, centre, size, parent);
        auto* button = image.gameObject().AddComponent<Button>();
        button->AddListener([&clicks] { ++clicks; });
        return *button;
    }
    void Frame() { world.Step(1.0 / 60.0); }
    // Reference pixels to screen pixels at this canvas' scale.
    static vec2 Screen(vec2 reference) { return reference * 0.5f; }
    void Tap(vec2 reference) {
        world.input().PressTouch(0, Screen(reference));
        Frame();
        world.input().ReleaseTouch(0, Screen(reference));
        Frame();
    }
    // Presses at `from`, moves to `to` in `steps` frames and releases there.
    void Drag(vec2 from, vec2 to, int steps = 6) {
        world.input().PressTouch(0, Screen(from));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            world.input().MoveTouch(0, Screen(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps))));
            Frame();
        }
        world.input().ReleaseTouch(0, Screen(to));
        Frame();
    }

    World world;
    Canvas* canvas = nullptr;
};

}  // namespace engine
