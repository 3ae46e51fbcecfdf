/*
 * Boots the real game scene and checks the visual effects: the burst and the amount at each tap,
 * and the effect on a planet whose layer is completed. Taps go straight into the static touch
 * event, and the tests then look for the results among the children of the camera or of the first
 * orbit. Bursts and amounts come from a shared ObjectPools instance that hides and reuses them, so
 * the tests tell objects that exist from objects that are shown. Effects appear and vanish over
 * time, which makes the number of frames or seconds stepped part of each check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/object_pools.h"
#include "bodies/stroke_text.h"
#include "bodies/vfx_helper.h"
#include "camera/global_touch_manager.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scenes/game_registry.h"
#include "tests/support/frames.h"
#include "tests/support/fresh_store.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The real game scene, tapped the way the touch recogniser reports a finger going down.
class EffectsSceneTest : public ::testing::Test {
protected:
    EffectsSceneTest() {
        RegisterGame(world);
        engine::PlayerPrefs::SetInt(Constants::PREF_IS_FIRST_PLAY, 1);
    }

    void Boot() {
        world.scenes().LoadSceneImmediately("MyGame");
        test_support::StepSeconds(world, 0.5);
    }
    void Tap(engine::vec2 screen) { GlobalTouchManager::TouchDownEvent.Invoke(engine::vec3(screen, 0.0f)); }
    Transform& CameraTransform() { return engine::Camera::main(world)->transform(); }
    VfxHelper& Helper() { return *world.Find("VfxHelper")->GetComponent<VfxHelper>(); }

    // Burst and amount objects the pool ever made in this scene: they stay under the camera.
    struct Made {
        // The first two numbers include hidden objects waiting for reuse. The third counts active
        // ones of both kinds, so a single tap gives 2.
        int bursts = 0, texts = 0, shown = 0;
    };
    Made CountMade() {
        Made made;
        // Pooled objects are named after the identity number of the prefab they were made from,
        // which is how bursts are recognised.
        const std::string burstName = std::to_string(ObjectPools::GetInstance().IdentityOf(Helper().touchPopGo));
        for (const Transform* child : CameraTransform().children()) {
            const GameObject& object = child->gameObject();
            if (object.GetComponent<StrokeText>()) ++made.texts;
            else if (object.name() == burstName) ++made.bursts;
            else continue;
            if (object.activeSelf()) ++made.shown;
        }
        return made;
    }
    int UpgradeEffects() {
        int count = 0;
        for (const Transform* child : world.Find("MainContainer/Planets/Orbit_0")->transform().children()) {
            if (child->gameObject().name() == "UpgradeFX") ++count;
        }
        return count;
    }

    FreshStore store;
    engine::World world;
};

TEST_F(EffectsSceneTest, SteadyTappingReusesTheBurstsOnceASecondsWorthIsMade) {
    Boot();
    // 200 taps, one every third frame (20 a second), for ten seconds.
    Made afterOneSecond;
    for (int tap = 0; tap < 200; ++tap) {
        // The finger wanders by at most 6 pixels, near enough for every amount to join the same
        // running total.
        Tap({200.0f + static_cast<float>(tap % 7), 300.0f});
        test_support::StepFrames(world, 3);
        // By now 41 taps and 123 frames have passed, a little over two seconds, so the first
        // bursts have had time to return.
        if (tap == 40) afterOneSecond = CountMade();
    }
    const Made made = CountMade();
    // A burst is busy for about a second and 20 taps come in that time, so about 20 objects are
    // needed. The upper bound allows two more.
    EXPECT_GE(made.bursts, 20);
    EXPECT_LE(made.bursts, 22);
    EXPECT_EQ(made.texts, 1);  // the amounts add up on one running total under the finger
    EXPECT_EQ(made.bursts, afterOneSecond.bursts);  // nothing new after the first seconds
    test_support::StepSeconds(world, 1.2);
    EXPECT_EQ(CountMade().shown, 0);  // every one went back
}

TEST_F(EffectsSceneTest, TheBurstAndTheAmountShowWhereThePlayerTapped) {
    Boot();
    const engine::vec2 tapped{150.0f, 420.0f};
    Tap(tapped);
    test_support::StepFrames(world, 1);
    const engine::Camera& camera = *engine::Camera::main(world);
    bool sawBurst = false;
    for (const Transform* child : CameraTransform().children()) {
        const GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.name() == "TapScreen") continue;
        // Projecting the object back to the screen lets it be compared with the tap in pixels,
        // whatever its depth before the camera.
        const engine::vec3 screen = camera.WorldToScreenPoint(child->position());
        if (object.GetComponent<StrokeText>()) {
            EXPECT_EQ(object.GetComponent<StrokeText>()->text(), "+1 ");
            EXPECT_NEAR(screen.x, tapped.x, 30.0f);  // nudged sideways, rising
            continue;
        }
        sawBurst = true;
        EXPECT_NEAR(screen.x, tapped.x, 0.5f);
        EXPECT_NEAR(screen.y, tapped.y, 0.5f);
        EXPECT_FLOAT_EQ(child->localScale().x, 0.5f);
    }
    // Without this flag the loop would also pass if no burst had appeared at all.
    EXPECT_TRUE(sawBurst);
}

TEST_F(EffectsSceneTest, FastTapsAtOnePlaceAddUpOnOneAmountAndSlowOrDistantOnesRiseOnTheirOwn) {
    Boot();
    // Collects the texts of the visible amounts. Hidden labels in the pool keep their place under
    // the camera and must not count.
    const auto shownAmounts = [&] {
        std::vector<std::string> texts;
        for (const Transform* child : CameraTransform().children()) {
            const auto* label = child->gameObject().GetComponent<StrokeText>();
            if (label && child->gameObject().activeSelf()) texts.push_back(label->text());
        }
        return texts;
    };
    for (int tap = 0; tap < 12; ++tap) {
        Tap({300.0f, 500.0f});
        test_support::StepFrames(world, 6);  // ten a second, as the auto-tap does
    }
    // Each tap is worth 1 and comes 0.1 s after the last, so twelve of them end as one label and
    // not as twelve.
    EXPECT_EQ(shownAmounts(), std::vector<std::string>{"+12 "});
    Tap({900.0f, 1500.0f});  // far from the total: an amount of its own
    test_support::StepFrames(world, 1);
    EXPECT_EQ(shownAmounts().size(), 2u);
    test_support::StepSeconds(world, 1.1);  // both gone
    Tap({300.0f, 500.0f});
    test_support::StepFrames(world, 1);
    // Once the old total has gone, a tap at the same place starts again at 1 and does not go on to
    // 13.
    EXPECT_EQ(shownAmounts(), std::vector<std::string>{"+1 "});
}

TEST_F(EffectsSceneTest, AReloadedSceneStartsWithAFreshPool) {
    Boot();
    // No frame passes between these taps, so no burst can come back in time to be reused and ten
    // are made.
    for (int tap = 0; tap < 10; ++tap) Tap({300.0f, 300.0f});
    test_support::StepSeconds(world, 1.5);  // all ten idle in the pool
    ASSERT_TRUE(ObjectPools::HasInstance());
    world.scenes().LoadSceneImmediately("MyGame");
    test_support::StepFrames(world, 2);
    // Asked before the next tap, because that tap brings a new pool into being.
    EXPECT_FALSE(ObjectPools::HasInstance());
    Tap({300.0f, 300.0f});
    test_support::StepFrames(world, 1);
    ObjectPools& pools = ObjectPools::GetInstance();
    EXPECT_TRUE(pools.pools1.empty());
    for (const auto& [key, idle] : pools.pools2) EXPECT_TRUE(idle.empty()) << key;
    const Made made = CountMade();
    // One burst and not eleven: those of the old scene went with its camera.
    EXPECT_EQ(made.bursts, 1);
    EXPECT_EQ(made.shown, 2);
}

TEST_F(EffectsSceneTest, TheLayerEffectPlaysOncePerCompletedLayerInTheFirstGalaxyOnly) {
    struct Case {
        int galaxy;
        int grade;   // one grade before the first layer is full
        int effects;
    };
    // Grade 609 is one short of a full first layer in galaxy 1, and 710 is the same in galaxy 4.
    // The first upgrade completes the layer and the second begins the next, so a count of 1 shows
    // that the second played nothing.
    for (const Case& c : {Case{1, 609, 1}, Case{4, 710, 0}}) {
        SCOPED_TRACE(c.galaxy);
        GameData::SetCurrentGalaxyIndex(c.galaxy);
        GameData::SetMoneyNumLevel(c.galaxy - 1);
        AllPlanetData record = GameData::GetAllGameData();
        // Enough atoms to pay for both upgrades, and still within a 32-bit int, which ends at
        // 2147483647.
        record.atomNum = 2000000000;
        *record.PlanetList(c.galaxy) = {PlanetData{0, "Sun", c.grade, false}};
        // Saved before Boot, since the scene takes its planets and atoms from the store when it
        // loads.
        GameData::SaveDataWhenLeave(record);
        Boot();
        auto* manager = world.Find("MainContainer")->GetComponent<GameDataManager>();
        ASSERT_TRUE(manager->UpdatePlanetGradeAt(0));  // the layer is full
        ASSERT_TRUE(manager->UpdatePlanetGradeAt(0));  // a piece of the next
        test_support::StepFrames(world, 2);
        EXPECT_EQ(UpgradeEffects(), c.effects);
        test_support::StepSeconds(world, 3.5);
        EXPECT_EQ(UpgradeEffects(), 0);  // gone after three seconds
    }
}

// Galaxy 6 never opens, but a store that names it still builds its scene: bodies without
// layers, nothing missing, nothing logged above information.
TEST_F(EffectsSceneTest, TheSixthGalaxysSceneLoadsWithoutErrors) {
    GameData::SetCurrentGalaxyIndex(6);
    GameData::SetMoneyNumLevel(5);
    // Capturing starts before Boot so that messages from loading the scene are included.
    engine::LogCapture log;
    Boot();
    Tap({300.0f, 300.0f});
    auto* manager = world.Find("MainContainer")->GetComponent<GameDataManager>();
    manager->SetPanelAddNum(10);
    // The result is ignored on purpose: here it matters that the call logs nothing at warning
    // level or above, not whether the upgrade succeeds.
    manager->UpdatePlanetGradeAt(0);
    test_support::StepSeconds(world, 2.0);
    EXPECT_TRUE(world.Find("MainContainer/Planets/Orbit_0/6_Planet1"));
    for (const auto& line : log.lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
