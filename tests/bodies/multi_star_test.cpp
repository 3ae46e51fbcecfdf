#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/register_body_models.h"
#include "bodies/body_reports.h"
#include "bodies/sun_double_script.h"
#include "bodies/sun_three_script.h"
#include "core/game_data.h"
#include "engine/scene/world.h"
#include "game/galaxy_system.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"

namespace {

using engine::Transform;

class LayerLog : public engine::Component, public BodyReports {
public:
    std::vector<std::string> lines;
    void StartDoneLayer(int layerNum, bool) override { lines.push_back("layer " + std::to_string(layerNum)); }
    void StartFinishView(int planetIndex) override { lines.push_back("finish " + std::to_string(planetIndex)); }
    void AddAchievementProgress(const std::string&, int progress) override { points += progress; }
    int points = 0;
};

// The star of galaxy 2 or 3 in its system object, shown as the scene assembly shows it.
class MultiStarTest : public ::testing::Test {
protected:
    MultiStarScript& Show(int galaxy, int savedGrade = 0) {
        GameData::SetCurrentGalaxyIndex(galaxy);
        assets::RegisterBodyModels(world.resources(), [](int g, int index) {
            const auto table = GameData::PiecesOf(g, index);
            return std::vector<int>(table.begin(), table.end());
        });
        log = world.CreateObject("Reports").AddComponent<LayerLog>();
        world.InstantiateWith([galaxy](engine::World& w) -> engine::GameObject& { return BuildGalaxySystem(w, galaxy); });
        Transform* orbit = world.Find("Planets")->transform().GetChild(0);
        auto* star = orbit->GetChild(0)->gameObject().GetComponent<MultiStarScript>();
        if (savedGrade > 0) star->InitData(savedGrade, "");
        star->gameObject().SetActive(true);
        orbit->gameObject().SetActive(true);
        Settle();
        return *star;
    }
    void Settle() { test_support::StepFrames(world, 60); }
    // Which pieces each star shows, as child indexes, and whether all of them are at rest.
    static std::vector<std::vector<int>> Shown(const MultiStarScript& star, bool* atRest = nullptr) {
        std::vector<std::vector<int>> shown;
        for (const auto& container : star.planetSeparates) {
            shown.emplace_back();
            if (!container) continue;
            for (int i = 0; i < container->childCount(); ++i) {
                const Transform* piece = container->GetChild(i);
                if (!piece->gameObject().activeSelf()) continue;
                shown.back().push_back(i);
                if (atRest && piece->localPosition().x > 1000.0f) *atRest = false;
            }
        }
        return shown;
    }
    using Pieces = std::vector<std::vector<int>>;

    FreshStore store;
    engine::World world;
    LayerLog* log = nullptr;
};

TEST_F(MultiStarTest, DoubleStarGlowsTogetherThenDealsPiecesToAAndB) {
    MultiStarScript& star = Show(2);
    star.AddPieces(19, false);  // grade 20
    for (const auto& glow : star.glowParticles) EXPECT_FLOAT_EQ(glow->localScale().x, 16.0f);
    star.AddPieces(1, false);
    Settle();
    for (const auto& glow : star.glowParticles) EXPECT_FLOAT_EQ(glow->localScale().x, 10.0f);
    EXPECT_EQ(Shown(star), (Pieces{{0}, {}}));
    star.AddPieces(1, false);
    Settle();
    EXPECT_EQ(Shown(star), (Pieces{{0}, {0}}));
    ASSERT_EQ(star.planetSeparates.size(), 2u);
    EXPECT_EQ(star.planetSeparates[0]->childCount(), 701);
    EXPECT_EQ(star.planetSeparates[1]->childCount(), 701);
}

TEST_F(MultiStarTest, DoubleStarReloadedMidLayerShowsTheSamePiecesAtRest) {
    MultiStarScript& star = Show(2, 25);  // five pieces: A 0, 1, 2 and B 0, 1
    bool atRest = true;
    EXPECT_EQ(Shown(star, &atRest), (Pieces{{0, 1, 2}, {0, 1}}));
    EXPECT_TRUE(atRest);
    EXPECT_FALSE(star.isWaitingLoad);
    // The sixth piece of the layer is B's turn, so dealing goes on from the saved grade and does
    // not begin again at A.
    star.AddPieces(1, false);
    Settle();
    EXPECT_EQ(Shown(star), (Pieces{{0, 1, 2}, {0, 1, 2}}));
}

TEST_F(MultiStarTest, DoubleStarOvershootingALayerSwapsBothStarsAndCarriesTheRest) {
    MultiStarScript& star = Show(2, 20 + 1400);
    star.AddPieces(5, false);  // two to fill layer 1, three into layer 2
    Settle();
    EXPECT_EQ(star.stage, 2);
    // The three left over are dealt A, B, A, so the turn starts afresh with each layer.
    EXPECT_EQ(Shown(star), (Pieces{{0, 1}, {0}}));
    ASSERT_EQ(star.planetWholes.size(), 2u);
    EXPECT_TRUE(star.planetWholes[0] && star.planetWholes[1]);
    for (const auto& glow : star.glowParticles) EXPECT_FALSE(glow);  // gone from stage 2 on
    EXPECT_EQ(log->lines, std::vector<std::string>{"layer 2"});
}

TEST_F(MultiStarTest, APurchaseThatFinishesTheStarReportsEveryLayerLeftAndTheFinish) {
    MultiStarScript& star = Show(2, 20 + 1400);
    star.AddPieces(5349 - 1420, false);
    Settle();
    EXPECT_EQ(star.stage, 5);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"layer 2", "layer 3", "layer 4", "finish 0"}));
    EXPECT_EQ(log->points, 4);
}

TEST_F(MultiStarTest, TripleStarDealsPiecesToABAndCInTurn) {
    MultiStarScript& star = Show(3);
    star.AddPieces(29, false);  // grade 30
    for (const auto& glow : star.glowParticles) EXPECT_FLOAT_EQ(glow->localScale().x, 4.0f * (1.0f + 0.15f * 30.0f));
    star.AddPieces(1, false);
    EXPECT_EQ(Shown(star), (Pieces{{0}, {}, {}}));
    EXPECT_FALSE(star.isWaitingLoad);  // loaded at once
    star.AddPieces(2, false);
    EXPECT_EQ(Shown(star), (Pieces{{0}, {0}, {0}}));
    star.AddPieces(1, false);
    EXPECT_EQ(Shown(star), (Pieces{{0, 1}, {0}, {0}}));
    for (const auto& container : star.planetSeparates) EXPECT_EQ(container->childCount(), 786);
}

TEST_F(MultiStarTest, TripleStarLoadedCompleteShowsItsLastWholeModelsAndFlames) {
    MultiStarScript& star = Show(3, 6282);
    EXPECT_EQ(star.stage, star.maxStage);
    ASSERT_EQ(star.planetWholes.size(), 3u);
    const std::vector<std::string> names{"3_Planet1_Layer3", "3_Planet1_LayerB3", "3_Planet1_LayerC3"};
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(star.planetWholes[i]);
        EXPECT_EQ(star.planetWholes[i]->gameObject().name(), names[i]);
        EXPECT_EQ(star.planetWholes[i]->localPosition(), star.PlacementOf(static_cast<int>(i)));
    }
    EXPECT_TRUE(star.outFireEffect->gameObject().activeSelf());
    EXPECT_TRUE(star.planetSeparates.empty());
    star.AddPieces(1, false);
    EXPECT_EQ(log->lines, std::vector<std::string>{"finish 0"});
}

}  // namespace
