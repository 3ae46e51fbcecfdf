// Whatever on the building or culling layers stands between the camera and the object it keeps
// in sight is drawn transparent, one object at a time, and gets its own material back after.
#include "camera/camera_transparent.h"

#include <gtest/gtest.h>

#include "camera_test_world.h"
#include "engine/physics/box_collider.h"
#include "engine/query/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace {

class CameraTransparentTest : public CameraWorldTest {
protected:
    CameraTransparentTest() {
        player = &world.CreateObject("Player");
        fade = &BuildComponent<CameraTransparent>("Camera", [&](CameraTransparent& c) {
            c.mainPlayer = player;
            c.transparentMat = see;
        });
        fade->transform().SetPosition({0.0f, 0.0f, -20.0f});
    }
    // A wall across the line at depth z, on `layer`, drawn with a material of its own.
    engine::GameObject& Wall(const char* name, float z, int layer) {
        engine::GameObject& wall = world.CreateObject(name);
        wall.transform().SetPosition({0.0f, 0.0f, z});
        wall.SetLayer(layer);
        wall.AddComponent<engine::BoxCollider>()->size = {4.0f, 4.0f, 0.5f};
        wall.AddComponent<engine::MeshRenderer>()->material = engine::Material::Make(engine::Shading::Lit, engine::vec4(1.0f));
        return wall;
    }
    static const std::shared_ptr<engine::Material>& Drawn(engine::GameObject& object) {
        return object.GetComponent<engine::MeshRenderer>()->material;
    }
    std::shared_ptr<engine::Material> see = engine::Material::Make(engine::Shading::Unlit, engine::vec4(1.0f, 1.0f, 1.0f, 0.3f));
    engine::GameObject* player = nullptr;
    CameraTransparent* fade = nullptr;
};

TEST_F(CameraTransparentTest, TheWallInTheWayFadesUntilItMovesAndOnlyOneFadesAtATime) {
    engine::GameObject& near = Wall("Near", -5.0f, CameraTransparent::BuildingLayer);
    const auto own = Drawn(near);
    Frames(1);
    EXPECT_EQ(Drawn(near), see);
    EXPECT_EQ(fade->last_obj.get(), &near);
    Frames(3);
    EXPECT_EQ(Drawn(near), see) << "the same wall stays faded";

    // A wall on the culling layer that comes nearer the player takes the fade over.
    engine::GameObject& nearer = Wall("Nearer", -2.0f, CameraTransparent::CullingLayer);
    const auto nearerOwn = Drawn(nearer);
    Frames(1);
    EXPECT_EQ(Drawn(nearer), see);
    EXPECT_EQ(Drawn(near), own);

    nearer.transform().SetPosition({50.0f, 0.0f, -2.0f});
    near.transform().SetPosition({50.0f, 0.0f, -5.0f});
    Frames(1);
    EXPECT_EQ(Drawn(nearer), nearerOwn);
    EXPECT_EQ(Drawn(near), own);
    EXPECT_FALSE(fade->last_obj);
}

TEST_F(CameraTransparentTest, WallsOnOtherLayersAreLeftAlone) {
    engine::GameObject& wall = Wall("Wall", -5.0f, engine::LayerMask::kDefault);
    const auto own = Drawn(wall);
    Frames(2);
    EXPECT_EQ(Drawn(wall), own);
    EXPECT_FALSE(fade->last_obj);
}

}  // namespace
