// The opening's older forms against the main one, each on the opening scene with the
// scenery the older forms drive: how each starts, what its count shows and how fast it climbs,
// whether a tap counts, and how it ends before the game loads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "bodies/create_sun.h"
#include "camera/ultimate_orbit_camera.h"
#include "core/constants.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "progression/cam_bigbang_variants.h"
#include "scenes/game_registry.h"
#include "scenes/opening_scene.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"
#include "tests/support/haptics_log.h"

namespace {

using test_support::StepFrames;
using test_support::StepSeconds;

using AddOpening = std::function<CamBigbangMove*(engine::GameObject&)>;

// Turns a component type into a factory the table can hold. The lambda captures nothing and names
// its return type, so each form's pointer converts to the base CamBigbangMove that the fixture
// works with.
template <typename T>
AddOpening Add() {
    return [](engine::GameObject& container) -> CamBigbangMove* { return container.AddComponent<T>(); };
}

// One row of the table of differences.
struct Form {
    const char* name;
    AddOpening add;
    // True where the M key starts the story. The test also takes it as the sign that the tap
    // picture should show.
    bool waitsForKey;
    // Build stores 1 under the first-play key, so a form that resets it is seen as a stored 0.
    bool resetsFirstPlay;
    const char* cloud;     // "SunCloud" (the star-forming cloud), another template's object, or nullptr
    bool orbitCamera;
    const char* countOne;  // the counter's text at 1
    bool hand;
    // Seconds between two steps of the count when nobody taps.
    double stepSeconds;
    // A tap that counts raises atomNum and gives exactly one haptic tick; one that doesn't gives
    // none.
    bool tapsCount;
    bool firstTapHidesHint;
    bool atomsOnOrbits;
    bool burst;
    double endSeconds;  // from the count's 100 to the game
    const char* lastLine;  // on the story line as the game loads, or nullptr
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a test fails,
// in place of the raw bytes of the struct.
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

class OpeningFixture : public ::testing::Test {
protected:
    // Order matters here: the preference and the templates are in place before the scene is built,
    // and the scenery is assigned before the first frame is stepped, so no frame runs with those
    // fields unset.
    void Build(const AddOpening& add) {
        engine::PlayerPrefs::SetInt(Constants::PREF_IS_FIRST_PLAY, 1);
        RegisterGame(world);
        world.resources().RegisterTemplate("Ring Nebula", [](engine::World& w) -> engine::GameObject& { return w.CreateObject("RingNebula"); });
        world.resources().RegisterTemplate("Test/Atom", [](engine::World& w) -> engine::GameObject& { return w.CreateObject("Atom"); });
        BuildOpeningSceneWith(world, add);
        opening = world.Find("MainContainer")->GetComponent<CamBigbangMove>();
        opening->part1Gos = &world.CreateObject("Part1");
        opening->part2Gos = &world.CreateObject("Part2");
        opening->bigbangParent = &world.CreateObject("BigbangParent").transform();
        // This is the template itself, not an object in the scene; the form makes its atoms from
        // it.
        opening->atomGo = world.resources().FindTemplate("Test/Atom");
        opening->bigbangSphere = &world.CreateObject("Sphere").transform();
        opening->vortexParent = &world.CreateObject("Vortex").transform();
        opening->galaxyEffect = &world.CreateObject("GalaxyEffect").transform();
        opening->tapImgUI = &world.CreateObject("TapImg");
        // Hidden from the start, so that seeing it later means the form itself switched it on.
        opening->tapImgUI->SetActive(false);
        StepFrames(world, 1);
    }
    // An object counts as shown when it and all its parents are active; a path that finds nothing
    // counts as not shown.
    bool Shown(const std::string& path) {
        const engine::GameObject* object = world.FindIncludingInactive(path);
        return object && object->activeInHierarchy();
    }
    engine::Text& Counter() { return *world.FindIncludingInactive("Canvas/AtomGroup/AtomNumText")->GetComponent<engine::Text>(); }
    // One frame down and one frame up, so that a second call is a fresh press rather than a key
    // still held.
    void PressM() {
        world.input().PressKey(engine::Key::M);
        StepFrames(world, 1);
        world.input().ReleaseKey(engine::Key::M);
        StepFrames(world, 1);
    }
    // A tap takes two frames, during which the count may also make a step of its own.
    void Tap() {
        world.input().PressTouch(0, {270.0f, 480.0f});
        StepFrames(world, 1);
        world.input().ReleaseTouch(0, {270.0f, 480.0f});
        StepFrames(world, 1);
    }
    // Steps frame by frame until the condition holds and returns the time taken in seconds at 60
    // frames a second. At the limit, 5400 frames by default, it gives up without failing, so the
    // checks after it must catch a condition that never came.
    template <typename Done>
    double Until(Done done, double limit = 90.0) {
        int frames = 0;
        while (!done() && frames < limit * 60.0) {
            StepFrames(world, 1);
            ++frames;
        }
        return frames / 60.0;
    }

