#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/register_body_models.h"
#include "bodies/body_reports.h"
#include "bodies/normal_planet.h"
#include "bodies/sun_script.h"
#include "core/game_data.h"
#include "engine/scene/world.h"
#include "game/galaxy_system.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"

namespace {

using engine::Transform;

// Writes down what bodies report, as the camera, achievements and analytics will hear it.
class ReportLog : public engine::Component, public BodyReports {
public:
    std::vector<std::string> lines;
    void StartDoneLayer(int layerNum, bool) override { lines.push_back("layer " + std::to_string(layerNum)); }
    void StartFinishView(int planetIndex) override { lines.push_back("finish " + std::to_string(planetIndex)); }
    void AddAchievementProgress(const std::string& key, int progress) override { points[key] += progress; }
    std::map<std::string, int> points;
};

class NormalPlanetTest : public ::testing::Test {
protected:
    NormalPlanetTest() {
        assets::RegisterBodyModels(world.resources(), [](int galaxy, int index) {
            const auto table = GameData::PiecesOf(galaxy, index);
            return std::vector<int>(table.begin(), table.end());
        });
        reports = world.CreateObject("Reports").AddComponent<ReportLog>();
        world.InstantiateWith([](engine::World& w) -> engine::GameObject& { return BuildGalaxySystem(w, 1); });
    }

    // Shows body `index` as the scene assembly does, after handing it a saved grade if any.
    NormalPlanet& Show(int index, int savedGrade = 0) {
        Transform* orbit = world.Find("Planets")->transform().GetChild(index);
        auto* body = orbit->GetChild(0)->gameObject().GetComponent<NormalPlanet>();
        if (savedGrade > 0) body->InitData(savedGrade, "");
        body->gameObject().SetActive(true);
        orbit->gameObject().SetActive(true);
        Settle();
        return *body;
    }
    // Lets every load arrive and every flight land.
    void Settle(int frames = 60) { test_support::StepFrames(world, frames); }
    static int ShownPieces(const NormalPlanet& body) {
        if (!body.planetSeparate) return 0;
        int shown = 0;
        for (const Transform* piece : body.planetSeparate->children()) {
            if (piece->gameObject().activeSelf()) ++shown;
        }
        return shown;
    }
    static bool AllShownAtRest(const NormalPlanet& body) {
        for (const Transform* piece : body.planetSeparate->children()) {
            if (piece->gameObject().activeSelf() && piece->localPosition().x > 1000.0f) return false;
        }
        return true;
    }

    FreshStore store;
    engine::World world;
    ReportLog* reports = nullptr;
};

TEST_F(NormalPlanetTest, GlowSwellsThenGradesPastTenStartLayerOneWithTheRemainder) {
    NormalPlanet& mercury = Show(1);
    EXPECT_EQ(mercury.stage, 0);
    EXPECT_FALSE(mercury.isWaitingLoad);  // layer 1 was preloaded at start
    mercury.AddPieces(1, false);
    EXPECT_FLOAT_EQ(mercury.glowParticle->localScale().x, 3.2f);
    mercury.AddPieces(3, false);
    mercury.AddPieces(10, false);  // grade 15: five pieces into layer 1
    Settle();
    EXPECT_EQ(mercury.stage, 1);
    EXPECT_FLOAT_EQ(mercury.glowParticle->localScale().x, 8.0f);
    EXPECT_EQ(ShownPieces(mercury), 5);
    EXPECT_EQ(mercury.curPieceCount, 5);
    EXPECT_TRUE(mercury.planetSeparate->GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(AllShownAtRest(mercury));
}

TEST_F(NormalPlanetTest, MercuryReportsItsMiddleLayersAndFinishesAtItsMaximum) {
    // The glow takes 10 and layer 1 takes 766, so 775 is one piece short of full.
    NormalPlanet& mercury = Show(1, 775);
    mercury.AddPieces(1, false);  // 776 completes layer 1
    Settle();
    EXPECT_EQ(mercury.stage, 2);
    // The purchase filled layer 1 exactly. The body moves on at once, with the whole model in
    // place and layer 2 still empty.
    EXPECT_EQ(ShownPieces(mercury), 0);
    EXPECT_TRUE(mercury.planetWhole);
    EXPECT_FALSE(mercury.glowParticle);  // destroyed on entering layer 2
    // Layer 2 has 881 pieces and 776 + 881 is 1657; the 515 of layer 3 then lead to 2172.
    mercury.AddPieces(1657 - 776, false);
    Settle();
    EXPECT_EQ(mercury.stage, 3);
    mercury.AddPieces(2172 - 1657, false);
    Settle();
    EXPECT_EQ(mercury.stage, 4);
    // Reaching the last stage is reported as a finish with the body's index, not as a fourth
    // layer.
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"layer 2", "layer 3", "finish 1"}));
}

