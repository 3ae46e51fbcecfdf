/*
 * Opens the telescope view through its button and checks its camera, labels, tap handling and
 * orbit lines. Open switches on three planets beside the star, clicks the button and keeps the
 * overlook script, whose lists and camera the tests then read. That script is null until Open has
 * run.
 */
#include <gtest/gtest.h>

#include "camera/overlook_cam_script.h"
#include "camera/ultimate_orbit_camera.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/galaxy_system.h"
#include "tests/game/hud_fixture.h"

namespace {

class TelescopeViewTest : public HudFixture {
protected:
    void Open() {
        Boot();
        // Three planets unlocked besides the star.
        for (int index = 1; index <= 3; ++index) {
            // Orbit and body are both switched on, because a body is active in the hierarchy only
            // when its parents are. This comes before the click, so the view opens with the four
            // bodies in place.
            engine::Transform* orbit = Object("MainContainer/Planets")->transform().GetChild(index);
            orbit->gameObject().SetActive(true);
            orbit->GetChild(0)->gameObject().SetActive(true);
        }
        Click("Canvas/MainView/RightColumn/UniverseBtn");
        Frames(2);
        script = Object("OverlookCamera")->GetComponent<OverlookCamScript>();
    }
    engine::Transform& Body(int index) { return *Object("MainContainer/Planets")->transform().GetChild(index)->GetChild(0); }

    OverlookCamScript* script = nullptr;
};

TEST_F(TelescopeViewTest, TheTelescopeLooksAtTheWholeSystemWithNamedBodies) {
    Open();
    ASSERT_TRUE(Shown("OverlookCamera"));
    EXPECT_FALSE(Object("Main Camera")->GetComponent<engine::Camera>()->enabled());
    ASSERT_EQ(script->indicatorList.size(), 4u);
    EXPECT_EQ(script->nameTextList[0]->text, "Sun");
    EXPECT_EQ(script->nameTextList[3]->text, "Earth");
    // At first the view circles the star's orbit object, not the body inside it; a tap on a planet
    // targets the body itself.
    EXPECT_EQ(script->curOrbit->target.get(), Object("MainContainer/Planets")->transform().GetChild(0));
    // Every unlocked body is in view, each with its label.
    for (int index = 0; index <= 3; ++index) {
        const engine::vec3 viewport = script->camera->WorldToViewportPoint(Body(index).position());
        // A point behind the camera can also project into the 0 to 1 range, so the depth is
        // checked as well.
        EXPECT_GT(viewport.z, 0.0f);
        EXPECT_TRUE(viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f) << index;
        EXPECT_TRUE(script->indicatorList[static_cast<size_t>(index)]->activeInHierarchy()) << index;
    }
    Click("Canvas/TelescopeView/BackTelescopeBtn");
    EXPECT_FALSE(Shown("OverlookCamera"));
    EXPECT_TRUE(Object("Main Camera")->GetComponent<engine::Camera>()->enabled());
    EXPECT_EQ(Object("Canvas/TelescopeView/Indicators")->transform().childCount(), 0);
}

TEST_F(TelescopeViewTest, TappingAPlanetCirclesIt) {
    Open();
    const engine::vec3 earth = script->camera->WorldToScreenPoint(Body(3).position());
    TapAt(engine::vec2(earth));
    Seconds(0.8);  // past the double-tap window
    EXPECT_EQ(script->curOrbit->target.get(), &Body(3));
}

TEST_F(TelescopeViewTest, OnlyTheTelescopeDrawsTheOrbitLines) {
    Open();
    engine::GameObject& orbit = *Object("MainContainer/Planets/Orbit_2");
    const auto* line = orbit.GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->positionCount(), 100);
    EXPECT_TRUE(script->camera->Renders(orbit));
    // A planet sits below its orbit object, so the main camera has to leave out the line's object
    // without leaving out its children.
    EXPECT_FALSE(Object("Main Camera")->GetComponent<engine::Camera>()->Renders(orbit));
    EXPECT_TRUE(Object("Main Camera")->GetComponent<engine::Camera>()->Renders(Body(2).gameObject()));
}

}  // namespace
