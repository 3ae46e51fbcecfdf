/*
 * Checks how the galaxy overview turns stored progress into percentages and decides which galaxies
 * get a label. The percentages are computed from a record alone. The label tests store a record
 * first, then open the script on a scene of three galaxies and step frames, since labels follow
 * the camera from frame to frame.
 */
#include "camera/galaxy_overlook_cam_script.h"

#include <gtest/gtest.h>

#include "camera/camera_templates.h"
#include "core/all_planet_data.h"
#include "core/game_data.h"
#include "engine/render/camera.h"
#include "tests/camera/camera_test_world.h"

namespace {

// Builds a progress record from pairs of galaxy number and unlocked body count. The flag goes on
// the last body alone; an empty list is skipped because it has no last element.
AllPlanetData WithLists(std::initializer_list<std::pair<int, size_t>> lists, bool lastAtTop = false) {
    AllPlanetData record;
    for (auto [galaxy, size] : lists) {
        std::vector<PlanetData> list(size);
        if (!list.empty()) list.back().isMaxGrade = lastAtTop;
        *record.PlanetList(galaxy) = list;
    }
    return record;
}

TEST(GalaxyOverviewPercentages, ShareOfOneMoreThanTheGalaxyHoldsOrFullAtTheTopGrade) {
    struct Case {
        int galaxy;
        size_t unlocked;
        bool lastAtTop;
        int percent;
    };
    // The share is the unlocked count over the galaxy's body count plus one, cut to a whole
    // number: 9 of 10 is 90, 8 of 9 is 88, 7 of 9 is 77. Unlocking every body therefore stays
    // below 100 until the last one is at the top grade.
    for (const Case& c : {Case{1, 9, false, 90}, Case{1, 9, true, 100}, Case{2, 8, false, 88}, Case{3, 7, false, 77},
                          Case{4, 8, true, 100}, Case{5, 5, false, 50},
                          // Galaxy 6 holds eight bodies: eight at the top grade are all of it.
                          Case{6, 8, true, 100}, Case{6, 8, false, 88}}) {
        const auto percent = GalaxyOverlookCamScript::Percentages(WithLists({{c.galaxy, c.unlocked}}, c.lastAtTop));
        // Galaxies count from 1 and the results from 0.
        EXPECT_EQ(percent[static_cast<size_t>(c.galaxy - 1)], c.percent) << "galaxy " << c.galaxy << " with " << c.unlocked;
    }
    EXPECT_EQ(GalaxyOverlookCamScript::Percentages(AllPlanetData{})[1], 0);
}

class GalaxyOverlookTest : public CameraWorldTest {
protected:
    GalaxyOverlookTest() {
        RegisterCameraTemplates(world.resources());
        labels = &UiFactory::CreateStretched(UiFactory::CreateCanvas(world), "Indicators");
        galaxies = &world.CreateObject("Galaxies");
        // The galaxies stand side by side at x = -1.5, 0 and 1.5, ten units along z, all in view
        // of a camera at the origin.
        for (int g = 0; g < 3; ++g) {
            world.CreateObject("Galaxy_" + std::to_string(g + 1), &galaxies->transform())
                .transform()
                .SetPosition({static_cast<float>(g - 1) * 1.5f, 0.0f, 10.0f});
        }
    }
    // Separate from the constructor so that a test can save its progress record before the script
    // starts.
    void Open() {
        // The references are filled in inside the build scope, before the script wakes and uses
        // them.
        script = &BuildComponent<GalaxyOverlookCamScript>("Overview", [&](GalaxyOverlookCamScript& s) {
            s.camera = s.gameObject().AddComponent<engine::Camera>();
            s.planetsParent = &galaxies->transform();
            s.indicatorParent = labels;
            s.indicatorTemplate = std::string(OverlookIndicatorPath);
        });
        Frames(1);
    }
    bool Shown(size_t index) const { return script->indicatorList.at(index)->activeSelf(); }

    engine::GameObject* labels = nullptr;
    engine::GameObject* galaxies = nullptr;
    GalaxyOverlookCamScript* script = nullptr;
};

TEST_F(GalaxyOverlookTest, OnlyTheFirstGalaxyAndNearlyBuiltOnesAreLabelled) {
    // These lists give 90, 88 and 77 percent, so the label limit lies between the last two.
    GameData::SaveDataWhenLeave(WithLists({{1, 9}, {2, 8}, {3, 7}}));
    Open();
    ASSERT_EQ(script->indicatorList.size(), 3u);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));   // 88 %
    EXPECT_FALSE(Shown(2));  // 77 %
    // Looking away and back applies the same rule again.
    script->camera->transform().SetPosition({1000.0f, 0.0f, 0.0f});
    // The label is hidden only once a frame has run with the camera's new position.
    Frames(1);
    EXPECT_FALSE(Shown(0));
    script->camera->transform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
}

// The first galaxy is labelled even with no progress at all, so a new player has one label to go
// by.
TEST_F(GalaxyOverlookTest, WithoutAProgressRecordOnlyTheFirstGalaxyIsLabelled) {
    Open();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
}

}  // namespace
