/*
 * Steps the demo scene through its world and checks its belt of pieces, its tap count and its
 * list. Each test starts with the screen sized, the scene loaded and one frame run. Taps go in as
 * touches at screen points taken from a button's rectangle or from the camera, and their effect is
 * read back from the balance text.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/sdl/demo_scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The demo scene builds and plays without a window: only drawing needs one.
class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size comes before the load, so the scene is built for the screen the taps are aimed
        // at.
        world.screen().SetSize(540, 960);
        RegisterDemoScene(world);
        ASSERT_TRUE(world.scenes().LoadSceneImmediately("Demo"));
        Frame();
    }
    void Frame() { world.Step(1.0 / 60.0); }
    // Press and release each get a frame of their own, so the scene sees the touch go down in one
    // step and come up in the next.
    void Tap(vec2 screen) {
        world.input().PressTouch(0, screen);
        Frame();
        world.input().ReleaseTouch(0, screen);
        Frame();
    }
    std::string Balance() { return world.Find("Canvas/Top/Balance")->GetComponent<Text>()->PlainText(); }

    World world;
};

TEST_F(DemoSceneTest, HoldsTheAdvertisedPieces) {
    const GameObject* belt = world.Find("Belt");
    ASSERT_NE(belt, nullptr);
    EXPECT_EQ(belt->transform().childCount(), kDemoPieceCount);
    const auto* first = belt->transform().GetChild(0)->gameObject().GetComponent<MeshRenderer>();
    const auto* last = belt->transform().GetChild(kDemoPieceCount - 1)->gameObject().GetComponent<MeshRenderer>();
    // One mesh and one material: the renderer draws them as one batch.
    EXPECT_EQ(first->mesh, last->mesh);
    EXPECT_EQ(first->material, last->material);
    EXPECT_LE(first->mesh->triangleCount(), 4u);
}

TEST_F(DemoSceneTest, TheButtonAndThePlanetCountTaps) {
    EXPECT_EQ(Balance(), "12345 atoms");
    const UiRect button = world.Find("Canvas/TapButton")->GetComponent<RectTransform>()->ScreenRect();
    Tap(button.center());
    // Each tap that counts adds 100: 12345, then 12445, then 12545.
    EXPECT_EQ(Balance(), "12445 atoms");
    const Camera* camera = Camera::main(world);
    ASSERT_NE(camera, nullptr);
    // The planet stands in the world and has no rectangle on the canvas, so its position is
    // projected to the screen and only x and y are kept.
    const vec3 planet = camera->WorldToScreenPoint(world.Find("Planet")->transform().position());
    Tap(vec2(planet));
    EXPECT_EQ(Balance(), "12545 atoms");
    // Empty space counts nothing; the disabled button neither.
    Tap({20.0f, 450.0f});
    Tap(world.Find("Canvas/LockedButton")->GetComponent<RectTransform>()->ScreenRect().center());
    EXPECT_EQ(Balance(), "12545 atoms");
}

TEST_F(DemoSceneTest, TheListShowsOnlyTheRowsInView) {
    const auto* list = world.Find("Canvas/ListPanel/Viewport")->GetComponent<RecyclingList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 200);
    // Six rows at most serve 200 items, so rows are not made per item.
    EXPECT_LE(list->createdRowCount(), 6);
    const auto rows = list->liveRows();
    // Asserted because front() on an empty list is undefined.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().row->Find("Name")->GetComponent<Text>()->text, "Planet 1");
}

}  // namespace
}  // namespace engine
