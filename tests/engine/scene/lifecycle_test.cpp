/*
 * Pins down the order in which a world calls component hooks: on creation, within a frame, when
 * objects are switched on or off, destroyed, paused, or replaced by a scene load. A recording
 * component writes its hooks into a journal owned by the fixture; a test changes the world, calls
 * Step, then takes the journal and compares it whole. Callbacks placed in the recorder let a test
 * change the world from inside a hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "<name>.<hook>" for each hook it receives.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    // Optional actions that run after the hook is noted, so what they cause appears later in the
    // journal. Awake runs inside AddComponent on an active object, so onAwake can be set in time
    // only where Awake is held back, as in a template.
    std::function<void()> onAwake, onStart, onUpdate;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            // Moved to a local before the call, so the callback stays alive while it runs even if
            // it gives onUpdate a new one.
            auto once = std::move(onUpdate);
            once();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
    Journal& journal_;
    std::string name_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // On an active object the new recorder has already noted Awake and OnEnable when this returns,
    // so tests that care only for later hooks call Take first.
    Recorder& Make(const std::string& name, Transform* parent = nullptr) {
        return *world.CreateObject(name, parent).AddComponent<Recorder>(journal, name);
    }
    Journal Take() { return std::exchange(journal, {}); }

    World world;
    Journal journal;
};

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeUpdateThenLateUpdate) {
    Make("a");
    Make("b");
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateAwakesAtOnceAndFirstUpdatesNextFrame) {
    Recorder& a = Make("a");
    world.Step(1.0 / 60);
    Take();
    // Made in the middle of the update pass: late awakes inside a's Update but has not started, so
    // this frame's Update and LateUpdate pass it by. Its Start opens the next frame, ahead of
    // a.Update.
    a.onUpdate = [&] { Make("late"); };
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"a.Update", "late.Awake", "late.OnEnable", "a.LateUpdate"}));
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"late.Start", "a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringStartStartsInTheSamePass) {
    Recorder& a = Make("a");
    // The start pass also reaches what is added while it runs: child starts right after a, before
    // the first Update, and so takes part in the rest of this frame.
    a.onStart = [&] { Make("child"); };
    Take();
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"a.Start", "child.Awake", "child.OnEnable", "child.Start", "a.Update", "child.Update",
                               "a.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateAwakesOnlyOnceTheWholeBranchIsBuilt) {
    // Instantiate holds back Awake until the builder has returned, which is why "built" comes
    // first in the journal. Then the branch awakes from the parent down, with Awake and OnEnable
    // for the panel before the label's.
    world.resources().RegisterTemplate("Views/Panel", [this](World& w) -> GameObject& {
        GameObject& root = w.CreateObject("Panel");
        auto* rootRecorder = root.AddComponent<Recorder>(journal, "panel");
        // The root looks for its child in Awake, which works only if the child already exists.
        rootRecorder->onAwake = [&root, this] { journal.push_back(root.Find("Label") ? "found" : "missing"); };
        w.CreateObject("Label", &root.transform()).AddComponent<Recorder>(journal, "label");
        journal.push_back("built");
        return root;
    });
    GameObject& canvas = world.CreateObject("Canvas");
    GameObject* panel = world.Instantiate("Views/Panel", &canvas.transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &canvas.transform());
    EXPECT_EQ(Take(), (Journal{"built", "panel.Awake", "found", "panel.OnEnable", "label.Awake", "label.OnEnable"}));
    EXPECT_EQ(world.Instantiate("Views/Missing"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    GameObject& holder = world.CreateObject("holder");
    holder.SetActive(false);
    holder.AddComponent<Recorder>(journal, "r");
    world.Step(1.0 / 60);
    EXPECT_TRUE(Take().empty());
    holder.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"r.Awake", "r.OnEnable"}));
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheBranchAndReactivatingEnablesIt) {
    GameObject& parent = world.CreateObject("p");
    Make("c", &parent.transform());
    world.Step(1.0 / 60);
    Take();
    parent.SetActive(false);
    // The child's own switch stays on and only the parent's is off, which activeSelf and
    // activeInHierarchy tell apart. Find passes over the child meanwhile; FindIncludingInactive
    // still returns it.
    EXPECT_FALSE(world.FindIncludingInactive("p/c")->activeInHierarchy());
    EXPECT_TRUE(world.FindIncludingInactive("p/c")->activeSelf());
    EXPECT_EQ(world.Find("p/c"), nullptr);
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"c.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"c.OnEnable"}));
}

// The frame's passes skip what cannot run, and must still see each change as it happens: a
// hook that turns a later component on or off runs it, or not, in the same pass.
struct MidPassCase {
    const char* name;
    void (*before)(Recorder& b, Recorder& c);  // between frames, a frame ahead
    void (*during)(Recorder& b, Recorder& c);  // from a's Update
    Journal expected;
};

class MidPassTest : public LifecycleTest, public ::testing::WithParamInterface<MidPassCase> {};

TEST_P(MidPassTest, ALaterComponentRunsAsItIsWhenItsTurnComes) {
    const MidPassCase& test = GetParam();
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    Recorder& c = Make("c");
    world.Step(1.0 / 60);
    // A full frame then runs in the starting state, so a pass that remembers who can run has had
    // the chance to do so before the change comes.
    test.before(b, c);
    world.Step(1.0 / 60);
    Take();
    a.onUpdate = [&] { test.during(b, c); };
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), test.expected);
}

// With b switched off from a's Update, for example, b.OnDisable lands right after a.Update and b
// gets neither Update nor LateUpdate in that frame. With c activated there, c.OnEnable comes even
// before b.Update, while c.Update keeps its place after b.
INSTANTIATE_TEST_SUITE_P(
    Changes, MidPassTest,
    ::testing::Values(
        MidPassCase{"Enabled", [](Recorder& b, Recorder&) { b.SetEnabled(false); },
                    [](Recorder& b, Recorder&) { b.SetEnabled(true); },
                    {"a.Update", "b.OnEnable", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        MidPassCase{"Activated", [](Recorder&, Recorder& c) { c.gameObject().SetActive(false); },
                    [](Recorder&, Recorder& c) { c.gameObject().SetActive(true); },
                    {"a.Update", "c.OnEnable", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        MidPassCase{"Disabled", [](Recorder&, Recorder&) {}, [](Recorder& b, Recorder&) { b.SetEnabled(false); },
                    {"a.Update", "b.OnDisable", "c.Update", "a.LateUpdate", "c.LateUpdate"}},
        MidPassCase{"Deactivated", [](Recorder&, Recorder&) {},
                    [](Recorder&, Recorder& c) { c.gameObject().SetActive(false); },
                    {"a.Update", "c.OnDisable", "b.Update", "a.LateUpdate", "b.LateUpdate"}}),
    [](const ::testing::TestParamInfo<MidPassCase>& param) { return std::string(param.param.name); });

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameParentFirst) {
    Recorder& parent = Make("p");
    Make("c", &parent.transform());
    world.Step(1.0 / 60);
    Take();
    Ref<GameObject> ref(&parent.gameObject());
    Ref<Recorder> component(&parent);
    world.Destroy(&parent.gameObject());
    EXPECT_TRUE(ref);  // still there, and still updating, until the frame ends
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "p.OnDestroy",
                               "c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(world.Find("p"), nullptr);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Recorder& r = Make("r");
    Ref<GameObject> ref(&r.gameObject());
    world.Destroy(&r.gameObject(), 0.5);
    // 29 frames make 29/60, about 0.483 s, short of the 0.5 s delay; the thirtieth reaches 30/60
    // and the object goes at the end of that same frame.
    for (int i = 0; i < 29; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(ref);
    world.Step(1.0 / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    Recorder& r = Make("r");
    world.Step(1.0 / 60);
    Take();
    // Given a component instead of an object, Destroy also waits for the end of the frame, so r
    // still gets this frame's Update and LateUpdate.
    world.Destroy(&r);
    world.Step(1.0 / 60);
    EXPECT_EQ(Take(), (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    ASSERT_NE(world.Find("r"), nullptr);
    EXPECT_EQ(world.Find("r")->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, PauseResumeAndQuitReachActiveComponents) {
    Make("a");
    world.CreateObject("off").SetActive(false);
    // Added while its object is off, so it has not awoken and gets none of the application's
    // hooks.
    world.FindIncludingInactive("off")->AddComponent<Recorder>(journal, "off");
    Take();
    world.ApplicationPause(true);
    world.ApplicationPause(false);
    world.ApplicationQuit();
    EXPECT_EQ(Take(), (Journal{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsTheKeptOnes) {
    world.scenes().Register("One", [this](World&) { Make("first"); });
    world.scenes().Register("Two", [this](World&) { Make("second"); });
    world.scenes().LoadSceneImmediately("One");
    Recorder& kept = Make("kept");
    // Exempts the object from the clearing that a scene load does; "first", made by scene One's
    // builder, has no such exemption and goes.
    world.DontDestroyOnLoad(kept.gameObject());
    Take();
    ASSERT_TRUE(world.scenes().LoadScene("Two"));
    world.Step(1.0 / 60);
    EXPECT_EQ(world.scenes().activeScene(), "Two");
    EXPECT_EQ(world.Find("first"), nullptr);
    EXPECT_NE(world.Find("kept"), nullptr);
    EXPECT_NE(world.Find("second"), nullptr);
    EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
}

TEST_F(LifecycleTest, BackgroundLoadHoldsActivationUntilAllowed) {
    world.scenes().Register("Start", [](World&) {});
    world.scenes().Register("Next", [this](World&) { Make("next"); });
    world.scenes().LoadSceneImmediately("Start");
    auto op = world.scenes().LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    // Set before the first Step, so the load cannot switch scenes before the test looks.
    op->allowSceneActivation = false;
    // Below any real progress, so the first comparison passes even at 0.
    float last = -1;
    for (int i = 0; i < 20; ++i) {
        world.Step(1.0 / 60);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // A held load waits at 0.9 and is not done, with the old scene still active. The last tenth
    // comes with the activation, in the first Step after it is allowed.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.scenes().activeScene(), "Start");
    op->allowSceneActivation = true;
    world.Step(1.0 / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(world.scenes().activeScene(), "Next");
    EXPECT_NE(world.Find("next"), nullptr);
}

}  // namespace
}  // namespace engine
