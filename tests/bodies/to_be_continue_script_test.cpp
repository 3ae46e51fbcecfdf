// The stand-in body: it shows its glow when it starts and when a grade is handed to it, and
// no piece, grade or swap changes anything else about it.
#include <gtest/gtest.h>

#include <vector>

#include "bodies/to_be_continue_script.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"

namespace {

class ToBeContinueTest : public ::testing::Test {
protected:
    ToBeContinueTest() {
        engine::GameObject& object = world.CreateObject("ToBeContinue");
        glow = &world.CreateObject("Glow");
        glow->transform().SetParent(&object.transform());
        glow->SetActive(false);
        model = &world.CreateObject("Model");
        model->transform().SetParent(&object.transform());
        body = object.AddComponent<ToBeContinueScript>();
        body->glowParticle = glow;
    }
    // Everything a build-up could change: the look of each child and the body's own size.
    std::vector<float> Look() const {
        const engine::Transform& root = body->transform();
        std::vector<float> look{root.localScale().x, root.localPosition().x, static_cast<float>(root.childCount())};
        for (int i = 0; i < root.childCount(); ++i) {
            const engine::Transform* child = root.GetChild(i);
            look.push_back(child->gameObject().activeSelf() ? 1.0f : 0.0f);
            look.push_back(child->localScale().x);
        }
        return look;
    }

    engine::World world;
    engine::GameObject* glow = nullptr;
    engine::GameObject* model = nullptr;
    ToBeContinueScript* body = nullptr;
};

TEST_F(ToBeContinueTest, ItGlowsOnceItStarts) {
    EXPECT_FALSE(glow->activeSelf());
    test_support::StepFrames(world, 1);
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(ToBeContinueTest, AGradeHandedToItShowsTheGlowEvenBeforeItStarts) {
    body->InitData(37, "Earth");
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(ToBeContinueTest, PiecesGradesAndSwapsLeaveItsLookAsItIs) {
    test_support::StepFrames(world, 1);
    const std::vector<float> before = Look();
    for (int i = 0; i < 50; ++i) body->AddPieces(i, i % 2 == 0);
    body->InitData(999, "Anything");
    body->SwapPlanet();
    test_support::StepFrames(world, 180);
    EXPECT_EQ(Look(), before);
    EXPECT_FALSE(body->isWaitingLoad) << "it never holds purchases back";
}

}  // namespace
