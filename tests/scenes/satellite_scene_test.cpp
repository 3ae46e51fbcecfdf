// The satellites in the game scene: placed from the store when the scene loads, bought ones
// whole and available ones as a faint root, each circling its own planet, faster in the
// telescope's faster steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bodies/satellite_data.h"
#include "bodies/satellite_rotate.h"
#include "camera/main_camera_script.h"
#include "core/constants.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "game/main_canvas_controller.h"
#include "game/main_game_controller.h"
#include "scenes/game_registry.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"

namespace {

using engine::Transform;

// Galaxy 1 with the Sun and three planets: the Probe (Venus) is bought, the Relay (Earth)
// available, the others locked.
constexpr const char* kFourBodies =
    R"({"level":1,"ex":0,"atomNum":0,"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":10,"isMaxGrade":false},{"index":1,"Name":"Mercury","grade":10,"isMaxGrade":false},{"index":2,"Name":"Venus","grade":10,"isMaxGrade":false},{"index":3,"Name":"Earth","grade":10,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})";

class SatelliteSceneTest : public ::testing::Test {
protected:
    SatelliteSceneTest() {
        RegisterGame(world);
        engine::PlayerPrefs::SetInt(Constants::PREF_IS_FIRST_PLAY, 1);
        engine::PlayerPrefs::SetString("ALL_GAME_DATA", kFourBodies);
        auto list = SatelliteData::GetSateData(1, world.resources());
        list[0].unlock = list[0].isGet = true;
        list[0].level = 1;
        list[1].unlock = true;
        SatelliteData::SaveSateData(1, list, world.resources());
    }

    void Boot() {
        world.scenes().LoadSceneImmediately("MyGame");
        controller = world.Find("MainContainer")->GetComponent<MainGameController>();
        Seconds(0.2);
    }
    void Seconds(double seconds) { test_support::StepSeconds(world, seconds); }
    Transform* Slot(int planet, int id) {
        return world.Find("MainContainer/Planets")->transform().GetChild(planet)->Find("Satellite_" + std::to_string(id));
    }
    static int ShownParts(const Transform& slot) {
        const Transform* satellite = slot.GetChild(0);
        int shown = 0;
        for (const Transform* part : satellite ? satellite->children() : std::vector<Transform*>{}) {
            shown += part->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }
    // Degrees the slot has turned since it was at `from`.
    static float TurnedSince(const Transform& slot, engine::quat from) {
        const float cosHalf = std::min(1.0f, std::abs(glm::dot(slot.localRotation(), from)));
        return glm::degrees(2.0f * std::acos(cosHalf));
    }

    FreshStore store;
    engine::World world;
    MainGameController* controller = nullptr;
};

TEST_F(SatelliteSceneTest, TheStoreSaysWhichSatellitesCircleWhichPlanetsAndHowMuchOfThemShows) {
    Boot();
    Transform* probe = Slot(2, 0);
    Transform* relay = Slot(3, 1);
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(relay, nullptr);
    EXPECT_TRUE(probe->gameObject().activeInHierarchy());
    EXPECT_EQ(probe->GetChild(0)->gameObject().name(), "Satellite_Probe");
    EXPECT_EQ(ShownParts(*probe), static_cast<int>(probe->GetChild(0)->childCount()));
    EXPECT_TRUE(relay->gameObject().activeInHierarchy());
    EXPECT_EQ(ShownParts(*relay), 0);
    EXPECT_FALSE(Slot(5, 2)->gameObject().activeSelf());
    EXPECT_FALSE(Slot(8, 3)->gameObject().activeSelf());
    EXPECT_EQ(controller->satelliteParents.size(), 4u);

    // Buying the Relay shows its parts at once, in the object already placed.
    SateData bought = SatelliteData::GetSateData(1, world.resources())[1];
    bought.level = 1;
    controller->UpgradeSatellite(bought);
    EXPECT_EQ(relay->childCount(), 1);
    EXPECT_EQ(ShownParts(*relay), static_cast<int>(relay->GetChild(0)->childCount()));
}

TEST_F(SatelliteSceneTest, ASatelliteCirclesItsPlanetAtItsDistanceFasterInTheTelescope) {
    Boot();
    Transform* probe = Slot(2, 0);
    const auto* spin = probe->gameObject().GetComponent<SatelliteRotate>();
    ASSERT_TRUE(spin->enabled());
    const float distance = glm::length(spin->childLocalPos);
    EXPECT_NEAR(glm::length(probe->GetChild(0)->position() - probe->position()), distance, 1e-3f);
    const engine::vec3 planet = world.Find("MainContainer/Planets")->transform().GetChild(2)->GetChild(0)->position();
    EXPECT_NEAR(glm::length(probe->position() - planet), 0.0f, 1e-3f);

    engine::quat from = probe->localRotation();
    Seconds(2.0);
    EXPECT_NEAR(TurnedSince(*probe, from), 10.0f, 1.0f);  // 5 degrees a second
    auto* camera = world.FindObjectOfType<MainCameraScript>();
    ASSERT_NE(camera, nullptr);
    camera->SetTelescopeSpeed(3);
    from = probe->localRotation();
    Seconds(2.0);
    EXPECT_NEAR(TurnedSince(*probe, from), 30.0f, 1.5f);
    camera->RestoreTelescopeSpeed();
}

TEST_F(SatelliteSceneTest, NothingIsPlacedWhereTheStoreHasNoAvailableSatellite) {
    SatelliteData::ClearSateData(1, world.resources());
    Boot();
    for (const auto& slot : controller->satelliteParents) EXPECT_FALSE(slot->gameObject().activeSelf());
}

// Opening the screen once Mars is unlocked makes Earth's Relay available: stored at once, not
// only when the screen closes, and put around Earth with its parts hidden while the screen is
// still open.
TEST_F(SatelliteSceneTest, TheScreenStoresANewlyAvailableSatelliteAndPlacesItAtOnce) {
    engine::PlayerPrefs::SetString("ALL_GAME_DATA", std::string(kFourBodies).replace(
        std::string(kFourBodies).find("]"), 1, R"(,{"index":4,"Name":"Mars","grade":10,"isMaxGrade":false}])"));
    SatelliteData::ClearSateData(1, world.resources());
    Boot();
    ASSERT_FALSE(Slot(3, 1)->gameObject().activeSelf());
    world.Find("Canvas")->GetComponent<MainCanvasController>()->ClickSatelliteBtn();
    Seconds(0.5);
    ASSERT_NE(world.Find("Canvas/UpSatelliteView"), nullptr);
    EXPECT_TRUE(SatelliteData::GetSateData(1, world.resources())[1].unlock);
    EXPECT_TRUE(Slot(3, 1)->gameObject().activeSelf());
    EXPECT_EQ(ShownParts(*Slot(3, 1)), 0);
}

}  // namespace
