// Round sprites are drawn only as far out as they still change a pixel: these draw real frames
// (under Xvfb) and compare every pixel of a glow with the fall-off it is meant to have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/platform/sdl/frame_capture.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/gl_window_test.h"

namespace engine {
namespace {

class EffectRendererGlTest : public GlWindowTest {
protected:
    void SetUp() override {
        camera = OpenCameraWindow();
        if (!camera) GTEST_SKIP() << "no display: " << backend.error();
        glow = world.CreateObject("Glow").AddComponent<Billboard>();
        glow->size = 3.0f;
    }

    // The largest difference, over the glow's square, between the red drawn and the red the
    // fall-off (1 - r)^2 of `strength` adds to black, in 8-bit steps.
    int LargestErrorOverTheSquare(float strength) const {
        const std::vector<std::uint8_t> pixels = ReadBackBuffer(kWidth, kHeight);
        const vec3 centre = camera->WorldToScreenPoint(vec3(0.0f));
        const float radius = camera->WorldToScreenPoint(vec3(glow->size * 0.5f, 0, 0)).x - centre.x;
        int largest = 0;
        for (int y = static_cast<int>(centre.y - radius) - 2; y <= static_cast<int>(centre.y + radius) + 2; ++y) {
            for (int x = static_cast<int>(centre.x - radius) - 2; x <= static_cast<int>(centre.x + radius) + 2; ++x) {
                const float r = std::hypot(static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y) / radius;
                const float fall = std::max(0.0f, 1.0f - r);
                const int expected = static_cast<int>(std::lround(255.0f * strength * fall * fall));
                const int drawn = PixelAt(pixels, x, y)[0];
                largest = std::max(largest, std::abs(drawn - expected));
            }
        }
        return largest;
    }

    Camera* camera = nullptr;
    Billboard* glow = nullptr;
};

TEST_F(EffectRendererGlTest, AGlowIsDrawnOutToWhereItFadesAwayAtEveryStrength) {
    for (const float strength : {1.0f, 0.3f, 0.02f}) {
        SCOPED_TRACE(strength);
        glow->color = vec4(1.0f, 1.0f, 1.0f, strength);
        Frames(1);
        // One step for rounding: a pixel the cut left out would be off by more.
        EXPECT_LE(LargestErrorOverTheSquare(strength), 1);
        EXPECT_EQ(backend.lastStats().triangles, 6u);  // an octagon, not a square
    }
}

TEST_F(EffectRendererGlTest, AGlowTooFaintToChangeAPixelIsNotDrawn) {
    glow->color = vec4(1.0f, 1.0f, 1.0f, 0.5f / 255.0f);
    Frames(1);
    EXPECT_EQ(backend.lastStats().triangles, 0u);
    EXPECT_EQ(backend.lastStats().drawCalls, 0);
}

// Flames round an opaque ball: those the ball hides wholly are left out, and the frame is the
// same pixel for pixel as with every flame drawn.
TEST_F(EffectRendererGlTest, FlamesTheirBodyHidesAreLeftOutAndTheFrameIsTheSame) {
    glow->color = vec4(0.0f);
    auto* ball = world.CreateObject("Ball").AddComponent<MeshRenderer>();
    ball->mesh = MakeSphere(1.0f, 32, 16);
    ball->material = Material::Make(Shading::Unlit, vec4(0.2f, 0.2f, 0.8f, 1.0f));
    auto* flames = world.CreateObject("Flames").AddComponent<ParticleSystem>();
    flames->shapeRadius = 1.05f;
    flames->startSpeed = 0.0f;
    flames->startSize = 0.2f;
    flames->startLifetime = 100.0f;
    flames->endColor = flames->startColor;  // the same flames in both frames
    flames->emissionRate = 0.0f;
    flames->SetSeed(7);
    Frames(1);
    flames->Emit(200);
    const auto frame = [&](float occluder) {
        flames->occluderRadius = occluder;
        Frames(1);
        return std::pair(ReadBackBuffer(kWidth, kHeight), backend.lastStats().triangles);
    };
    const auto [all, allTriangles] = frame(0.0f);
    const auto [culled, culledTriangles] = frame(0.9f);
    EXPECT_EQ(all, culled);
    // About half the shell is behind the ball; the ball's own triangles are in both counts.
    EXPECT_LT(culledTriangles + 6 * 60, allTriangles);
}

}  // namespace
}  // namespace engine
