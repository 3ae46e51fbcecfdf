/*
 * Checks the fact sheets looked up by body name and the telescope view that shows them. The first
 * test compares the static lookup's text without a world. The fixture then puts a camera at the
 * origin and bodies with colliders on its axis, and each step of a frame lets the script update
 * the text and its plate.
 */
#include "camera/telescope_script.h"

#include <gtest/gtest.h>

#include "camera_test_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace {

TEST(TelescopeFactSheetTest, EachBodyHasItsSheetAndOnlyEarthLacksAVolume) {
    EXPECT_EQ(TelescopeScript::FactSheet("Sun").value(),
              "中文名：太阳\n英文名：Sun\n直径：1.392 * 10 ^ 6km\n体积（地球为1）：1300000倍\n"
              "质量：1.9891 * 10 ^ 30kg（地球的333400倍）\n表面温度：5770K\n自转周期：25.05天");
    EXPECT_EQ(TelescopeScript::FactSheet("Earth").value(),
              "中文名：地球\n英文名：Earth\n直径：12756km\n质量：5.965*10^24kg\n表面温度：15℃（56℉）\n自转周期：23h56min4s");
    EXPECT_EQ(TelescopeScript::FactSheet("Neptune").value(),
              "中文名：海王星\n英文名：Neptune\n直径：49532km\n体积（地球为1）：57倍\n质量：1.0247*10^26kg(地球17倍)\n"
              "表面温度：-214℃\n自转周期：15h57min59s");
    for (const char* name : {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus"}) {
        const auto sheet = TelescopeScript::FactSheet(name);
        ASSERT_TRUE(sheet.has_value()) << name;
        // The newline after the name makes the whole line match, so a longer name that merely
        // starts the same would fail.
        EXPECT_NE(sheet->find(std::string("英文名：") + name + "\n"), std::string::npos);
        EXPECT_NE(sheet->find("体积（地球为1）："), std::string::npos) << name;
    }
    EXPECT_FALSE(TelescopeScript::FactSheet("2_Planet1").has_value());
}

class TelescopeScriptTest : public CameraWorldTest {
protected:
    TelescopeScriptTest() {
        engine::GameObject& eye = world.CreateObject("Telescope Camera");
        auto* camera = eye.AddComponent<engine::Camera>();
        engine::GameObject& label = world.CreateObject("SimpleText");
        plate = &label;
        // The script is handed only the label; the text it fills is this child, so switching the
        // label off hides the text too.
        text = world.CreateObject("Text", &label.transform()).AddComponent<engine::Text>();
        BuildComponent<TelescopeScript>("Telescope", [&](TelescopeScript& t) {
            t.telescopeCamera = camera;
            t.simpleText = &label;
        });
    }
    // A body with a collider straight ahead of the telescope (it looks along +z).
    engine::GameObject& Ahead(const char* name, float z) {
        engine::GameObject& body = world.CreateObject(name);
        body.transform().SetPosition({0.0f, 0.0f, z});
        body.AddComponent<engine::SphereCollider>()->radius = 5.0f;
        return body;
    }
    engine::GameObject* plate = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(TelescopeScriptTest, TheSheetFollowsTheBodyInTheMiddleOfTheView) {
    engine::GameObject& mars = Ahead("Mars", 100.0f);
    Frames(1);
    EXPECT_EQ(text->text, TelescopeScript::FactSheet("Mars").value());
    EXPECT_TRUE(plate->activeSelf());

    // Something else in the way leaves the sheet up; nothing at all clears it.
    engine::GameObject& rock = Ahead("Rock", 50.0f);
    // Rock's near side is at 45 and Mars's at 95, so Rock is met first. It has no sheet, and the
    // last one found stays.
    Frames(1);
    EXPECT_EQ(text->text, TelescopeScript::FactSheet("Mars").value());
    rock.SetActive(false);
    // Both changes are needed: with Rock gone but Mars still at 100, the sheet would stay. The
    // radius of 5 puts the near side at 1005, which must also be out of reach.
    mars.transform().SetPosition({0.0f, 0.0f, 1010.0f});  // beyond the telescope's reach
    Frames(1);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(plate->activeSelf()) << "an empty sheet's plate is put away";
}

}  // namespace
