/*
 * Checks the labels that follow bodies in the overlook view and the taps that choose which body
 * the camera circles. The fixture gives each of three bodies its own orbit object and steps one
 * frame, so the labels exist before a test starts. Placement tests move an orbit, step a frame and
 * compare the label with the body's projected point. Tap tests call the script or the static touch
 * events directly and read the orbit camera's target.
 */
#include "camera/overlook_cam_script.h"

#include <gtest/gtest.h>

#include "camera/camera_templates.h"
#include "camera/ultimate_orbit_camera.h"
#include "engine/platform/headless/fixed_text_geometry.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_geometry.h"
#include "tests/camera/camera_test_world.h"

namespace {

using engine::GameObject;
using engine::vec3;

// A star and two planets in front of a camera at the origin that looks along +z, labelled on
// a canvas that covers the window.
class OverlookCamScriptTest : public CameraWorldTest {
protected:
    OverlookCamScriptTest() {
        RegisterCameraTemplates(world.resources());
        GameObject& canvas = UiFactory::CreateCanvas(world);
        labels = &UiFactory::CreateStretched(canvas, "Indicators");
        planets = &world.CreateObject("Planets");
        for (const char* name : {"Sun", "Mercury", "Venus"}) {
            GameObject& orbit = world.CreateObject(std::string("Orbit_") + name, &planets->transform());
            GameObject& body = world.CreateObject(name, &orbit.transform());
            body.SetTag("Planet");
            body.AddComponent<engine::SphereCollider>()->radius = 2.0f;
        }
        // No body covers another from the camera: the line to Venus passes x = -20 * 100 / 300 =
        // -6.7 at the Sun's depth, clear of the Sun's radius of 2.
        Place(0, {0, 0, 100});
        Place(1, {20, 0, 100});
        Place(2, {-20, 0, 300});
        script = &BuildComponent<OverlookCamScript>("Overlook", [&](OverlookCamScript& s) {
            s.camera = s.gameObject().AddComponent<engine::Camera>();
            s.curOrbit = s.gameObject().AddComponent<UltimateOrbitCamera>();
            s.curOrbit->SetEnabled(false);  // the camera stays where the test puts it
            s.planetsParent = &planets->transform();
            s.indicatorParent = labels;
            s.indicatorTemplate = std::string(OverlookIndicatorPath);
        });
        Frames(1);
    }
    // Moves the orbit object; the body is its child with no offset of its own, so it lands on the
    // same point.
    void Place(int index, vec3 at) { planets->transform().GetChild(index)->SetPosition(at); }
    engine::Transform& Body(int index) { return *planets->transform().GetChild(index)->GetChild(0); }
    GameObject& Label(int index) { return *script->indicatorList.at(static_cast<size_t>(index)); }
    int FontSize(int index) { return script->nameTextList.at(static_cast<size_t>(index))->fontSize; }
    engine::vec2 LabelScreenPoint(int index) {
        return Label(index).GetComponent<engine::RectTransform>()->ScreenRect().center();
    }

