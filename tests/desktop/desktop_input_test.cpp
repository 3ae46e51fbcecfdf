// The desktop's mouse and keys on the real game screen: SDL events go through the backend's
// input layer (SdlInput) into a headless world running "MyGame".
#include <gtest/gtest.h>

#include <algorithm>

#include "camera/ultimate_orbit_camera.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/ui/scroll_rect.h"
#include "tests/game/hud_fixture.h"
#include "tests/support/sdl_events.h"

namespace {

using engine::vec2;

class DesktopInputTest : public HudFixture {
protected:
    DesktopInputTest() {
        const vec2 size(static_cast<float>(world.screen().width()), static_cast<float>(world.screen().height()));
        sdl.SetGeometry(size, size);
        Boot();
        StopProduction();
        Seconds(3.0);  // the camera's first flight is over
        orbit = world.FindObjectOfType<UltimateOrbitCamera>();
    }

    void Send(SDL_Event event) { sdl.Handle(event, world.input()); }
    // Window points, from the top-left like SDL's.
    void MoveMouse(int x, int y) { Send(test_support::MouseMotion(x, y)); }
    void Wheel(float notches) { Send(test_support::MouseWheel(notches)); }
    void Key(SDL_Keycode code, Uint32 type) { Send(test_support::KeyEvent(code, type)); }
    // A point over the 3D view between the HUD's columns, in window points.
    static constexpr int kViewX = 540;
    static constexpr int kViewY = 700;

    engine::SdlInput sdl;
    UltimateOrbitCamera* orbit = nullptr;
};

TEST_F(DesktopInputTest, WheelZoomEndsWhereTheLastNotchLeftIt) {
    ASSERT_NE(orbit, nullptr);
    const float start = orbit->targetDistance;
    MoveMouse(kViewX, kViewY);
    for (int notch = 0; notch < 4; ++notch) {
        Wheel(1.0f);
        Frames(3);
    }
    const float atLastNotch = orbit->targetDistance;
    EXPECT_LT(atLastNotch, start - 10.0f);  // wheel up zooms in
    // Long after the wheel stopped the camera has settled there: no spring back, no jump out.
    float farthest = orbit->distance;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        farthest = std::max(farthest, orbit->distance);
    }
    EXPECT_NEAR(orbit->targetDistance, atLastNotch, 1e-4f);
    EXPECT_NEAR(orbit->distance, atLastNotch, 0.05f);
    EXPECT_LE(farthest, start + 1e-3f);
}

TEST_F(DesktopInputTest, WheelNotchesPayNothing) {
    const int atoms = Atoms();
    haptics.clear();
    MoveMouse(kViewX, kViewY);
    for (int notch = 0; notch < 10; ++notch) {
        Wheel(notch % 2 ? 1.0f : -1.0f);
        Frames(24);  // 10 notches in 4 s
    }
    EXPECT_EQ(Atoms(), atoms);
    EXPECT_TRUE(haptics.empty());
}

TEST_F(DesktopInputTest, WheelOverThePlanetListScrollsItAndLeavesTheZoom) {
    auto* scroll = world.Find("Canvas/BottomContainer/Face/ShopList")->GetComponent<engine::ScrollRect>();
    const engine::UiRect list = scroll->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    const float zoom = orbit->targetDistance;
    const float before = scroll->contentPosition().y;
    MoveMouse(static_cast<int>(list.center().x), world.screen().height() - static_cast<int>(list.center().y));
    Wheel(-1.0f);  // down the list
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, before + scroll->wheelStep);
    Wheel(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, before);
    Frames(30);
    EXPECT_EQ(orbit->targetDistance, zoom);
}

TEST_F(DesktopInputTest, SpaceTapsTheCentreOfTheViewUnderTheSameRuleAsAClick) {
    const int perTap = manager->TapAmount();
    int atoms = Atoms();
    Key(SDLK_SPACE, SDL_KEYDOWN);
    Frames(1);
    Key(SDLK_SPACE, SDL_KEYUP);
    Frames(1);
    EXPECT_EQ(Atoms(), atoms + perTap);
    // A pop-up over the view takes the tap, as it would take a click there.
    atoms = Atoms();
    world.input().PressKey(engine::Key::F1);
    Frames(1);
    world.input().ReleaseKey(engine::Key::F1);
    Frames(1);
    Key(SDLK_SPACE, SDL_KEYDOWN);
    Frames(1);
    Key(SDLK_SPACE, SDL_KEYUP);
    Frames(1);
    EXPECT_EQ(Atoms(), atoms);
}

}  // namespace
