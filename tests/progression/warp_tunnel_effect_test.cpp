// The warp tunnel's fades: its glows take the tunnel colour over their own and the haze its
// strength along the curves, in and back out, while the tunnel keeps turning about its x axis.
#include <gtest/gtest.h>

#include "engine/render/billboard.h"
#include "engine/scene/world.h"
#include "progression/warp_tunnel_effect.h"
#include "tests/support/frames.h"

namespace {

using test_support::StepSeconds;

class WarpTunnelTest : public ::testing::Test {
protected:
    WarpTunnelTest() {
        engine::GameObject& tunnel = world.CreateObject("Tunnel");
        glow = AddGlow(tunnel, "Glow", engine::vec4(0.5f, 0.4f, 1.0f, 0.5f));
        haze = AddGlow(tunnel, "Distortion", engine::vec4(1.0f, 1.0f, 1.0f, 0.25f));
        effect = tunnel.AddComponent<WarpTunnelEffect>();
        effect->distortion = &haze->gameObject();
        effect->colorCurve = engine::Ease::Linear;
        effect->refractionFactorCurve = engine::Ease::Linear;
    }
    engine::Billboard* AddGlow(engine::GameObject& parent, const char* name, engine::vec4 color) {
        auto* billboard = world.CreateObject(name, &parent.transform()).AddComponent<engine::Billboard>();
        billboard->color = color;
        return billboard;
    }

    engine::World world;
    engine::Billboard* glow = nullptr;
    engine::Billboard* haze = nullptr;
    WarpTunnelEffect* effect = nullptr;
};

TEST_F(WarpTunnelTest, TheTunnelFadesInToItsColourAndHazeAndBackOut) {
    effect->StartWarpTunnel(1.0f);
    EXPECT_EQ(effect->tunnelColor(), effect->startColor);
    EXPECT_EQ(glow->color, engine::vec4(0.0f, 0.0f, 0.0f, 0.5f)) << "black over its own colour";
    EXPECT_FLOAT_EQ(haze->color.a, 0.0f);
    // Each frame eases from where the colour is, so it is most of the way there early on.
    StepSeconds(world, 0.1);
    EXPECT_GT(effect->tunnelColor().r, 0.05f);
    EXPECT_LT(effect->tunnelColor().r, 0.6f);
    StepSeconds(world, 0.4);
    EXPECT_NEAR(effect->refractionFactor(), 0.025f, 0.003f) << "the haze follows its curve itself";
    StepSeconds(world, 0.6);
    EXPECT_NEAR(effect->tunnelColor().r, 1.0f, 1e-3f);
    EXPECT_NEAR(glow->color.b, 1.0f, 1e-3f);
    EXPECT_NEAR(effect->refractionFactor(), 0.05f, 0.002f);
    EXPECT_NEAR(haze->color.a, 0.25f, 0.01f) << "the haze at its own strength in the tunnel";

    effect->EndWarpTunnel(1.0f);
    StepSeconds(world, 1.1);
    EXPECT_NEAR(effect->tunnelColor().r, 0.0f, 1e-3f);
    EXPECT_NEAR(effect->refractionFactor(), 0.0f, 0.002f);
}

TEST_F(WarpTunnelTest, TheTunnelTurnsAboutItsOwnXAxis) {
    const engine::vec3 axis = effect->transform().rotation() * engine::vec3(1.0f, 0.0f, 0.0f);
    StepSeconds(world, 1.0);
    const engine::quat turned = effect->transform().rotation();
    EXPECT_GT(glm::degrees(glm::angle(turned)), 10.0f);
    EXPECT_NEAR(glm::length(turned * engine::vec3(1.0f, 0.0f, 0.0f) - axis), 0.0f, 1e-4f);
}

}  // namespace
