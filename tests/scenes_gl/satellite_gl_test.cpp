// The satellites drawn for real: a bought satellite on its orbit beside its planet, and the
// satellite screen with its icons, names and prices. The frames are saved next to the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/satellite_data.h"
#include "engine/platform/png_writer.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/main_canvas_controller.h"
#include "tests/scenes_gl/scene_gl_fixture.h"
#include "tests/support/pixel_diff.h"

namespace {

// Starts the game from hand-written save records with the first satellite already bought, then
// checks the result in the pixels. One test finds the satellite in the 3D view by projecting its
// position to the screen and comparing frames with and without it; the others open the satellite
// screen in two languages and measure its texts and icon. The save has to be in the store before
// the scene loads, so it is written through Boot's prepare callback. Boot is called from the test
// bodies here, which makes checking for a skip the caller's job.
constexpr int kEnglish = 1;
constexpr int kArabic = 9;

// The Sun, Mercury and a nearly finished Venus, whose Probe is bought; the camera looks at Venus.
constexpr const char* kVenusLast =
    R"({"level":4,"ex":0,"atomNum":1000,"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":2088,"isMaxGrade":true},{"index":1,"Name":"Mercury","grade":2172,"isMaxGrade":true},{"index":2,"Name":"Venus","grade":2600,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})";
// Venus and Earth finished and Mars unlocked, so Earth's Relay is for sale.
constexpr const char* kMarsLast =
    R"({"level":4,"ex":0,"atomNum":1000,"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":2088,"isMaxGrade":true},{"index":1,"Name":"Mercury","grade":2172,"isMaxGrade":true},{"index":2,"Name":"Venus","grade":2605,"isMaxGrade":true},{"index":3,"Name":"Earth","grade":2010,"isMaxGrade":true},{"index":4,"Name":"Mars","grade":10,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})";

class SatelliteGlTest : public SceneGlFixture {
protected:
    // The callback runs inside Boot, after the fresh in-memory store is set and before the scene
    // loads, so the scene starts from this record. It first writes the game data, then edits the
    // first satellite of planet list 1 and saves the list back.
    void BootWithTheProbe(int language, const char* record) {
        Boot(language, "MyGame", [this, record] {
            engine::PlayerPrefs::SetString("ALL_GAME_DATA", record);
            auto list = SatelliteData::GetSateData(1, world.resources());
            list[0].unlock = list[0].isGet = true;
            list[0].level = 1;
            SatelliteData::SaveSateData(1, list, world.resources());
        });
    }
    // Draw advances one more frame, so the saved picture is a new frame and not the one measured
    // before it.
    void Save(const std::string& file) {
        const std::string out = std::string(ORRERY_SCREENSHOT_DIR) + "/" + file;
        EXPECT_TRUE(engine::WritePng(out, kWidth, kHeight, Draw())) << out;
    }
    // The screen over the HUD: the Probe bought, the Relay for sale, the Observatory locked.
    void ExpectScreenDrawn(int language, const char* file) {
        BootWithTheProbe(language, kMarsLast);
        // GTEST_SKIP leaves just the function it stands in, which is Boot, so without this check
        // the code would go on with no window or scene.
        if (IsSkipped()) return;
        world.Find("Canvas")->GetComponent<MainCanvasController>()->ClickSatelliteBtn();
        Settle();
        const std::string list = "Canvas/UpSatelliteView/Panel/Face/SatelliteList/Content/";
        for (const std::string& path : {list + "Item_Satellite_Probe/NameText", list + "Item_Satellite_Probe/GainText",
                                       list + "Item_Satellite_Probe/DoneText",
                                       list + "Item_Satellite_Relay/SatelliteBtn/DiamondImg/DiamondText",
                                       list + "Item_Satellite_Observatory/LockImage/LockText",
                                       std::string("Canvas/UpSatelliteView/Panel/Face/Title")}) {
            // TextAt reports a missing object but still dereferences it; stopping here first turns
            // a wrong path into a plain failure.
            ASSERT_NE(world.Find(path), nullptr) << path;
            engine::Text& text = TextAt(path);
            EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
        }
        auto* icon = world.Find(list + "Item_Satellite_Probe/Icon")->GetComponent<engine::Image>();
        ASSERT_NE(icon->sprite, nullptr);
        EXPECT_GT(TextPixels(*icon), 400) << "the icon is blank";
        Save(file);
    }
    static int Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, engine::vec2 at, int half) {
        return test_support::ChangedPixelsNear(a, b, at, half, kWidth, kHeight);
    }
};

TEST_F(SatelliteGlTest, ABoughtSatelliteIsDrawnOnItsOrbitBesideItsPlanet) {
    BootWithTheProbe(kEnglish, kVenusLast);
    if (IsSkipped()) return;
    // The camera's flight to Venus lands.
    world.clock().SetTimeScale(1.0f);
    // Boot leaves the time scale at 0, so the clock was started again for these 120 frames, two
    // seconds at 60 a second.
    Frames(120);
    world.clock().SetTimeScale(0.0f);
    // Orbit_2 belongs to Venus, which has index 2 in the record.
    engine::GameObject* slotObject = world.Find("MainContainer/Planets/Orbit_2/Satellite_0");
    ASSERT_NE(slotObject, nullptr);
    engine::Transform* slot = &slotObject->transform();
    // The satellite is later taken with GetChild(0), so the slot must hold exactly that one child.
    ASSERT_EQ(slot->childCount(), 1);
    const engine::Camera& camera = *engine::Camera::main(world);
    // Turn the orbit so the satellite stands beside the planet as the camera sees it.
    const engine::vec3 right = camera.transform().rotation() * engine::vec3(1.0f, 0.0f, 0.0f);
    // The turn is made with the clock stopped and before the first frame is drawn, so both
    // compared frames show the same pose.
    slot->SetRotation(engine::LookRotation(right, camera.transform().rotation() * engine::vec3(0.0f, 1.0f, 0.0f)));
    const std::vector<std::uint8_t> shown = Draw();
    Save("satellite_on_orbit.png");
    // The slot's own position stands for the planet's centre, with the satellite offset from it as
    // a child.
    const engine::vec3 planet = camera.WorldToScreenPoint(slot->position());
    const engine::vec3 satellite = camera.WorldToScreenPoint(slot->GetChild(0)->position());
    // A point behind the camera can still project to coordinates inside the window, so depth is
    // checked before x and y.
    ASSERT_GT(satellite.z, 0.0f);
    ASSERT_TRUE(satellite.x > 0 && satellite.x < kWidth && satellite.y > 0 && satellite.y < kHeight)
        << satellite.x << " " << satellite.y;
    // Over 40 pixels of distance keeps the planet's centre out of the small area compared below,
    // which is given a half size of 14.
    EXPECT_GT(glm::length(engine::vec2(satellite) - engine::vec2(planet)), 40.0f) << "clear of the planet";
    // Deactivating the slot hides its child too; the slot is switched back on once the second
    // frame is read.
    slot->gameObject().SetActive(false);
    const std::vector<std::uint8_t> without = Draw();
    slot->gameObject().SetActive(true);
    EXPECT_GT(Changed(shown, without, engine::vec2(satellite), 14), 40);
}

TEST_F(SatelliteGlTest, TheScreenShowsEachSatellitesIconNameAndState) {
    ExpectScreenDrawn(kEnglish, "satellite_screen.png");
}

TEST_F(SatelliteGlTest, TheScreenShowsItsTextsInArabicToo) { ExpectScreenDrawn(kArabic, "satellite_screen_arabic.png"); }

}  // namespace
