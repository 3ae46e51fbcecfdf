/*
 * Checks the objects and pictures that camera code asks for by path. Registered templates are
 * instantiated in a world and inspected for the children and geometry their users rely on, while
 * planet icons are made directly from a path and need no world.
 */
#include "camera/camera_templates.h"

#include <gtest/gtest.h>

#include "camera/planet_icons.h"
#include "camera_test_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

class CameraTemplatesTest : public CameraWorldTest {
protected:
    // Registration has to come before any Instantiate call, which looks the templates up by path.
    CameraTemplatesTest() { RegisterCameraTemplates(world.resources()); }
};

// The children are found by name, so renaming one in the template breaks the code that fills it.
TEST_F(CameraTemplatesTest, TheAchievementBarHasTheChildrenTheSequenceFills) {
    engine::GameObject* bar = world.Instantiate("Views/Main/AchievementBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->Find("AchieveText")->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(bar->Find("TimeText")->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(bar->Find("Icon")->GetComponent<engine::Image>(), nullptr);
}

TEST_F(CameraTemplatesTest, TheRingIsFlatAndFacesUp) {
    engine::GameObject* ring = world.Instantiate("Prefabs/RingNova_Achieve");
    ASSERT_NE(ring, nullptr);
    const auto* renderer = ring->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    for (const engine::vec3& p : renderer->mesh->positions) EXPECT_EQ(p.y, 0.0f);
    // Front faces point up: (b - a) x (c - a) along +y.
    const auto& m = *renderer->mesh;
    // The strict comparison also rejects triangles with no area, whose cross product is zero.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const engine::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
}

TEST(PlanetIconsTest, IconsExistForTheBodiesOfEachGalaxyAndNothingElse) {
    // Galaxy 1 uses body names, galaxy 5 the form 5_Planet1 to 5_Planet9, and the others sampled
    // here plain numbers from 1.
    for (const char* path : {"Sprites/Planets1/Sun", "Sprites/Planets1/Neptune", "Sprites/Planets5/5_Planet1",
                             "Sprites/Planets5/5_Planet9", "Sprites/Planets2/1", "Sprites/Planets3/8", "Sprites/Planets6/8"}) {
        const auto icon = MakePlanetIcon(path);
        ASSERT_NE(icon, nullptr) << path;
        EXPECT_EQ(icon->name, path);
        EXPECT_NE(icon->gradientTop, icon->gradientBottom) << path;
    }
    // A path must match its own galaxy's form in full: numbers out of range, another galaxy's
    // naming, an absent galaxy or body number and trailing characters all give null.
    for (const char* path : {"Sprites/Planets1/Pluto", "Sprites/Planets1/1", "Sprites/Planets2/9", "Sprites/Planets2/0",
                             "Sprites/Planets5/Earth", "Sprites/Planets5/5_Planet10", "Sprites/Planets7/1",
                             "Sprites/Planets2/2_Planet1", "Sprites/Planets/1", "Sprites/Planets2/", "Sprites/Planets2/1x"}) {
        EXPECT_EQ(MakePlanetIcon(path), nullptr) << path;
    }
    EXPECT_NE(MakePlanetIcon("Sprites/Planets1/Earth")->gradientTop, MakePlanetIcon("Sprites/Planets1/Mars")->gradientTop);
}

}  // namespace
