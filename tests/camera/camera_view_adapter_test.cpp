/*
 * Checks that the adapter picks a camera's field of view from the screen's shape, first as a plain
 * calculation and then on a real camera.
 */
#include "camera/camera_view_adapter.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/camera/camera_test_world.h"

namespace {

TEST(CameraViewAdapterShapes, EachKnownShapeHasItsFieldOfViewAndOthersKeepTheirOwn) {
    const CameraViewAdapter adapter;
    struct Case {
        float width, height, expected;
    };
    // The ratio decides: 1600 / 900 is about 1.78 and gives 60, 1024 / 768 is 1.33 and gives 70.
    // At exactly 2.0, in portrait or square, the passed 45 comes back.
    for (const Case& c : {Case{1600, 900, 60}, Case{1024, 768, 70}, Case{1950, 900, 50}, Case{2000, 1000, 45},
                          Case{900, 1600, 45}, Case{1000, 1000, 45}}) {
        EXPECT_FLOAT_EQ(adapter.FieldOfViewFor(c.width, c.height, 45.0f), c.expected) << c.width << " x " << c.height;
    }
}

class CameraViewAdapterTest : public CameraWorldTest {
protected:
    CameraViewAdapterTest() : CameraWorldTest(1280, 720) {}
};

TEST_F(CameraViewAdapterTest, AWideScreenCameraTakesItsFieldOfViewWhenCreated) {
    engine::Camera* camera = nullptr;
    Build("Camera", [&](engine::GameObject& object) {
        camera = object.AddComponent<engine::Camera>();
        camera->fieldOfView = 45.0f;
        object.AddComponent<CameraViewAdapter>();
    });
    // No frame has been stepped, so the value is set during creation. 1280 x 720 has the 1.78
    // shape.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

}  // namespace