// One purchase from the glow to the maximum: every layer is reported in turn, each with its
// achievement point, and the finish with its own, as when they are bought one by one.
TEST_F(NormalPlanetTest, APurchaseThatFillsEveryLayerReportsEachOfThemAndTheFinish) {
    NormalPlanet& mercury = Show(1);
    mercury.AddPieces(2172 - 1, false);
    Settle();
    EXPECT_EQ(mercury.stage, 4);
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"layer 2", "layer 3", "finish 1"}));
    EXPECT_EQ(reports->points, (std::map<std::string, int>{{"Mercury", 3}}));
}

TEST_F(NormalPlanetTest, LoadedAtAFullLayerShowsItWholeAndCompletesOnTheNextPurchase) {
    // The same 776 that moves on to stage 2 when bought stays in stage 1 when loaded.
    NormalPlanet& mercury = Show(1, 776);
    EXPECT_EQ(mercury.stage, 1);
    EXPECT_EQ(ShownPieces(mercury), 766);
    EXPECT_TRUE(AllShownAtRest(mercury));
    // Grade 777 closes layer 1 and leaves one piece for layer 2, so the layer is reported now and
    // only once.
    mercury.AddPieces(1, false);
    Settle();
    EXPECT_EQ(mercury.stage, 2);
    EXPECT_EQ(ShownPieces(mercury), 1);
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"layer 2"}));
}

TEST_F(NormalPlanetTest, ReloadInTheMiddleOfALayerFliesOnlyTheNextPiece) {
    NormalPlanet& mercury = Show(1, 500);
    EXPECT_EQ(ShownPieces(mercury), 490);
    EXPECT_TRUE(AllShownAtRest(mercury));
    mercury.AddPieces(1, false);
    EXPECT_EQ(world.tweens().activeCount(), 1u);
    EXPECT_TRUE(mercury.planetSeparate->GetChild(490)->gameObject().activeSelf());
    EXPECT_FALSE(mercury.planetSeparate->GetChild(491)->gameObject().activeSelf());
    Settle();
    EXPECT_EQ(ShownPieces(mercury), 491);
    EXPECT_TRUE(AllShownAtRest(mercury));
}

TEST_F(NormalPlanetTest, LoadedCompleteShowsOnlyTheLastWholeModel) {
    NormalPlanet& mercury = Show(1, 2172);
    EXPECT_EQ(mercury.stage, mercury.maxStage);
    EXPECT_TRUE(mercury.planetWhole);
    EXPECT_FALSE(mercury.planetSeparate);
    EXPECT_FALSE(mercury.glowParticle->gameObject().activeSelf());
    EXPECT_EQ(mercury.planetWhole->gameObject().name(), "Mercury_Layer3");
}

TEST_F(NormalPlanetTest, WaitingForLayerOneRefusesUntilTheModelArrives) {
    NormalPlanet& mercury = Show(1);
    // Before its first frame the body has asked for layer 1 and waits for it.
    Transform* orbit = world.Find("Planets")->transform().GetChild(2);
    auto* venus = orbit->GetChild(0)->gameObject().GetComponent<NormalPlanet>();
    venus->gameObject().SetActive(true);
    orbit->gameObject().SetActive(true);
    // A single frame, because Show would settle and the wait would be over before it could be
    // seen.
    world.Step(1.0 / 60);
    EXPECT_TRUE(venus->isWaitingLoad);
    Settle();
    EXPECT_FALSE(venus->isWaitingLoad);
    EXPECT_FALSE(mercury.isWaitingLoad);
}

TEST_F(NormalPlanetTest, TheSunGlowsBrighterAndShowsItsFlameWhenComplete) {
    // The cast holds only for index 0, whose body is a SunScript.
    auto& sun = static_cast<SunScript&>(Show(0));
    sun.AddPieces(9, false);  // grade 10
    EXPECT_FLOAT_EQ(sun.glowParticle->localScale().x, 16.0f);
    sun.AddPieces(1, false);
    Settle();
    // The Sun's glow keeps its full size when layer 1 begins.
    EXPECT_FLOAT_EQ(sun.glowParticle->localScale().x, 16.0f);
    EXPECT_EQ(ShownPieces(sun), 1);
    EXPECT_FALSE(sun.outFireEffect->gameObject().activeSelf());
    // The total is 10 + 600 + 811 + 667 = 2088, and 11 are already there. This one purchase
    // therefore runs through all three layers to the end.
    sun.AddPieces(2088 - 11, false);
    Settle();
    EXPECT_EQ(sun.stage, sun.maxStage);
    EXPECT_TRUE(sun.outFireEffect->gameObject().activeSelf());
}

}  // namespace
