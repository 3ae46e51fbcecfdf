/*
 * Moves an object around a fixed camera and checks the UI pointer that stands for it. The fixture
 * sets up templates, canvas, view and tagged camera before the indicator, then runs a frame so
 * that it can create its pointer. Each later change, such as MoveTo or disabling the camera, needs
 * a frame before the pointer shows it.
 */
#include "camera/my_target_indicator.h"

#include <gtest/gtest.h>

#include "camera/camera_templates.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/camera/camera_test_world.h"

namespace {

using engine::vec2;
using engine::vec3;

// A camera at the origin looking along +z, and one object with its pointer.
class MyTargetIndicatorTest : public CameraWorldTest {
protected:
    MyTargetIndicatorTest() {
        RegisterCameraTemplates(world.resources());
        engine::GameObject& canvas = UiFactory::CreateCanvas(world);
        UiFactory::CreateStretched(canvas, "IndicatorView");
        camera = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->gameObject().SetTag("MainCamera");
        indicator = &BuildComponent<MyTargetIndicator>("Comet", [](MyTargetIndicator& i) {
            i.targetIndicatorTemplate = std::string(TargetIndicatorPath);
            i.targetName = "Comet";
        });
        Frames(1);
    }
    void MoveTo(vec3 at) {
        indicator->transform().SetPosition(at);
        Frames(1);
    }
    // Taken from the screen rectangle, so the result is in window pixels whatever the anchors and
    // canvas scale are.
    vec2 PointerAt() const {
        return indicator->targetIndicatorGo->GetComponent<engine::RectTransform>()->ScreenRect().center();
    }
    bool PointerShown() const { return indicator->targetIndicatorGo->activeSelf(); }

    engine::Camera* camera = nullptr;
    MyTargetIndicator* indicator = nullptr;
};

TEST_F(MyTargetIndicatorTest, ThePointerWaitsAtTheEdgeOnTheTargetsSideAndStepsAsideWhileItIsSeen) {
    // Stops the test here if setup failed, since the lines below use the objects it creates.
    ASSERT_TRUE(indicator->IsInited);
    EXPECT_EQ(indicator->m_nameText->text, "Comet");
    MoveTo({0, 0, 10});
    EXPECT_FALSE(PointerShown());
    // 40 reference pixels of edge are 20 window pixels on the 540 x 960 window.
    struct Case {
        const char* where;
        vec3 at;
        vec2 expected;
    };
    // The limits are 540 - 20 = 520 and 960 - 20 = 940, with the centre at 270, 480. For targets
    // behind the camera, dividing by the negative depth alone would mirror the side: -5 / -10 is
    // positive, though the object is on the left.
    for (const Case& c : {Case{"right", {100, 0, 10}, {520, 480}}, Case{"left", {-100, 0, 10}, {20, 480}},
                          Case{"above", {0, 100, 10}, {270, 940}}, Case{"behind, left", {-5, 0, -10}, {20, 480}},
                          Case{"behind, below", {0, -5, -10}, {270, 20}}}) {
        // The cases share one pointer, which has to jump from edge to edge without being reset in
        // between.
        MoveTo(c.at);
        EXPECT_TRUE(PointerShown()) << c.where;
        EXPECT_NEAR(PointerAt().x, c.expected.x, 1.0f) << c.where;
        EXPECT_NEAR(PointerAt().y, c.expected.y, 1.0f) << c.where;
    }
}

TEST_F(MyTargetIndicatorTest, TheCursorLeansTowardsTheTarget) {
    MoveTo({100, 0, 10});
    const auto* cursor = indicator->m_Cursor->GetComponent<engine::RectTransform>();
    // The target lies straight to the right, so the full reach goes into x and nothing into y.
    EXPECT_NEAR(cursor->anchoredPosition.x, MyTargetIndicator::kCursorReach, 0.01f);
    EXPECT_NEAR(cursor->anchoredPosition.y, 0.0f, 0.01f);
}

TEST_F(MyTargetIndicatorTest, WithoutACameraThatDrawsTheTargetThereIsNoPointer) {
    // Off screen the pointer would normally show, so its absence below is due to the disabled
    // camera.
    MoveTo({100, 0, 10});
    camera->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(PointerShown());
}

TEST_F(MyTargetIndicatorTest, ThePointerGoesWithItsTargetAndTakesItsColour) {
    indicator->ChangeCursorColor({1, 0, 0, 1});
    EXPECT_EQ(indicator->m_cursorImage->color, engine::vec4(1, 0, 0, 1));
    EXPECT_EQ(indicator->m_iconImage->color, engine::vec4(1, 0, 0, 1));
    // A copy of the reference is kept because the indicator can't be read once it is destroyed. It
    // tests false when the pointer object itself is gone.
    const engine::Ref<engine::GameObject> pointer = indicator->targetIndicatorGo;
    world.Destroy(&indicator->gameObject());
    Frames(2);
    EXPECT_FALSE(pointer);
}

}  // namespace
