// The generated satellites: small, each its own, the same on every run, and the icon drawn
// from the same parts as the model.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/satellite_model.h"
#include "engine/core/log.h"
#include "engine/render/billboard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace assets {
namespace {

const std::vector<std::string> kNames{"Satellite_Probe", "Satellite_Relay", "Satellite_Observatory", "Satellite_Beacon"};

// A summary of a model's geometry and colours that differs whenever the model does.
std::string Fingerprint(const engine::Mesh& mesh) {
    // Every fifth vertex is enough to tell models apart and keeps the text short. Colours are read
    // at the position's index, so the mesh needs one colour for each position. The weights 1, 2
    // and 4 make channels count differently: pure red adds 1 and pure blue adds 4, where a plain
    // sum would give 1 for both.
    std::string text;
    for (size_t v = 0; v < mesh.positions.size(); v += 5) {
        text += fmt::format("{:.3f},{:.3f},{:.3f},{:.2f};", mesh.positions[v].x, mesh.positions[v].y, mesh.positions[v].z,
                            mesh.colors[v].r + mesh.colors[v].g * 2.0f + mesh.colors[v].b * 4.0f);
    }
    return text;
}

TEST(SatelliteModels, EverySatelliteOfEveryGalaxyIsSmallAndItsOwn) {
    engine::World world;
    RegisterSatelliteModels(world.resources());
    // Shared by all the galaxies, so a model must differ from all 24, not just from the other
    // three of its own galaxy.
    std::set<std::string> seen;
    for (int galaxy = 1; galaxy <= 6; ++galaxy) {
        for (const std::string& name : kNames) {
            const std::string path = fmt::format("Prefabs/Satellite/{}/{}", galaxy, name);
            SCOPED_TRACE(path);
            engine::GameObject* satellite = world.Instantiate(path);
            ASSERT_NE(satellite, nullptr);
            EXPECT_EQ(satellite->name(), name);
            // The root's faint halo is all an available satellite shows; the parts are its children.
            ASSERT_NE(satellite->GetComponent<engine::Billboard>(), nullptr);
            EXPECT_LT(satellite->GetComponent<engine::Billboard>()->color.a, 0.5f);
            ASSERT_GE(satellite->transform().childCount(), 1);
            const auto* model = satellite->transform().Find("Model")->gameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_NE(model, nullptr);
            ASSERT_FALSE(model->mesh->positions.empty());
            EXPECT_EQ(model->mesh->colors.size(), model->mesh->positions.size());
            // A model exactly one span across has a radius of 0.5 spans if it is centred. The
            // upper limit leaves a little over for corners, and the lower one refuses a model less
            // than half a span wide.
            EXPECT_LE(model->mesh->BoundingRadius(), kSatelliteSpan * 0.6f);
            EXPECT_GE(model->mesh->BoundingRadius(), kSatelliteSpan * 0.25f);
            EXPECT_TRUE(seen.insert(Fingerprint(*model->mesh)).second) << "looks like another satellite";
        }
    }
}

TEST(SatelliteModels, TheSamePathGivesTheSameModelAndIcon) {
    for (const std::string& name : kNames) {
        // Each mesh is built from scratch twice and compared without a tolerance, so a random
        // number without a fixed seed, or state kept between calls, would fail here.
        const auto first = MakeSatelliteMesh(SatelliteParts(4, name));
        const auto again = MakeSatelliteMesh(SatelliteParts(4, name));
        EXPECT_EQ(first->positions, again->positions) << name;
        EXPECT_EQ(first->colors, again->colors) << name;
        const std::string icon = fmt::format("Sprites/Satellite/4/{}", name);
        EXPECT_EQ(MakeSatelliteIcon(icon)->rgba, MakeSatelliteIcon(icon)->rgba) << name;
    }
}

// The icon is the model seen from the front: opaque where a part is, clear around it, and
// each satellite's different.
TEST(SatelliteModels, IconsShowTheirOwnSatelliteOnAClearGround) {
    // Kept as strings: g++ 12 at -O3 warns wrongly on ordering vectors of bytes.
    std::set<std::string> icons;
    for (const std::string& name : kNames) {
        const auto icon = MakeSatelliteIcon(fmt::format("Sprites/Satellite/1/{}", name));
        ASSERT_NE(icon, nullptr) << name;
        ASSERT_EQ(icon->shape, engine::SpriteShape::Pixels);
        ASSERT_EQ(icon->width, kSatelliteIconPixels);
        ASSERT_EQ(icon->rgba.size(), static_cast<size_t>(kSatelliteIconPixels * kSatelliteIconPixels * 4));
        int opaque = 0;
        for (size_t i = 3; i < icon->rgba.size(); i += 4) opaque += icon->rgba[i] == 255 ? 1 : 0;
        const int pixels = kSatelliteIconPixels * kSatelliteIconPixels;
        EXPECT_GT(opaque, pixels / 20) << name;
        EXPECT_LT(opaque, pixels * 3 / 4) << name;
        EXPECT_EQ(icon->rgba[3], 0) << name << ": the corner is clear";
        EXPECT_TRUE(icons.emplace(icon->rgba.begin(), icon->rgba.end()).second) << name;
    }
}

TEST(SatelliteModels, PathsThatNameNoSatelliteMakeNothing) {
    engine::LogCapture quiet;
    // In order: a galaxy just below and just above the range 1 to 6, an unknown name, a number
    // with a letter after it, no galaxy at all, and an empty name.
    for (const std::string path : {"Prefabs/Satellite/0/Satellite_Probe", "Prefabs/Satellite/7/Satellite_Probe",
                                   "Prefabs/Satellite/1/Satellite_Moon", "Prefabs/Satellite/1x/Satellite_Probe",
                                   "Prefabs/Satellite/Satellite_Probe", "Prefabs/Satellite/1/"}) {
        EXPECT_EQ(MakeSatelliteModel(path), nullptr) << path;
    }
    EXPECT_EQ(MakeSatelliteIcon("Sprites/Satellite/2/Satellite_Moon"), nullptr);
    // The satellite exists, but this is the model's path: the icon maker takes only paths under
    // Sprites.
    EXPECT_EQ(MakeSatelliteIcon("Prefabs/Satellite/2/Satellite_Probe"), nullptr);
    EXPECT_TRUE(SatelliteParts(9, "Satellite_Probe").empty());
}

}  // namespace
}  // namespace assets
