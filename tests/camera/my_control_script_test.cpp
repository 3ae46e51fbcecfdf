/*
 * Taps on a small scene and measures how many atoms each tap adds to the balance. Production is
 * fixed through the grade of a single star, and the steady income is stopped, so a change in the
 * balance can come from the tap alone. The tests cover the amount, where and when a tap counts,
 * and a control without its controller.
 */
#include "camera/my_control_script.h"

#include <gtest/gtest.h>

#include "bodies/vfx_helper.h"
#include "camera/global_touch_manager.h"
#include "camera_test_world.h"
#include "core/game_data_manager.h"
#include "engine/render/camera.h"
#include "game/main_game_controller.h"

namespace {

class MyControlScriptTest : public CameraWorldTest {
protected:
    MyControlScriptTest() {
        engine::GameObject& cameraObject = world.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& container = Build("MainContainer", [&](engine::GameObject& object) {
            production = object.AddComponent<GameDataManager>();
            controller = object.AddComponent<MainGameController>();
        });
        (void)container;
        BuildComponent<GlobalTouchManager>("TouchManager");
        control = &BuildComponent<MyControlScript>("Control", [&](MyControlScript& c) {
            c.mainGameController = controller;
            c.mVfxHelper = world.CreateObject("VfxHelper").AddComponent<VfxHelper>();
        });
        Frames(1);
        // Only taps change the balance in these tests.
        production->addAtomCorou.Stop();
    }

    // Replaces the whole list by one star, so total production equals the grade.
    void SetStarGrade(int grade) { production->nowAllPlanetData.planetList1 = {PlanetData{0, "Sun", grade, false}}; }
    // Returns the change in the balance, so the starting balance doesn't matter.
    int TapEarns() {
        const int before = production->nowAllPlanetData.atomNum;
        Tap(OnView());
        return production->nowAllPlanetData.atomNum - before;
    }

    GameDataManager* production = nullptr;
    MainGameController* controller = nullptr;
    MyControlScript* control = nullptr;
};

struct TapCase {
    int production;  // atoms per second (the star's grade)
    float moneyBonusMulti;
    int earned;
};

class TapAmountTest : public MyControlScriptTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapAmountTest, ATapEarnsHalfTheProductionTripledByABoost) {
    SetStarGrade(GetParam().production);
    // Checks the premise first: if production were off, the amounts below would say nothing about
    // taps.
    ASSERT_EQ(production->GetAllAtomProduct(), GetParam().production);
    production->moneyBonusMulti = GetParam().moneyBonusMulti;
    EXPECT_EQ(TapEarns(), GetParam().earned);
}

// Half of 3 is rounded down to 1, and a production of 0 still earns 1. A multiplier of 2.9 is no
// boost, so 10 earns 5, but 3.0 makes it 15. With production 1 and 3.6, the half becomes 0, is
// lifted to 1 and then tripled to 3.
INSTANTIATE_TEST_SUITE_P(Amounts, TapAmountTest,
                         ::testing::Values(TapCase{3, 1.0f, 1}, TapCase{10, 1.0f, 5}, TapCase{10, 3.0f, 15},
                                           TapCase{10, 2.9f, 5}, TapCase{0, 1.0f, 1}, TapCase{1, 3.6f, 3}));

TEST_F(MyControlScriptTest, ItTapsOnlyWhileEnabledAndOnlyOnTheView) {
    SetStarGrade(10);
    control->SetEnabled(false);
    EXPECT_EQ(TapEarns(), 0);
    control->SetEnabled(true);
    EXPECT_EQ(TapEarns(), 5);
    // Added only now, so the earlier taps meet a view without any UI over it.
    BuildCanvasWithButton();
    const int before = production->nowAllPlanetData.atomNum;
    Tap(OnButton());
    EXPECT_EQ(production->nowAllPlanetData.atomNum, before);
}

TEST_F(MyControlScriptTest, WithoutTheSceneAssemblyATapIsWorthOne) {
    control->mainGameController = nullptr;
    SetStarGrade(10);
    // The amount falls back to 1, but the balance stays as it was, because without the controller
    // the tap isn't credited.
    EXPECT_EQ(control->TapAmount(), 1);
    EXPECT_EQ(TapEarns(), 0);
}

}  // namespace
