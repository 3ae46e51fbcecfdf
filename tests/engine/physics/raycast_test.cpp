/*
 * Checks ray casts and sphere sweeps against sphere and box colliders placed in a small scene. The
 * shared ray starts at z = -10 and points along +z, so the expected distance is the z of the
 * surface it meets plus 10. The fixture gives each test a new world, and its two helpers return
 * the collider so that a test can go on to move, scale or disable it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class RaycastTest : public ::testing::Test {
protected:
    SphereCollider& Sphere(const char* name, vec3 position, float radius, int layer = 0) {
        GameObject& object = world.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto* sphere = object.AddComponent<SphereCollider>();
        sphere->radius = radius;
        return *sphere;
    }
    // The size is the full edge length: vec3(2.0f) reaches 1 unit from the centre along each axis.
    BoxCollider& Box(const char* name, vec3 position, vec3 size, int layer = 0) {
        GameObject& object = world.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto* box = object.AddComponent<BoxCollider>();
        box->size = size;
        return *box;
    }
    World world;
    const Ray forward{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(RaycastTest, NearestColliderAlongTheRayWins) {
    Sphere("Far", {0, 0, 5}, 1.0f);
    Box("Near", {0, 0, 0}, vec3(2.0f));
    // The box was created second but its face at z = -1 is 9 away, while the sphere's surface at z
    // = 4 is 14 away.
    const auto hit = Physics::Raycast(world, forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "Near");
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
    EXPECT_NEAR(hit->point.z, -1.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll(world, forward).size(), 2u);
}

TEST_F(RaycastTest, LayerMaskDistanceAndStateFilterHits) {
    Sphere("Planet", {0, 0, 0}, 1.0f, 9);
    Sphere("Effect", {0, 0, 4}, 1.0f, LayerMask::kTransparentFX);
    const std::uint32_t fx = LayerMask::GetMask({"TransparentFX"});
    // The planet is nearer, 9 away, so a cast that ignored the mask would return it instead.
    const auto fxHit = Physics::Raycast(world, forward, 100.0f, fx);
    ASSERT_TRUE(fxHit);
    EXPECT_EQ(fxHit->gameObject->name(), "Effect");
    // The effect's surface is at z = 4 - 1 = 3, which is 13 away. The reach of 12.9 below stops
    // just before it.
    EXPECT_NEAR(fxHit->distance, 13.0f, 1e-4f);
    // Out of reach, wrong layer, disabled, inactive or a trigger: nothing.
    EXPECT_FALSE(Physics::Raycast(world, forward, 12.9f, fx));
    EXPECT_FALSE(Physics::Raycast(world, forward, 100.0f, LayerMask::Bit(3)));
    auto* effect = world.Find("Effect")->GetComponent<SphereCollider>();
    effect->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(world, forward, 100.0f, fx));
    effect->SetEnabled(true);
    effect->isTrigger = true;
    EXPECT_FALSE(Physics::Raycast(world, forward, 100.0f, fx));
    // The effect is still a trigger, so with the planet inactive even the default mask has nothing
    // to hit.
    world.Find("Planet")->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(world, forward));
}

TEST_F(RaycastTest, IgnoreRaycastLayerIsSkippedByDefault) {
    Sphere("Ignored", {0, 0, 0}, 1.0f, LayerMask::kIgnoreRaycast);
    EXPECT_FALSE(Physics::Raycast(world, forward));
    // The layer is left out only by the default mask; a mask that names it does find the sphere.
    EXPECT_TRUE(Physics::Raycast(world, forward, Physics::kInfinity, LayerMask::kEverything));
}

TEST_F(RaycastTest, SphereFollowsItsObjectsScaleAndCentre) {
    SphereCollider& sphere = Sphere("Body", {0, 0, 0}, 0.5f);
    sphere.transform().SetLocalScale({1.0f, 4.0f, 1.0f});  // largest axis sets the radius: 2
    sphere.center = {0.0f, 0.25f, 0.0f};                    // local: one world unit up
    // The scale also applies to the centre: 0.25 * 4 puts it at y = 1, level with this ray. With a
    // radius of 2 the surface is at z = -2, 8 away.
    const auto hit = Physics::Raycast(world, Ray({0, 1, -10}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.0f, 1e-4f);
    // The sphere's top is at y = 1 + 2 = 3, so a ray at 3.1 passes over it.
    EXPECT_FALSE(Physics::Raycast(world, Ray({0, 3.1f, -10}, {0, 0, 1})));
}

TEST_F(RaycastTest, TurnedAndScaledBoxIsHitOnItsOwnFaces) {
    BoxCollider& box = Box("Box", {0, 0, 0}, vec3(1.0f));
    box.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    box.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    const auto hit = Physics::Raycast(world, forward);
    ASSERT_TRUE(hit);
    // A cube of side 2 turned 45 degrees shows its edge, sqrt(2) from the centre.
    EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(2.0f), 1e-3f);
    // A ray just past the edge misses.
    EXPECT_FALSE(Physics::Raycast(world, Ray({1.45f, 0, -10}, {0, 0, 1})));
}

TEST_F(RaycastTest, RayStartingInsideHitsAtOnceAndRaysPointingAwayMiss) {
    Sphere("Around", {0, 0, 0}, 3.0f);
    // The origin is 1 from the centre of a sphere of radius 3. The distance is 0, not the way to
    // the far side.
    const auto inside = Physics::Raycast(world, Ray({0, 0, 1}, {1, 0, 0}));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0.0f);
    EXPECT_FALSE(Physics::Raycast(world, Ray({0, 0, -10}, {0, 0, -1})));
}

// A ray with no direction and a negative reach both count as a miss. The sphere is straight ahead
// of the second ray, so the reach alone rules it out.
TEST_F(RaycastTest, DegenerateRaysFindNothing) {
    Sphere("Body", {0, 0, 0}, 1.0f);
    Ray still;
    still.direction = vec3(0.0f);
    EXPECT_FALSE(Physics::Raycast(world, still));
    EXPECT_FALSE(Physics::Raycast(world, forward, -1.0f));
}

TEST_F(RaycastTest, SphereCastStopsItsCentreOneRadiusShortAndSkipsWhatItStartsIn) {
    Sphere("Start", {0, 0, -10}, 2.0f);  // the sweep starts inside this one
    Sphere("Ball", {0, 0, 0}, 1.0f);
    Box("Crate", {0, 0, 10}, vec3(2.0f));
    auto hit = Physics::SphereCast(world, forward, 0.5f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "Ball");
    EXPECT_NEAR(hit->distance, 10.0f - 1.0f - 0.5f, 1e-4f);
    // A sweep that passes the ball by less than its radius still touches it; a ray does not.
    const Ray beside{{1.3f, 0, -10}, {0, 0, 1}};
    // The line passes 1.3 from the ball's centre: more than its radius of 1, but less than 1 + 0.5
    // with the sweep's radius added. The reach of 15 ends at z = 5, short of the crate.
    EXPECT_EQ(Physics::SphereCast(world, beside, 0.5f, 15.0f)->gameObject->name(), "Ball");
    for (const RaycastHit& rayHit : Physics::RaycastAll(world, beside, 15.0f)) {
        EXPECT_NE(rayHit.gameObject->name(), "Ball");
    }
    // The crate's face is at z = 9, 4 away from this start, less the sweep's radius of 0.5.
    EXPECT_NEAR(Physics::SphereCast(world, Ray{{0, 0, 5}, {0, 0, 1}}, 0.5f)->distance, 3.5f, 1e-4f);
}

// Colliders at one distance come in the order of the walk of the scene (parents before
// children, siblings in order, an object's components in order), not in creation order.
TEST_F(RaycastTest, HitsAtOneDistanceKeepTheOrderOfTheSceneWalk) {
    SphereCollider& parent = Sphere("Parent", {0, 0, 0}, 1.0f);
    SphereCollider& late = Sphere("Late", {0, 0, 0}, 1.0f);
    SphereCollider& child = Sphere("Child", {0, 0, 0}, 1.0f);
    child.transform().SetParent(&parent.transform());
    SphereCollider& second = Sphere("Second", {0, 0, 0}, 1.0f);
    second.transform().SetParent(&parent.transform());
    // Second joined the parent after Child; this moves it ahead, so sibling order and creation
    // order now differ.
    second.transform().SetAsFirstSibling();
    // A second collider on the same object, made after all the others so far, yet it must come
    // right after the parent's first.
    auto* own = parent.gameObject().AddComponent<SphereCollider>();
    own->radius = 1.0f;
    Sphere("Going", {0, 0, 0}, 1.0f).transform().SetParent(&late.transform());
    // No frame runs between this and the cast, so a destroyed object has to drop out of the
    // results at once.
    world.Destroy(world.Find("Late/Going"));
    std::vector<std::string> order;
    for (const RaycastHit& hit : Physics::RaycastAll(world, forward)) order.push_back(hit.gameObject->name());
    // All the surfaces are 9 away, so only the tie rule orders them. Late was created before Child
    // and Second but comes after both, as the parent's children are walked first.
    EXPECT_EQ(order, (std::vector<std::string>{"Parent", "Parent", "Second", "Child", "Late"}));
}

}  // namespace
}  // namespace engine