    engine::vec3 Camera() { return world.Find("Main Camera")->transform().position(); }

    // Members are destroyed in reverse order, so the store and the haptics log outlive the world
    // that may still use them.
    FreshStore store;
    HapticsLog haptics;
    engine::World world;
    CamBigbangMove* opening = nullptr;
};

// The form is built in the constructor, so the test body starts with the opening already one frame
// old.
class OpeningFormTest : public OpeningFixture, public ::testing::WithParamInterface<Form> {
protected:
    OpeningFormTest() { Build(GetParam().add); }
};

// Follows one form from start to finish: what stands at the start, the wait for the key if it has
// one, the count by itself, one tap, then the ending timed up to the game. The phases share one
// world, so their order can't be changed.
TEST_P(OpeningFormTest, EachFormStartsCountsAndEndsAsItsRowSays) {
    const Form& form = GetParam();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::PREF_IS_FIRST_PLAY, 1), form.resetsFirstPlay ? 0 : 1);
    // A std::string must not be made from a null pointer, so a form without a cloud compares as
    // the empty string and matches neither name.
    const std::string cloud = form.cloud ? form.cloud : "";
    EXPECT_EQ(opening->creatSun != nullptr, cloud == "SunCloud");
    EXPECT_EQ(world.Find("RingNebula") != nullptr, cloud == "RingNebula");
    EXPECT_EQ(world.Find("Main Camera")->GetComponent<UltimateOrbitCamera>()->enabled(), form.orbitCamera);
    if (form.waitsForKey) {
        EXPECT_TRUE(Shown("Part1"));
        EXPECT_FALSE(Shown("Part2"));
        StepSeconds(world, 30.0);
        EXPECT_FALSE(Shown("Canvas/YearsText")) << "the story waits for the M key";
        // By 30 s the slow creep has covered its whole distance from z = 2600, and the camera
        // rests there until the key.
        const float crept = world.Find("Main Camera")->transform().position().z;
        EXPECT_NEAR(crept, 2600.0f + CamBigbangMove::CreepDistance, 0.5f);
        PressM();
        EXPECT_EQ(world.Find("Canvas/TitleText")->GetComponent<engine::Text>()->text, "");
        PressM();  // a second press starts no second story
        Until([&] { return !Shown("Part1"); });
        EXPECT_TRUE(opening->isStarBeLine);
        EXPECT_NEAR(world.Find("Main Camera")->transform().position().z, CamBigbangMove::KeyMoveZ, 0.5f);
    }

    Until([&] { return Shown("Canvas/AtomGroup"); });
    EXPECT_EQ(Counter().text, form.countOne);
    Until([&] { return Shown("Canvas/TapText"); });
    EXPECT_EQ(Shown("Canvas/TapHand"), form.hand);
    EXPECT_EQ(Shown("TapImg"), form.waitsForKey) << "only the oldest form shows its tap picture";

    // Two steps of the count by itself.
    Until([&] { return opening->atomNum == 3; });
    // Timing starts on the frame the count reaches 3 and covers two whole steps, halved. At 0.2 s
    // a step that is 24 frames, and the tolerance allows two and a half frames of error.
    const double step = Until([&] { return opening->atomNum == 5; }) / 2.0;
    EXPECT_NEAR(step, form.stepSeconds, 2.5 / 60.0);
    EXPECT_EQ(world.Find("BigbangParent")->transform().childCount() > 0, form.atomsOnOrbits);

    const int before = opening->atomNum;
    // Taken just before the tap, so that ticks given earlier don't enter the comparison.
    const size_t ticks = haptics.kinds.size();
    Tap();
    EXPECT_EQ(haptics.kinds.size(), ticks + (form.tapsCount ? 1 : 0));
    if (form.tapsCount) {
        EXPECT_GT(opening->atomNum, before);
    } else {
        // A form that ignores taps steps once a second, so at most one step can fall within the
        // two frames of the tap.
        EXPECT_LE(opening->atomNum, before + 1) << "only its own step";
    }
    EXPECT_EQ(Shown("Canvas/TapText"), !form.firstTapHidesHint) << "at " << before << ", far below 20";