    GameObject* labels = nullptr;
    GameObject* planets = nullptr;
    OverlookCamScript* script = nullptr;
};

TEST_F(OverlookCamScriptTest, EveryShownBodyGetsItsNameAndTheLabelsGoWithTheView) {
    ASSERT_EQ(script->indicatorList.size(), 3u);
    EXPECT_EQ(script->nameTextList[0]->text, "Sun");
    EXPECT_EQ(script->nameTextList[1]->text, "Mercury");
    script->gameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(script->indicatorList.empty());
    EXPECT_EQ(labels->transform().childCount(), 0);
    // A hidden body gets no label the next time round.
    planets->transform().GetChild(2)->gameObject().SetActive(false);
    // Only the orbit was switched off, so Venus is hidden through its parent.
    script->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(script->indicatorList.size(), 2u);
}

TEST_F(OverlookCamScriptTest, LabelsFollowTheirBodies) {
    for (vec3 at : {vec3(20, 0, 100), vec3(-30, 25, 150), vec3(10, -40, 120)}) {
        Place(1, at);
        Frames(1);
        const vec3 body = script->camera->WorldToScreenPoint(Body(1).position());
        ASSERT_TRUE(Label(1).activeSelf());
        EXPECT_NEAR(LabelScreenPoint(1).x, body.x, 1.0f);
        EXPECT_NEAR(LabelScreenPoint(1).y, body.y, 1.0f);
    }
}

TEST_F(OverlookCamScriptTest, NearLabelsAreLargerAndTooNearOnesHide) {
    struct Case {
        float distance;
        int star;
        int planet;
        bool shown;
    };
    // The camera is at the origin, so z is the distance. From 50 to 200 the star's size drops one
    // point every 3 units: 125 gives 100 - 75 / 3 = 75, and a planet gets four fifths of that, 60.
    // Beyond 200 the size holds, and a hidden label's size is still updated.
    for (const Case& c : {Case{40, 103, 82, false}, Case{50, 100, 80, true}, Case{125, 75, 60, true},
                          Case{200, 50, 40, true}, Case{400, 50, 40, true}}) {
        Place(0, {0, 0, c.distance});
        Place(1, {0, 0, c.distance});
        Frames(1);
        EXPECT_EQ(FontSize(0), c.star) << c.distance;
        EXPECT_EQ(FontSize(1), c.planet) << c.distance;
        EXPECT_EQ(Label(0).activeSelf(), c.shown) << c.distance;
    }
}

TEST_F(OverlookCamScriptTest, ANameNearTheEdgeSlidesOnScreenWhileItsArrowKeepsToTheBody) {
    world.SetTextGeometry(std::make_shared<engine::FixedTextGeometry>());
    const float width = static_cast<float>(world.screen().width());
    for (const float side : {-1.0f, 1.0f}) {
        // Just inside the labels' side margin: the body's own point is on the screen, half the name is not.
        Place(1, {0, 0, 100});
        Frames(1);
        // Walks the body sideways until its viewport x reaches 0.93 on the right or 0.07 on the
        // left; multiplying by the side's sign lets one comparison serve both. No frame runs
        // inside the loop, so the label catches up in the step after it.
        for (float x = 0.0f; script->camera->WorldToViewportPoint(Body(1).position()).x * (side > 0 ? 1.0f : -1.0f) <
                             (side > 0 ? 0.93f : -0.07f);
             x += side) {
            Place(1, {x, 0, 100});
        }
        Frames(1);
        ASSERT_TRUE(Label(1).activeSelf()) << side;
        const engine::Text& name = *script->nameTextList[1];
        const engine::TextGeometry laid = world.textGeometry().Layout(name);
        const engine::UiRect rect = name.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        // The layout's cursor positions count from the rect's centre, so adding it turns them into
        // screen pixels.
        const float pivot = rect.center().x;
        EXPECT_GE(pivot + laid.characters.front().cursor.x, 0.0f) << side;
        EXPECT_LE(pivot + laid.characters.back().cursor.x, width) << side;
        EXPECT_NEAR(LabelScreenPoint(1).x, script->camera->WorldToScreenPoint(Body(1).position()).x, 1.0f);
    }
}

TEST_F(OverlookCamScriptTest, ABodyOffTheScreenHasNoLabel) {
    // Five times as far sideways as ahead, about 79 degrees off the axis. The label is switched
    // off but stays in the list, so the same index finds it again.
    Place(1, {500, 0, 100});
    Frames(1);
    EXPECT_FALSE(Label(1).activeSelf());
    Place(1, {20, 0, 100});
    Frames(1);
    EXPECT_TRUE(Label(1).activeSelf());
}

TEST_F(OverlookCamScriptTest, ATapOnABodyCirclesItAndATapOnEmptySpaceChangesNothing) {
    const vec3 mercury = script->camera->WorldToScreenPoint(Body(1).position());
    script->SingleTap(mercury);
    EXPECT_EQ(script->curOrbit->target.get(), &Body(1));
    script->SingleTap({5.0f, 5.0f, 0.0f});
    EXPECT_EQ(script->curOrbit->target.get(), &Body(1));
}

TEST_F(OverlookCamScriptTest, ATouchThatBeganBeforeTheViewOpenedIsNoTap) {
    const engine::Transform* before = script->curOrbit->target.get();
    // No TouchDownEvent came first, so the tap must be ignored although it lands on Venus; on
    // empty space the target would stay the same anyway.
    GlobalTouchManager::SingleTapEvent.Invoke(script->camera->WorldToScreenPoint(Body(2).position()));
    EXPECT_EQ(script->curOrbit->target.get(), before);
}

TEST_F(OverlookCamScriptTest, ADoubleTapCountsAsATap) {
    const vec3 venus = script->camera->WorldToScreenPoint(Body(2).position());
    // The touch-down comes first so that the view has seen this touch begin.
    GlobalTouchManager::TouchDownEvent.Invoke(venus);
    GlobalTouchManager::DoubleTapEvent.Invoke(venus);
    EXPECT_EQ(script->curOrbit->target.get(), &Body(2));
}

}  // namespace
