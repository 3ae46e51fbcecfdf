// A wide mesh drawn on its own leaves out its parts that are out of view: these draw real
// frames (under Xvfb) and check what reaches the screen and what the frame counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/platform/sdl/frame_capture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/gl_window_test.h"

namespace engine {
namespace {

// Squares facing the camera, `perPart` of them about each centre, each centre's a part; padded
// past the size the renderer merges, so the mesh is drawn on its own as a belt is.
std::shared_ptr<Mesh> Squares(std::initializer_list<vec3> centres, int perPart = 1) {
    auto mesh = std::make_shared<Mesh>();
    for (const vec3 centre : centres) {
        const auto first = static_cast<std::uint32_t>(mesh->indices.size());
        for (int square = 0; square < perPart; ++square) {
            const auto base = static_cast<std::uint32_t>(mesh->positions.size());
            for (const vec3 corner : {vec3(-0.5f, -0.5f, 0), vec3(0.5f, -0.5f, 0), vec3(0.5f, 0.5f, 0), vec3(-0.5f, 0.5f, 0)}) {
                mesh->positions.push_back(centre + corner);
                mesh->colors.push_back(vec4(1, 0, 0, 1));
            }
            for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
        }
        mesh->parts.push_back({first, static_cast<std::uint32_t>(mesh->indices.size()) - first, centre, 0.75f});
    }
    mesh->positions.resize(std::max<size_t>(mesh->positions.size(), 400), *centres.begin());
    mesh->colors.resize(mesh->positions.size(), vec4(1, 0, 0, 1));
    return mesh;
}

class SceneRendererGlTest : public GlWindowTest {
protected:
    void SetUp() override {
        camera = OpenCameraWindow();
        if (!camera) GTEST_SKIP() << "no display: " << backend.error();
    }

    MeshRenderer& Show(std::shared_ptr<Mesh> mesh) {
        auto* renderer = world.CreateObject("Belt").AddComponent<MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->material = Material::Make(Shading::Unlit, vec4(1.0f));
        renderer->material->doubleSided = true;
        return *renderer;
    }

    bool RedAt(vec3 point) const {
        const std::vector<std::uint8_t> pixels = ReadBackBuffer(kWidth, kHeight);
        const vec3 screen = camera->WorldToScreenPoint(point);
        return PixelAt(pixels, static_cast<int>(screen.x), static_cast<int>(screen.y))[0] > 127;
    }

    Camera* camera = nullptr;
};

TEST_F(SceneRendererGlTest, APartOutOfViewIsLeftOutAndTheOneInViewDrawn) {
    Show(Squares({{-1, 0, 0}, {60, 0, 0}}));
    Frames(1);
    EXPECT_TRUE(RedAt({-1, 0, 0}));
    EXPECT_EQ(backend.lastStats().triangles, 2u);
    EXPECT_EQ(backend.lastStats().drawCalls, 1);
}

TEST_F(SceneRendererGlTest, PartsInViewAreDrawnTogetherAndNoneInViewDrawsNothing) {
    MeshRenderer& belt = Show(Squares({{-1, 0, 0}, {1, 0, 0}}));
    Frames(1);
    EXPECT_TRUE(RedAt({-1, 0, 0}));
    EXPECT_TRUE(RedAt({1, 0, 0}));
    EXPECT_EQ(backend.lastStats().triangles, 4u);
    EXPECT_EQ(backend.lastStats().drawCalls, 1);
    // Turned away from both squares: the mesh's own sphere is still in view, its parts are not.
    belt.mesh = Squares({{-60, 0, 0}, {60, 0, 0}});
    belt.mesh->positions.front() = vec3(0.0f);
    Frames(1);
    EXPECT_EQ(backend.lastStats().triangles, 0u);
    EXPECT_EQ(backend.lastStats().drawCalls, 0);
}

// A long draw goes to the driver in pieces, so a software rasteriser starts on it early.
TEST_F(SceneRendererGlTest, ManyPartsInViewAreDrawnInPiecesAndNoneIsLost) {
    Show(Squares({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 750));
    Frames(1);
    EXPECT_TRUE(RedAt({1, 0, 0}));
    EXPECT_EQ(backend.lastStats().triangles, 4500u);
    EXPECT_EQ(backend.lastStats().drawCalls, 2);
}

TEST_F(SceneRendererGlTest, PartsPastTheIndicesAreIgnoredAndTheMeshDrawnWhole) {
    auto mesh = Squares({{-1, 0, 0}, {60, 0, 0}});
    mesh->parts.back().indexCount = 600;
    Show(mesh);
    Frames(1);
    EXPECT_TRUE(RedAt({-1, 0, 0}));
    EXPECT_EQ(backend.lastStats().triangles, 4u);
}

}  // namespace
}  // namespace engine