    // Skips to one short of the full count and lets the form make the last step, so the ending
    // starts from the form's own counting.
    opening->atomNum = CamBigbangMove::FullCount - 1;
    Until([&] { return opening->atomNum == CamBigbangMove::FullCount; });
    StepSeconds(world, 0.3);
    EXPECT_EQ(Shown("SystemBoom"), form.burst);
    // The wait below runs until the game scene is active, and this text belongs to the opening
    // scene, so the reference is tested before each read.
    engine::Ref<engine::Text> line = world.FindIncludingInactive("Canvas/YearsText")->GetComponent<engine::Text>();
    bool lastLineSeen = false;
    // The 0.3 s already stepped since the full count is added back. The line is looked at on every
    // frame because it may show only for part of the ending.
    const double end = 0.3 + Until([&] {
        if (line && form.lastLine && line->text == form.lastLine) lastLineSeen = true;
        return world.scenes().activeScene() == "MyGame";
    });
    EXPECT_NEAR(end, form.endSeconds, 0.2);
    // Rows without a last line leave the flag false, which is what this expects of them.
    EXPECT_EQ(lastLineSeen, form.lastLine != nullptr);
}

// The sums keep the parts of each ending apart: Form1 takes 8.9 s in all and Form0 17.2 s. The
// lambda makes the row's name part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, OpeningFormTest,
    ::testing::Values(
        Form{"Main", Add<CamBigbangMove>(), false, false, "SunCloud", true, "1<color=\"grey\">/100</color>", true, 0.2, true,
             false, false, true, 3.0, nullptr},
        Form{"Form3", Add<CamBigbangMove3>(), false, false, "SunCloud", false, "1/100", true, 0.2, true, false, false, false, 3.0, nullptr},
        Form{"Form1", Add<CamBigbangMove1>(), false, true, "RingNebula", false, "1", false, 1.0, true, true, true, false,
             1.5 + 4.0 + 1.0 + 1.2 + 1.2, "Solar System"},
        Form{"Form0", Add<CamBigbangMove0>(), true, false, nullptr, false, "1", false, 1.0, false, false, true, false,
             6.0 + 5.0 + 1.2 + 2.0 + 3.0, "The Sun"}),
    [](const ::testing::TestParamInfo<Form>& form) { return std::string(form.param.name); });

// The plain fixture builds nothing by itself, so this test picks its form. The camera is looked at
// halfway through its flight and again just after 8 s.
TEST_F(OpeningFixture, FormThreeFliesTheCameraInFirstAndSendsItsLittleStarsFarAway) {
    Build(Add<CamBigbangMove3>());
    StepSeconds(world, 4.0);
    EXPECT_GT(glm::length(Camera()), 100.0f);
    EXPECT_FALSE(world.FindIncludingInactive("Canvas/YearsText")->activeSelf());
    StepSeconds(world, 4.1);
    EXPECT_NEAR(glm::length(Camera()), 0.0f, 0.5f) << "at the origin after 8 s";
    Until([&] { return Shown("Canvas/TapText"); });
    StepSeconds(world, 1.0);
    // The oldest star still about has flown most of its second.
    const engine::GameObject* star = world.Find("SuperStart");
    ASSERT_NE(star, nullptr);
    EXPECT_GT(star->transform().position().z, 6000.0f) << "its stars fly to (0, 0, 10000)";
}

// Follows the sphere through the count, then the ending at 3.1, 6.1 and 11.1 s after the count is
// full.
TEST_F(OpeningFixture, FormZeroGrowsItsSphereWithTheCountAndDivesThroughItsVortex) {
    Build(Add<CamBigbangMove0>());
    PressM();
    Until([&] { return Shown("Canvas/AtomGroup"); });
    Until([&] { return opening->atomNum == 50; });
    // At 50 of 100 the scale is 2 * (0.5 * 1.5 + 1) = 3.5.
    EXPECT_NEAR(opening->bigbangSphere->localScale().x, 2.0f * (0.5f * 1.5f + 1.0f), 1e-4f);
    // The count starts at 1, so reaching 50 takes 49 steps and leaves 49 atoms.
    EXPECT_EQ(opening->bigbangParent->childCount(), 49) << "an atom on an orbit at every step";
    opening->atomNum = CamBigbangMove::FullCount - 1;
    Until([&] { return opening->atomNum == CamBigbangMove::FullCount; });
    StepSeconds(world, 3.1);
    EXPECT_NEAR(opening->bigbangSphere->localScale().x, 0.01f, 1e-3f);
    EXPECT_FALSE(Shown("Canvas/AtomGroup"));
    StepSeconds(world, 3.0);  // 6.1 s: the vortex and the camera jump, then the dive
    EXPECT_NEAR(opening->vortexParent->position().z, -1450.0f, 1e-3f);
    EXPECT_LT(Camera().z, -1400.0f);
    StepSeconds(world, 5.0);
    // 11.1 s after the full count the dive is over and the camera rests just short of the origin,
    // with both parts of the scenery hidden.
    EXPECT_NEAR(Camera().z, -10.0f, 0.5f);
    EXPECT_FALSE(Shown("Part1"));
    EXPECT_FALSE(Shown("Part2"));
    EXPECT_EQ(world.Find("Canvas/YearsText")->GetComponent<engine::Text>()->text, "5.56 billion years ago");
}

}  // namespace
