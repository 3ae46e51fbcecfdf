// Small opaque pieces under one parent are kept merged between frames: these draw real frames
// (under Xvfb) and check that every kind of change a piece can go through shows on screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/sdl/frame_capture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/gl_window_test.h"

namespace engine {
namespace {

const vec4 kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1);

// Each test starts from a layer with a red piece at x = -1 and a green one at x = 1. Without a
// display SetUp skips before it makes the layer, so those pointers stay null.
class MergedGroupGlTest : public GlWindowTest {
protected:
    void SetUp() override {
        camera = OpenCameraWindow();
        if (!camera) GTEST_SKIP() << "no display: " << backend.error();
        layer = &world.CreateObject("Layer");
        left = AddPiece({-1, 0, 0}, kRed);
        right = AddPiece({1, 0, 0}, kGreen);
    }

    GameObject* AddPiece(vec3 position, vec4 tint) {
        GameObject& piece = world.CreateObject("Piece", &layer->transform());
        piece.transform().SetLocalPosition(position);
        auto* renderer = piece.AddComponent<MeshRenderer>();
        // Every piece shares one mesh and one white material and differs only in tint, which is
        // what lets the pieces go out in a single draw.
        renderer->mesh = tile;
        renderer->material = material;
        renderer->tint = tint;
        return &piece;
    }

    // Draws a frame and gives the colour at a world point, channels rounded to 0 or 1.
    vec4 ColourAt(vec3 point) {
        // Each call draws a new frame, so a change made before it has had exactly one frame to
        // show, and lastStats() afterwards tells of that frame.
        application->Frame(1.0 / 60.0);
        const std::vector<std::uint8_t> pixels = ReadBackBuffer(kWidth, kHeight);
        const vec3 screen = camera->WorldToScreenPoint(point);
        const std::uint8_t* p = PixelAt(pixels, static_cast<int>(screen.x), static_cast<int>(screen.y));
        // A channel above 127 becomes 1 and the rest 0, so 250 reads as 1 and 5 as 0. Alpha is
        // fixed at 1 to let whole colours be compared with ==.
        return {p[0] > 127 ? 1 : 0, p[1] > 127 ? 1 : 0, p[2] > 127 ? 1 : 0, 1};
    }

    static std::shared_ptr<Material> Unlit() {
        auto made = Material::Make(Shading::Unlit, vec4(1.0f));
        made->doubleSided = true;
        return made;
    }

    Camera* camera = nullptr;
    GameObject* layer = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    std::shared_ptr<Mesh> tile = MakeTile(0.8f, 0.8f, 0.0f);
    std::shared_ptr<Material> material = Unlit();
};

const vec4 kBackground(0, 0, 0, 1);
// kAbove is 1.5 over the right piece, well clear of a tile 0.8 wide.
const vec3 kLeft(-1, 0, 0), kRight(1, 0, 0), kAbove(1, 1.5f, 0);

TEST_F(MergedGroupGlTest, PiecesOfOneLayerAreOneDraw) {
    EXPECT_EQ(ColourAt(kLeft), kRed);
    EXPECT_EQ(ColourAt(kRight), kGreen);
    EXPECT_EQ(backend.lastStats().instances, 2);
    EXPECT_EQ(backend.lastStats().drawCalls, 1);
}

TEST_F(MergedGroupGlTest, APieceOffScreenIsCulledAndTheOthersStillDraw) {
    GameObject* away = AddPiece({100, 0, 0}, kBlue);
    // The order becomes left, away, right, so the culled piece leaves a gap in the middle and the
    // green one must still be drawn after it.
    away->transform().SetSiblingIndex(1);  // between the two on screen
    EXPECT_EQ(ColourAt(kLeft), kRed);
    EXPECT_EQ(ColourAt(kRight), kGreen);
    EXPECT_EQ(backend.lastStats().instances, 2);
    EXPECT_EQ(backend.lastStats().culled, 1);
}

TEST_F(MergedGroupGlTest, EveryChangeOfAPieceShowsInTheNextFrame) {
    // This draws a frame first, so the changes below meet pieces that have already been drawn
    // once. The steps build on each other and can't be reordered freely.
    ASSERT_EQ(ColourAt(kRight), kGreen);
    right->transform().SetLocalPosition(kAbove);
    EXPECT_EQ(ColourAt(kRight), kBackground) << "moved away";
    EXPECT_EQ(ColourAt(kAbove), kGreen) << "moved to";

    left->GetComponent<MeshRenderer>()->tint = kBlue;
    EXPECT_EQ(ColourAt(kLeft), kBlue) << "tint";

    left->SetActive(false);
    EXPECT_EQ(ColourAt(kLeft), kBackground) << "deactivated";
    left->SetActive(true);
    EXPECT_EQ(ColourAt(kLeft), kBlue) << "activated again";

    left->transform().SetLocalScale(vec3(0.0f));
    EXPECT_EQ(ColourAt(kLeft), kBackground) << "parked at zero scale";

    // The green piece has left this spot, so red here can only come from the new one.
    AddPiece(kRight, kRed);
    EXPECT_EQ(ColourAt(kRight), kRed) << "a piece added";

    world.Destroy(right);
    // The destroyed piece was last seen at kAbove, so that is where its absence shows.
    EXPECT_EQ(ColourAt(kAbove), kBackground) << "destroyed";
}

TEST_F(MergedGroupGlTest, TheParentCarriesTheMergedPieces) {
    ASSERT_EQ(ColourAt(kLeft), kRed);
    // Only the parent moves: the right piece goes from (1, 0, 0) to (1, 1.5, 0), which is kAbove,
    // while its own local position stays the same.
    layer->transform().SetLocalPosition({0, 1.5f, 0});
    EXPECT_EQ(ColourAt(kAbove), kGreen);
    EXPECT_EQ(ColourAt(kRight), kBackground);
    layer->transform().SetLocalScale(vec3(0.0f));
    EXPECT_EQ(ColourAt(kAbove), kBackground) << "a parked parent hides its pieces";
}

TEST_F(MergedGroupGlTest, AChangedMeshIsMergedAgain) {
    ASSERT_EQ(ColourAt(kRight), kGreen);
    for (vec3& position : tile->positions) position *= 0.1f;
    // The positions were edited in place and the mesh pointer is unchanged, so the raised version
    // is what tells the renderer of the change.
    ++tile->version;
    // The tile reached 0.4 from its centre and now reaches 0.04, so a point 0.3 off is bare while
    // the centre is still covered.
    EXPECT_EQ(ColourAt(kRight + vec3(0.3f, 0.3f, 0)), kBackground);
    EXPECT_EQ(ColourAt(kRight), kGreen);
}

}  // namespace
}  // namespace engine
