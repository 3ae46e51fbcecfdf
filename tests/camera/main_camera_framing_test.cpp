/*
 * Checks with the real projection that the camera distances suit the size of each body in galaxies
 * 1 to 6. WidthShare measures how wide a radius appears from a distance, and OuterRadius gives the
 * farthest reach of a body including its rings. The tests compare the two against limits at the
 * default, nearest and farthest distances, and against the achievement ring.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/body_look.h"
#include "camera/main_camera_rig.h"
#include "camera_test_world.h"
#include "core/game_data.h"
#include "camera/camera_templates.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/galaxy_system.h"

namespace {

// How much of the view's width a sphere of `radius` at the view's centre spans from `distance`.
float WidthShare(engine::Camera& camera, float radius, float distance) {
    // The camera sits on the negative z axis facing +z, which puts the origin at the view's
    // centre. Each call sets the full pose again, so calls don't depend on each other.
    camera.transform().SetPosition({0.0f, 0.0f, -distance});
    camera.transform().SetRotation(engine::kIdentity);
    const engine::vec3 edge = camera.WorldToViewportPoint({radius, 0.0f, 0.0f});
    // Viewport x runs from 0 to 1 with the centre at 0.5, so the distance to one edge is doubled:
    // an edge at 0.75 means half the width.
    return (edge.x - 0.5f) * 2.0f;
}

// The reach of a body: its outer shell, or its rings where it has them.
float OuterRadius(int galaxy, int index) {
    // The size is cast to int before the subtraction, so an empty list gives -1, which max lifts
    // to 1, instead of wrapping round.
    const int layers = std::max(1, static_cast<int>(GameData::PiecesOf(galaxy, index).size()) - 1);
    const assets::BodyLook look = assets::LookOf({galaxy, index, 0, assets::PartCountOf(galaxy, index)}, layers);
    float outer = look.radius;
    for (const assets::LayerStyle& layer : look.layers) outer = std::max(outer, layer.outerRadius);
    return outer;
}

class MainCameraFramingTest : public CameraWorldTest {};

TEST_F(MainCameraFramingTest, EveryBodyFramesInAPortraitWindow) {
    engine::GameObject& object = BuildMainCamera(world);
    auto& camera = *object.GetComponent<engine::Camera>();
    for (int galaxy = 1; galaxy <= 6; ++galaxy) {
        for (int index = 0; index < GameData::BodyCountOf(galaxy); ++index) {
            const assets::BodyPart body{galaxy, index, 0, assets::PartCountOf(galaxy, index)};
            const float radius = assets::BodyRadius(body);
            SCOPED_TRACE(testing::Message() << "galaxy " << galaxy << " body " << index << " radius " << radius);
            // Lower limits use the bare radius, so rings can't hide a body that is too small;
            // upper limits use the outer reach, so rings can't be cut off.
            EXPECT_GE(WidthShare(camera, radius, MainCameraFraming::distance), 1.0f / 6.0f);
            EXPECT_LE(WidthShare(camera, OuterRadius(galaxy, index), MainCameraFraming::distance), 0.95f);
            // Pinched in, a small planet fills half the width; pinched out, a star system leaves room.
            EXPECT_GE(WidthShare(camera, radius, MainCameraFraming::minDistance), 0.5f);
            EXPECT_LE(WidthShare(camera, OuterRadius(galaxy, index), MainCameraFraming::maxDistance), 0.5f);
        }
    }
}

TEST_F(MainCameraFramingTest, TheGrownAchievementRingClearsEveryBodyAndStaysInView) {
    RegisterCameraTemplates(world.resources());
    engine::GameObject* ring = world.Instantiate("Prefabs/RingNova_Achieve");
    ASSERT_NE(ring, nullptr);
    const auto& mesh = *ring->GetComponent<engine::MeshRenderer>()->mesh;
    // Starts from the bounding radius and shrinks to the vertex nearest the ring's centre, which
    // gives the size of the hole.
    float inner = mesh.BoundingRadius();
    for (const engine::vec3& p : mesh.positions) inner = std::min(inner, glm::length(p));
    // The scale the ring reaches at the end of its growth, as the finish view tests measure it on
    // the live object.
    constexpr float kGrown = 10.0f;
    for (int galaxy = 1; galaxy <= 6; ++galaxy) {
        for (int index = 0; index < GameData::BodyCountOf(galaxy); ++index) {
            EXPECT_GT(inner * kGrown, OuterRadius(galaxy, index)) << galaxy << " " << index;
        }
    }
    auto& camera = *BuildMainCamera(world).GetComponent<engine::Camera>();
    EXPECT_LE(WidthShare(camera, mesh.BoundingRadius() * kGrown, MainCameraFraming::distance), 1.0f);
}

}  // namespace
