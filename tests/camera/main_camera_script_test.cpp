/*
 * Drives the camera script through its public calls and steps the world to see what follows over
 * time. Flights are followed through the orbit camera, which is disabled while one runs, and
 * through the orbits, which stop meanwhile except for the star's. The layer and finish view tests
 * read the HUD, the reports and the scene objects instead. The expected frame counts fit a flight
 * of about 62 frames at sixty frames a second.
 */
#include "camera/main_camera_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "app/my_language_helper.h"
#include "bodies/base_planet_script.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "main_camera_fixture.h"

namespace {

using engine::vec3;

// A quaternion and its negative are the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so the limit allows
// about half a degree.
bool SameRotation(const engine::quat& a, const engine::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

// Each test begins in galaxy 1 with the camera circling the star, body 0.
class MainCameraFlightTest : public MainCameraTest {
protected:
    MainCameraFlightTest() { UseGalaxy(1); }

    // Every orbit but the star's is frozen, and the star's runs.
    bool OnlyTheStarRuns() const {
        if (!orbits[0]->simulate()) return false;
        for (size_t i = 1; i < orbits.size(); ++i) {
            if (orbits[i]->simulate()) return false;
        }
        return true;
    }
};

TEST_F(MainCameraFlightTest, SelectingTheBodyInViewDoesNothing) {
    director->ShowPlanetView(0, false);
    EXPECT_FALSE(director->orbitRadiusCorou.isRunning());
    EXPECT_TRUE(orbit->enabled());
    EXPECT_EQ(orbit->target.get(), bodies[0]);

    // Nor during a flight: it still ends one second after it began.
    director->ShowPlanetView(2, false);
    // Half a second in, the same body is chosen again. If that were taken as a new selection,
    // lastShowIndex would become 2 and the flight would need its full 62 frames or so from here.
    Seconds(0.5);
    director->ShowPlanetView(2, false);
    EXPECT_EQ(director->lastShowIndex, 0);
    EXPECT_LE(FramesUntilFlightEnds(), 34);
}

TEST_F(MainCameraFlightTest, AFlightFreezesThePlanetsAndEndsCirclingTheNewBody) {
    director->ShowPlanetView(2, false);
    EXPECT_FALSE(orbit->enabled());
    EXPECT_FALSE(orbit->target);
    EXPECT_TRUE(director->isCamMoving);
    // Read before any frame has run, so it is the place on the orbit at the moment of selection.
    // The later exact comparison holds only if the orbit takes no step at all.
    const double frozen = orbits[2]->anomaly();
    Seconds(0.5);
    EXPECT_TRUE(OnlyTheStarRuns());
    EXPECT_EQ(orbits[2]->anomaly(), frozen);

    // Thirty frames have passed in the half second above, so about 32 of the 62 remain.
    const int frames = FramesUntilFlightEnds();
    EXPECT_NEAR(frames, 32, 2);
    EXPECT_EQ(orbit->target.get(), bodies[2]);
    EXPECT_FALSE(director->isCamMoving);
    for (auto* o : orbits) EXPECT_TRUE(o->simulate());
    // Seen from the planets' angles, turned against the body's place on its orbit.
    const float turn = static_cast<float>(frozen / 6.2831854820251465 * 360.0);
    EXPECT_TRUE(SameRotation(director->transform().rotation(), engine::Euler(30.0f, 320.0f - turn, -5.2f)));

    // Gives the orbit camera a few frames to place the view itself after taking over.
    Frames(3);
    const vec3 offset = director->transform().position() - bodies[2]->position();
    EXPECT_NEAR(glm::length(offset), orbit->distance, 0.01f);
    // The offset points from the body to the camera and forward points back at the body, so their
    // dot product is -1 when the body is dead centre.
    EXPECT_NEAR(glm::dot(glm::normalize(offset), director->transform().forward()), -1.0f, 1e-4f);
}

TEST_F(MainCameraFlightTest, ASelectionDuringAFlightRestartsItFromWhereTheCameraIs) {
    director->ShowPlanetView(1, false);
    Seconds(0.5);
    const vec3 midway = director->transform().position();
    director->ShowPlanetView(2, false);
    // The goal of the interrupted flight counts as the last body shown, although the camera never
    // got there.
    EXPECT_EQ(director->lastShowIndex, 1);
    // The selection itself must not move the camera; an exact match shows there is no jump before
    // the next frame.
    EXPECT_EQ(director->transform().position(), midway);
    // The first flight would have ended half a second into this wait. The orbit camera being still
    // off shows that the old flight did not finish alongside the new one. After 54 frames about 8
    // are left.
    Seconds(0.9);
    EXPECT_FALSE(orbit->enabled());
    EXPECT_TRUE(OnlyTheStarRuns());
    EXPECT_NEAR(FramesUntilFlightEnds(), 8, 3);
    EXPECT_EQ(orbit->target.get(), bodies[2]);
    for (auto* o : orbits) EXPECT_TRUE(o->simulate());
}

TEST_F(MainCameraFlightTest, AnUnlockedBodyIsFlownToAfterASecondsWait) {
    director->ShowPlanetView(3, true);
    EXPECT_TRUE(orbit->enabled());
    // During the wait nothing is frozen: the orbit camera stays on and the planets keep moving.
    Seconds(0.9);
    EXPECT_TRUE(orbit->enabled());
    EXPECT_TRUE(orbits[3]->simulate());
    Seconds(0.2);
    EXPECT_FALSE(orbit->enabled());
    // The flight began about six frames ago, at the one second mark, so about 56 frames remain.
    EXPECT_NEAR(FramesUntilFlightEnds(), 56, 3);
    EXPECT_EQ(orbit->target.get(), bodies[3]);
}

TEST_F(MainCameraFlightTest, TheOrbitCameraTouchesAreFollowed) {
    world.input().PressTouch(0, OnView());
    Frames(1);
    EXPECT_TRUE(director->isTouchDown);
    world.input().ReleaseTouch(0, OnView());
    Frames(1);
    EXPECT_FALSE(director->isTouchDown);
}

TEST_F(MainCameraFlightTest, TheTelescopeSpeedsThePlanetsUpAndClosingRestoresThem) {
    // Progress of body 8 over six frames. The test uses only the ratio of two such values, so the
    // orbit's own speed cancels out.
    const auto advance = [this] {
        const double before = orbits[8]->anomaly();
        Frames(6);
        return orbits[8]->anomaly() - before;
    };
    const double normal = advance();
    director->SetTelescopeSpeed(3);
    EXPECT_EQ(MainCameraScript::teleSpeedMulti, 3);
    // Step 3 runs the planets 25 times as fast and step 2 five times, while the star keeps its
    // normal pace.
    EXPECT_NEAR(advance() / normal, 25.0, 0.01);
    EXPECT_EQ(orbits[0]->timeScale, 1.0);
    director->SetTelescopeSpeed(2);
    EXPECT_EQ(orbits[4]->timeScale, 5.0);
    director->SetTelescopeSpeed(4);  // not a step: nothing changes
    EXPECT_EQ(orbits[4]->timeScale, 5.0);
    EXPECT_EQ(MainCameraScript::teleSpeedMulti, 2);
    // The step is a static member and outlives the world, so it has to be back at 1 before another
    // test reads it.
    director->RestoreTelescopeSpeed();
    EXPECT_EQ(MainCameraScript::teleSpeedMulti, 1);
    for (auto* o : orbits) EXPECT_EQ(o->timeScale, 1.0);
}

// Galaxy numbers start at 1 but showIndex starts at 0, so showIndex 3 is reported as planet 4.
struct LayerCase {
    int galaxy;
    int showIndex;
    int layerNum;  // the stage the body has just reached
    const char* message;
    std::vector<std::string> reports;
};

class LayerDoneTest : public MainCameraTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerDoneTest, TheMessageNamesTheLayerJustCompletedAndReportsIt) {
    const LayerCase& c = GetParam();
    UseGalaxy(c.galaxy);
    // Set directly, without a flight, since the message and the reports take the body from this
    // index.
    director->showIndex = c.showIndex;
    director->StartDoneLayer(c.layerNum, true);
    ASSERT_EQ(hud->tips.size(), 1u);
    EXPECT_EQ(hud->tips[0], c.message);
    EXPECT_FALSE(hud->adsOffered[0]);
    EXPECT_EQ(reports->calls, c.reports);
}

// In the first case stage 2 means that layer 1 is complete. The message and FinishLayer2 carry the
// 1, while the FinishLayer key carries the stage itself, Layer2.
INSTANTIATE_TEST_SUITE_P(
    Layers, LayerDoneTest,
    ::testing::Values(LayerCase{1, 3, 2, "Earth Layer 1 Completed",
                                {"FinishLayer 1_Planet4_Layer2", "FinishLayer2 1 4 1", "SetFirstShowTime 0", "ShowRatingDialog"}},
                      LayerCase{5, 2, 3, "New Venus Layer 2 Completed",
                                {"FinishLayer 5_Planet3_Layer3", "FinishLayer2 5 3 2", "SetFirstShowTime 0", "ShowRatingDialog"}},
                      LayerCase{2, 1, 2, "Ember Layer 1 Completed",
                                {"FinishLayer 2_Planet2_Layer2", "FinishLayer2 2 2 1", "SetFirstShowTime 0", "ShowRatingDialog"}}));

TEST_F(MainCameraTest, ABodyReportsItsLayersToTheCamera) {
    UseGalaxy(1);
    director->showIndex = 6;
    // The body's script sits on the first child of the orbit object, not on the orbit object
    // itself.
    auto* saturn = bodies[6]->GetChild(0)->gameObject().GetComponent<BasePlanetScript>();
    ASSERT_NE(saturn, nullptr);
    // Stage 4 reaches the HUD as layer 3, the same step down as in a direct call to
    // StartDoneLayer.
    saturn->DoneLayer(4, 7, true);
    ASSERT_EQ(hud->tips.size(), 1u);
    EXPECT_EQ(hud->tips[0], "Saturn Layer 3 Completed");
}

struct NameCase {
    int galaxy;
    int planetIndex;
    const char* finishKey;
    const char* layerKey;
    const char* iconPath;
};

class BodyNamesTest : public MainCameraTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(BodyNamesTest, KeysAndIconsFollowTheGalaxysNaming) {
    const NameCase& c = GetParam();
    UseGalaxy(c.galaxy);
    EXPECT_EQ(director->FinishNameKey(c.planetIndex), c.finishKey);
    EXPECT_EQ(director->LayerNameKey(c.planetIndex), c.layerKey);
    EXPECT_EQ(director->IconPath(c.planetIndex), c.iconPath);
}

// Index 2 becomes number 3 in keys and paths. Galaxy 5 is the odd one: its finish key has an extra
// underscore, 5_Planet_3, that its layer key and icon lack. Galaxy 1 goes by planet names.
INSTANTIATE_TEST_SUITE_P(Galaxies, BodyNamesTest,
                         ::testing::Values(NameCase{1, 3, "Planet_Earth", "Planet_Earth", "Sprites/Planets1/Earth"},
                                           NameCase{5, 2, "5_Planet_3", "5_Planet3", "Sprites/Planets5/5_Planet3"},
                                           NameCase{2, 2, "2_Planet3", "2_Planet3", "Sprites/Planets2/3"},
                                           NameCase{6, 0, "6_Planet1", "6_Planet1", "Sprites/Planets6/1"}));

TEST_F(MainCameraTest, EveryBodyOfEveryGalaxyHasItsTextsAndIcon) {
    // Must exist before the first lookup, because the last check relies on it having seen them
    // all.
    engine::LogCapture log;
    for (int galaxy = 1; galaxy <= 6; ++galaxy) {
        UseGalaxy(galaxy);
        for (int i = 0; i < GameData::BodyCountOf(galaxy); ++i) {
            for (const std::string& key : {director->FinishNameKey(i), director->LayerNameKey(i)}) {
                // A lookup without a text gives back its key, so a result that differs from the
                // key proves that the text exists.
                EXPECT_NE(MyLanguageHelper::GetI2Text(key), key) << galaxy << " " << i;
            }
            EXPECT_NE(world.resources().Load<engine::Sprite>(director->IconPath(i)), nullptr) << galaxy << " " << i;
            // Middle layers only: not the first, not the last.
            const int stages = static_cast<int>(GameData::PiecesOf(galaxy, i).size());
            // With 5 stages this visits 2, 3 and 4 and so asks for Layer_1 to Layer_3.
            for (int layerNum = 2; layerNum < stages; ++layerNum) {
                const std::string key = "Layer_" + std::to_string(layerNum - 1);
                EXPECT_NE(MyLanguageHelper::GetI2Text(key), key);
            }
        }
    }
    // The English text is the same word as the key, so comparing the two would prove nothing; the
    // log has to tell.
    MyLanguageHelper::GetI2Text("Completed");
    // A missing term is logged.
    EXPECT_FALSE(log.Contains("MyLanguageHelper"));
}

class FinishViewTest : public MainCameraTest {
protected:
    FinishViewTest() { UseGalaxy(1); }
    // Looked up afresh on each call, so the result turns null once the bar is gone. Ring works the
    // same way on body 3.
    engine::GameObject* Bar() { return world.Find("Canvas/AchievementBar"); }
    engine::GameObject* Ring() { return bodies[3]->Find("RingNova_Achieve") ? &bodies[3]->Find("RingNova_Achieve")->gameObject() : nullptr; }
};

TEST_F(FinishViewTest, ACompletedBodyGetsItsBarAndRingWhileTheViewDrifts) {
    director->StartFinishView(3);
    EXPECT_TRUE(orbit->autoRotateOn);
    EXPECT_TRUE(director->IsAutoRotating());
    engine::GameObject* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Find("AchieveText")->GetComponent<engine::Text>()->text, "Earth Completed");
    const std::string time = bar->Find("TimeText")->GetComponent<engine::Text>()->text;
    // The time comes from the running clock, so only its shape can be checked.
    EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2})"))) << time;
    EXPECT_EQ(bar->Find("Icon")->GetComponent<engine::Image>()->sprite->name, "Sprites/Planets1/Earth");
    EXPECT_EQ(Ring(), nullptr);

    // The bar is there at once, but the ring and its sound come with the next frame.
    Frames(1);
    ASSERT_NE(Ring(), nullptr);
    EXPECT_EQ(reports->calls, std::vector<std::string>{"PlayAchievePlanetAudio"});
    Seconds(4.9);
    EXPECT_NEAR(Ring()->transform().localScale().x, 10.0f, 0.05f);
    EXPECT_TRUE(orbit->autoRotateOn);
    // This carries the total past five seconds, when ring, bar and drift all end together.
    Seconds(0.2);
    EXPECT_EQ(Ring(), nullptr);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_FALSE(director->IsAutoRotating());
}

