/*
 * Checks the camera's conversions between world, viewport and screen points, and how a camera is
 * chosen to draw or to answer pointers. The parameterised fixture builds one camera per case, and
 * its tests take points from viewport space into the world and compare what comes back by another
 * path: the inverse conversion, the matrices or a ray. The plain tests build their own world and
 * pin exact numbers, the main camera, layer masks and drawing order.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct CameraCase {
    // Becomes the end of the test's name, so gtest needs it unique and made of plain letters,
    // digits or underscores.
    const char* name;
    bool orthographic;
    vec3 position;
    vec3 euler;
    vec4 rect;
};

class CameraConversionTest : public ::testing::TestWithParam<CameraCase> {
protected:
    // Builds the case's camera from scratch for each test. The screen is taller than wide and has
    // different sides, so a swap of width and height shows up in the results.
    void SetUp() override {
        world.screen().SetSize(540, 960);
        GameObject& object = world.CreateObject("Camera");
        camera = object.AddComponent<Camera>();
        camera->orthographic = GetParam().orthographic;
        camera->rect = GetParam().rect;
        object.transform().SetPosition(GetParam().position);
        object.transform().SetEulerAngles(GetParam().euler);
    }
    // Points spread in front of the camera, from near to far.
    std::vector<vec3> PointsInView() const {
        std::vector<vec3> points;
        for (float x : {-0.4f, 0.0f, 0.7f}) {
            for (float y : {-0.8f, 0.3f}) {
                // Viewport x and y run from 0 to 1 across the view, and z is the distance ahead.
                // The x offsets give 0.1, 0.5 and 1.2, the last past the right edge, so the
                // conversions are tried outside the view too; the y offsets give 0.1 and 0.65.
                for (float z : {1.0f, 7.5f, 40.0f}) points.push_back(camera->ViewportToWorldPoint(vec3(x + 0.5f, y * 0.5f + 0.5f, z)));
            }
        }
        return points;
    }

    World world;
    Camera* camera = nullptr;
};

// Compares component by component, so a failure tells which axis is off.
void ExpectNear(vec3 actual, vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_P(CameraConversionTest, ScreenAndWorldPointsRoundTrip) {
    for (const vec3& world_point : PointsInView()) {
        const vec3 screen = camera->WorldToScreenPoint(world_point);
        // The tolerance grows with depth, since float error does too: 0.002 at depth 1, 0.041 at
        // depth 40.
        ExpectNear(camera->ScreenToWorldPoint(screen), world_point, 1e-3f * (1.0f + screen.z));
        const vec3 viewport = camera->WorldToViewportPoint(world_point);
        ExpectNear(camera->ViewportToWorldPoint(viewport), world_point, 1e-3f * (1.0f + viewport.z));
    }
}

TEST_P(CameraConversionTest, ScreenPointsAgreeWithTheMatricesTheRendererUses) {
    const vec4 pixels = camera->pixelRect();
    // Column vectors: the view matrix applies first, then the projection.
    const mat4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
    for (const vec3& world_point : PointsInView()) {
        const vec4 clip = viewProjection * vec4(world_point, 1.0f);
        const vec2 ndc = vec2(clip) / clip.w;
        // Normalised device coordinates run from -1 to 1; halving and adding 0.5 brings them to 0
        // to 1, which is then scaled and shifted into the pixel rectangle. An ndc of 0 lands in
        // the middle of that rectangle, not of the screen.
        const vec2 expected = vec2(pixels.x, pixels.y) + (ndc * 0.5f + 0.5f) * vec2(pixels.z, pixels.w);
        const vec3 screen = camera->WorldToScreenPoint(world_point);
        EXPECT_NEAR(screen.x, expected.x, 0.05f);
        EXPECT_NEAR(screen.y, expected.y, 0.05f);
        // Depth in front of the camera lies inside the clip volume.
        EXPECT_LT(std::abs(clip.z / clip.w), 1.0f);
    }
}

TEST_P(CameraConversionTest, RayThroughAScreenPointPassesThroughTheWorldPointBehindIt) {
    for (const vec3& world_point : PointsInView()) {
        const vec3 screen = camera->WorldToScreenPoint(world_point);
        const Ray ray = camera->ScreenPointToRay(vec2(screen));
        // The dot product is the distance along the ray only while the direction has unit length.
        // GetPoint then gives the ray's nearest point to the target, so the comparison below
        // measures how far the ray misses it.
        const float along = glm::dot(world_point - ray.origin, ray.direction);
        // A negative distance would mean the ray points away from what is seen there.
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), world_point, 2e-3f * (1.0f + screen.z));
    }
}

TEST_P(CameraConversionTest, RightAndUpOnScreenAreTheCameraRightAndUp) {
    const Transform& t = camera->transform();
    const vec3 ahead = t.position() + t.forward() * 10.0f;
    const vec3 centre = camera->WorldToScreenPoint(ahead);
    const vec4 pixels = camera->pixelRect();
    EXPECT_NEAR(centre.x, pixels.x + pixels.z * 0.5f, 1e-2f);
    EXPECT_NEAR(centre.y, pixels.y + pixels.w * 0.5f, 1e-2f);
    // The z of a screen point is the distance ahead in world units, not a depth buffer value.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // One world unit to the right must move the point by more than a pixel, which catches a
    // mirrored axis that a round trip would hide. The next line does the same for up.
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.right()).x, centre.x + 1.0f);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.up()).y, centre.y + 1.0f);
}

// Both projections, straight on and turned, with full and partial view rectangles. The partial
// ones matter because an offset left out of a conversion makes no difference at 0, 0, 1, 1.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversionTest,
    ::testing::Values(CameraCase{"Perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"PerspectiveTurned", false, {3, 4, -2}, {25, 130, 10}, {0, 0, 1, 1}},
                      CameraCase{"PerspectiveInset", false, {0, 1, 0}, {-30, 45, 0}, {0.25f, 0.5f, 0.5f, 0.5f}},
                      CameraCase{"Orthographic", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"OrthographicTurned", true, {-5, 2, 3}, {60, -20, 0}, {0.1f, 0.0f, 0.8f, 1.0f}}),
    [](const ::testing::TestParamInfo<CameraCase>& param) { return std::string(param.param.name); });

TEST(CameraTest, CentreRayOfAPerspectiveCameraLooksAlongPlusZ) {
    World world;
    world.screen().SetSize(540, 960);
    auto* camera = world.CreateObject("Camera").AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -10});
    // Half of 540 by 960, the centre of the screen.
    const Ray ray = camera->ScreenPointToRay({270, 480});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-5f);
    // Rays start on the near plane, not at the camera's position.
    ExpectNear(ray.origin, {0, 0, -10 + camera->nearClipPlane}, 1e-4f);
    // The top edge of the screen is half the field of view above the axis.
    const vec3 top = camera->ScreenToWorldPoint({270, 960, 10});
    // Holds for a default vertical field of view of 60 degrees: 10 * tan(30°) is about 5.77.
    EXPECT_NEAR(top.y, 10.0f * std::tan(glm::radians(30.0f)), 1e-4f);
}

TEST(CameraTest, MainIsTheLowestDepthActiveCameraTaggedMainCamera) {
    World world;
    auto makeCamera = [&](const char* name, float depth, bool tagged) {
        GameObject& object = world.CreateObject(name);
        if (tagged) object.SetTag("MainCamera");
        auto* camera = object.AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    };
    // Has the lowest depth of the three, so it would win if the tag were not checked.
    makeCamera("Untagged", -5, false);
    Camera* high = makeCamera("High", 3, true);
    Camera* low = makeCamera("Low", 1, true);
    EXPECT_EQ(Camera::main(world), low);
    low->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(world), high);
    const auto all = Camera::allCameras(world);
    // Low is inactive and so left out, while the untagged camera counts here.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject().name(), "Untagged");
    EXPECT_EQ(all[1], high);
}

TEST(CameraTest, CullingMaskSelectsLayers) {
    World world;
    auto* camera = world.CreateObject("Camera").AddComponent<Camera>();
    GameObject& planet = world.CreateObject("Planet");
    planet.SetLayer(9);
    camera->cullingMask = LayerMask::Bit(LayerMask::kDefault);
    EXPECT_FALSE(camera->Renders(planet));
    // Adds layer 9 and keeps the default layer's bit.
    camera->cullingMask |= LayerMask::Bit(9);
    EXPECT_TRUE(camera->Renders(planet));
    planet.SetLayer(40);  // outside the mask's range: never drawn, never undefined
    EXPECT_FALSE(camera->Renders(planet));
}

// The pointers' camera: the first in drawing order that renders the object's layer, skipping
// inactive cameras, the earlier made of two at one depth.
TEST(CameraTest, FirstRenderingFollowsDrawingOrder) {
    World world;
    GameObject& planet = world.CreateObject("Planet");
    planet.SetLayer(9);
    auto makeCamera = [&](const char* name, float depth, int layer) {
        auto* camera = world.CreateObject(name).AddComponent<Camera>();
        camera->depth = depth;
        camera->cullingMask = LayerMask::Bit(layer);
        return camera;
    };
    EXPECT_EQ(Camera::FirstRendering(world, planet), nullptr);
    // Comes first in drawing order, but its mask lacks the planet's layer, so it must be passed
    // over.
    makeCamera("Ui", -5, LayerMask::kDefault);
    Camera* late = makeCamera("Late", 4, 9);
    Camera* first = makeCamera("First", 2, 9);
    // Ties with First at depth 2, so only the order of creation decides between them.
    Camera* twin = makeCamera("Twin", 2, 9);
    EXPECT_EQ(Camera::FirstRendering(world, planet), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::FirstRendering(world, planet), twin);
    // Switches off the component and leaves its object active; that must exclude a camera just as
    // an inactive object does.
    twin->SetEnabled(false);
    EXPECT_EQ(Camera::FirstRendering(world, planet), late);
}

}  // namespace
}  // namespace engine