TEST_F(FinishViewTest, WithoutTheHudOnlyTheRingIsShown) {
    // From here on hud points to a destroyed component and must not be used.
    world.Destroy(&hud->gameObject());
    Frames(1);
    director->mainCanvas = nullptr;
    director->StartFinishView(3);
    Frames(1);
    EXPECT_NE(Ring(), nullptr);
    Seconds(5.2);
    EXPECT_EQ(Ring(), nullptr);
    EXPECT_FALSE(orbit->autoRotateOn);
}

struct ScreenCase {
    int width, height;
    engine::vec2 place;
};

class AchievementBarPlaceTest : public FinishViewTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AchievementBarPlaceTest, TheBarSlidesInFromAboveToItsPlace) {
    world.screen().SetSize(GetParam().width, GetParam().height);
    director->StartFinishView(3);
    auto* rect = Bar()->GetComponent<engine::RectTransform>();
    // The y axis points up, so a lower edge at or above the screen height means the whole bar
    // starts out of sight.
    EXPECT_GE(rect->ScreenRect().min.y, static_cast<float>(GetParam().height));
    Seconds(1.1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, GetParam().place.x);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, GetParam().place.y);
    EXPECT_LE(rect->ScreenRect().max.y, static_cast<float>(GetParam().height));
}

// 1080 x 2340 is taller than two to one and gets the bar 96 down; 1080 x 2160 is exactly two to
// one and gets 48, like the wider 540 x 960.
INSTANTIATE_TEST_SUITE_P(Screens, AchievementBarPlaceTest,
                         ::testing::Values(ScreenCase{1080, 2340, {0.0f, -96.0f}}, ScreenCase{1080, 2160, {0.0f, -48.0f}},
                                           ScreenCase{540, 960, {0.0f, -48.0f}}));

}  // namespace
