/*
 * Feeds short scripts to a ScenarioRunner driving an Application over the headless backend, then
 * checks whether they passed, at which line they ended and with what message. The scripts act on
 * scenes built in code, whose button listeners change a label and a pref, so a later expect-text
 * shows that a click went all the way from script to listener. Scenes are registered before the
 * script boots them. PlayerPrefs is reached through static calls, so the fixture puts a store in
 * memory behind it for the length of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/headless/scenario_runner.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A scene with a counter button, a hidden button and a label.
void BuildCounterScene(World& world) {
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& label = world.CreateObject("Label", &canvas.transform());
    label.AddComponent<RectTransform>()->SetAnchored({0.5f, 0.9f}, {0, 0}, {600, 100});
    Text* text = label.AddComponent<Text>();
    text->text = "0";
    auto makeButton = [&](const char* name, vec2 anchor) -> Button& {
        GameObject& object = world.CreateObject(name, &canvas.transform());
        object.AddComponent<RectTransform>()->SetAnchored(anchor, {0, 0}, {300, 150});
        object.AddComponent<Image>();
        return *object.AddComponent<Button>();
    };
    Button& add = makeButton("Add", {0.5f, 0.5f});
    // The label's text is the counter itself: a click parses it, adds one and writes it back, so
    // "0" becomes "1" and COUNT is set to 1. The pointer is captured by value because the listener
    // runs after this function has returned.
    add.AddListener([text] {
        text->text = std::to_string(std::stoi(text->text) + 1);
        PlayerPrefs::SetInt("COUNT", std::stoi(text->text));
    });
    Button& hidden = makeButton("Hidden", {0.5f, 0.2f});
    // Overwrites the number, so a click that got through to the hidden button would show in the
    // next expect-text.
    hidden.AddListener([text] { text->text = "hidden fired"; });
    hidden.gameObject().SetActive(false);
}

// Keeps everything typed, frame by frame.
class TypedLog : public Component {
public:
    std::string seen;
    // Tells text delivered once from text repeated in later frames, which a look at the final
    // string alone would explain less well.
    int framesWithText = 0;

protected:
    void Update() override {
        seen += world().input().inputString();
        framesWithText += world().input().inputString().empty() ? 0 : 1;
    }
};

class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        // A new store for each test, so a COUNT left by one cannot be read by the next.
        PlayerPrefs::SetBackend(std::make_shared<MemoryPrefs>());
        world.scenes().Register("Counter", BuildCounterScene);
    }
    // Runs before the members are destroyed, so world and app go down after this fixture's store
    // has been taken out of PlayerPrefs.
    ~ScenarioRunnerTest() override { PlayerPrefs::SetBackend(nullptr); }

    // The name t.scn is what failure messages begin with. A second call uses the same runner and
    // world, so a script that follows a booted one can act on the scene without a boot of its own.
    ScenarioResult Run(const std::string& script) {
        std::istringstream stream(script);
        return runner.Run(stream, "t.scn");
    }

    // The order of these members matters: app is built from world and backend, runner from app and
    // the backend's step, and they are destroyed in reverse.
    World world;
    HeadlessBackend backend;
    Application app{world, backend};
    ScenarioRunner runner{app, backend.step()};
};

TEST_F(ScenarioRunnerTest, PassingScriptClicksThroughInputAndChecks) {
    // Two clicks take the label from 0 to 2 and the repeated three to 5, which is also the COUNT
    // stored by the last one. Clicking the inactive button is no error, but the 2 checked right
    // after it shows that its listener did not run.
    const auto result = Run(R"(# a comment line
set-pref GREETING string hello
boot Counter
click Canvas/Add
click Canvas/Add     # trailing comment
click Canvas/Hidden
expect-text Canvas/Label 2
repeat 3 click Canvas/Add
expect-text Canvas/Label 5
expect-active Canvas/Hidden false
expect-pref COUNT 5
expect-pref GREETING hello
wait 0.5
expect-scene Counter
quit
)");
    EXPECT_TRUE(result.passed) << result.message;
}

TEST_F(ScenarioRunnerTest, BootStartsAtTheChosenSceneAndTypedTextReachesTheGameOnce) {
    world.scenes().Register("Typing", [](World& w) { w.CreateObject("Log").AddComponent<TypedLog>(); });
    // An unknown name is refused and leaves the earlier choice in place, here the Counter scene
    // the fixture registered.
    EXPECT_FALSE(world.scenes().SetFirstScene("Nowhere"));
    EXPECT_EQ(world.scenes().firstScene(), "Counter");
    ASSERT_TRUE(world.scenes().SetFirstScene("Typing"));
    EXPECT_EQ(world.scenes().Names(), (std::vector<std::string>{"Counter", "Typing"}));
    // A boot without a name takes the first scene, now Typing. The wait puts frames without typing
    // between the two texts, so input that lingered would be added to seen again.
    const auto result = Run("boot\ntype Gaia 地球\nwait 0.5\ntype x\nexpect-scene Typing\n");
    ASSERT_TRUE(result.passed) << result.message;
    const TypedLog* log = world.Find("Log")->GetComponent<TypedLog>();
    EXPECT_EQ(log->seen, "Gaia 地球x");
    EXPECT_EQ(log->framesWithText, 2);
}

TEST_F(ScenarioRunnerTest, FailingCheckStopsWithItsLineAndMessage) {
    const auto result = Run("boot Counter\nclick Canvas/Add\nexpect-text Canvas/Label 5\nclick Canvas/Add\n");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.line, 3);
    EXPECT_EQ(result.message, "t.scn:3: expected text \"5\" at Canvas/Label, found \"1\"");
}

TEST_F(ScenarioRunnerTest, TheProgramsOwnCommandsRunBeforeBootAndReportTheirFailures) {
    std::vector<std::string> seen;
    // The handler gets the command's own name as words[0], so one value makes a size of 2. An
    // empty return means success; any other text becomes part of the failure message.
    runner.AddCommand("set-thing", [&](const std::vector<std::string>& words) -> std::string {
        if (words.size() != 2) return "set-thing needs a value";
        seen.push_back(words[1]);
        return {};
    });
    EXPECT_TRUE(Run("set-thing 42\nboot Counter\nset-thing 7\n").passed);
    EXPECT_EQ(seen, (std::vector<std::string>{"42", "7"}));
    const auto result = Run("set-thing\n");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.line, 1);
    EXPECT_NE(result.message.find("set-thing needs a value"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, BadCommandsAreReported) {
    struct Case {
        const char* script;
        int line;
        // Only a part of the expected message, so the wording around it can change without
        // touching the table.
        const char* fragment;
    };
    // The numbers sit just outside the ranges: 3600.5 and -1 for wait, 0 and 10001 for repeat. The
    // nan case matters because nan compares false with both bounds, so a test for "below 0 or
    // above 3600" would let it through. A failure inside repeat also names the round, as in "time
    // 1 of 3".
    for (const Case& c : {Case{"click Canvas/Add\n", 1, "before boot"}, Case{"boot Nowhere\n", 1, "no scene named"},
                          Case{"boot Counter\nset-pref A int 1\n", 2, "after boot"},
                          Case{"set-pref A int x\n", 1, "not an int"}, Case{"boot Counter\nfly\n", 2, "unknown command"},
                          Case{"boot Counter\nclick Canvas/Nope\n", 2, "no object"},
                          Case{"boot Counter\nclick Canvas/Label\n", 2, "not a button"},
                          Case{"boot Counter\nwait 3600.5\n", 2, "from 0 to 3600"},
                          Case{"boot Counter\nwait nan\n", 2, "from 0 to 3600"},
                          Case{"boot Counter\nwait inf\n", 2, "from 0 to 3600"},
                          Case{"boot Counter\nwait -1\n", 2, "from 0 to 3600"},
                          Case{"boot Counter\nwait\n", 2, "usage: wait SECONDS"},
                          Case{"boot Counter\nexpect-text Canvas/Label\n", 2, "usage: expect-text PATH TEXT"},
                          Case{"set-pref A int\n", 1, "usage: set-pref KEY int|float|string VALUE"},
                          Case{"alias a/b Canvas\n", 1, "no '/'"},
                          Case{"boot Counter\nboot Counter\n", 2, "after boot"},
                          Case{"boot Counter\nrepeat 0 click Canvas/Add\n", 2, "a count from 1 to 10000"},
                          Case{"boot Counter\nrepeat 10001 click Canvas/Add\n", 2, "a count from 1 to 10000"},
                          Case{"boot Counter\nrepeat 2 repeat 2 click Canvas/Add\n", 2, "does not nest"},
                          Case{"boot Counter\nrepeat 3 click Canvas/Nope\n", 2, "no object at Canvas/Nope (time 1 of 3)"},
                          Case{"repeat 2 click Canvas/Add\n", 1, "click before boot"}}) {
        // Everything is built anew for each case, since a world already booted by an earlier one
        // would spoil the "before boot" checks.
        World w;
        w.scenes().Register("Counter", BuildCounterScene);
        HeadlessBackend b;
        Application a(w, b);
        ScenarioRunner r(a, b.step());
        std::istringstream stream(c.script);
        const auto result = r.Run(stream, "t.scn");
        EXPECT_FALSE(result.passed) << c.script;
        EXPECT_EQ(result.line, c.line) << c.script;
        EXPECT_NE(result.message.find(c.fragment), std::string::npos) << result.message;
    }
}

TEST_F(ScenarioRunnerTest, AliasesStandForTheStartOfAPath) {
    // An alias may build on an earlier one: label is ui/Label, and so Canvas/Label. The canvas has
    // three children, Label, Add and Hidden, but Hidden is inactive, so expect-active-children
    // finds 2.
    const auto result = Run(R"(alias ui Canvas
alias label ui/Label
boot Counter
click ui/Add
expect-text label 1
expect-text ui/Label 1
expect-active ui true
expect-active-children ui 2
expect-text Canvas/Label 1
)");
    EXPECT_TRUE(result.passed) << result.message;
    // Only a whole first step is an alias: "uix" is a path of its own.
    const auto unknown = Run("click uix/Add\n");
    EXPECT_FALSE(unknown.passed);
    EXPECT_NE(unknown.message.find("no object at uix/Add"), std::string::npos) << unknown.message;
}

TEST_F(ScenarioRunnerTest, AStringPrefKeepsTheRestOfTheLine) {
    // The blanks before the value and at the end of the line are dropped, while the tab inside the
    // value stays.
    const auto result = Run("set-pref NAME string  two words\tand a tab   \nboot Counter\nquit\n");
    EXPECT_TRUE(result.passed) << result.message;
    EXPECT_EQ(PlayerPrefs::GetString("NAME"), "two words\tand a tab");
}

TEST_F(ScenarioRunnerTest, AFolderIsNoScript) {
    // On Linux a folder can be opened for reading yet gives no text, so it needs a message of its
    // own to be told from an empty script.
    const auto result = runner.RunFile(std::filesystem::temp_directory_path());
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message.find("is a folder"), std::string::npos) << result.message;
}

TEST_F(ScenarioRunnerTest, AQuitRequestEndsTheScriptAsAQuit) {
    struct QuitOnAdd : Component {
        void Update() override {
            // Does nothing until the Add listener has stored COUNT as 1, so the quit is requested
            // by the click and not by the boot.
            if (PlayerPrefs::GetInt("COUNT") == 1) world().RequestQuit();
        }
    };
    world.scenes().Register("Quitting", [](World& w) {
        BuildCounterScene(w);
        w.CreateObject("Quitter").AddComponent<QuitOnAdd>();
    });
    const auto result = Run("boot Quitting\nclick Canvas/Add\nwait 3600\nexpect-text Canvas/Label 999\n");
    EXPECT_TRUE(result.passed) << result.message;
    EXPECT_EQ(result.line, 2);
    EXPECT_LT(world.clock().frameCount(), 10u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Turns its object a little every frame.
class Turning : public Component {
protected:
    // Multiplied onto the present rotation, so the turn adds up; a fixed rotation would stop
    // changing after the first frame.
    void Update() override { transform().SetLocalRotation(transform().localRotation() * Euler(0.0f, 1.0f, 0.0f)); }
};

// The base constructor runs first, so the prefs store and the Counter scene are in place before
// Spinning is registered.
class LogAndTurnTest : public ScenarioRunnerTest {
protected:
    LogAndTurnTest() {
        world.scenes().Register("Spinning", [](World& w) {
            BuildCounterScene(w);
            w.CreateObject("Spinner").AddComponent<Turning>();
            w.CreateObject("Still");
            // A second listener beside the counting one. The button has to exist already, so this
            // comes after BuildCounterScene.
            w.Find("Canvas/Add")->GetComponent<Button>()->AddListener([] { Log::Info("added one"); });
        });
    }
};

TEST_F(LogAndTurnTest, ALoggedLineAndATurningObjectPass) {
    // The click comes before expect-log because it is what logs the line. The number after the
    // path is the time in seconds given to the object to turn.
    const auto result = Run("boot Spinning\nclick Canvas/Add\nexpect-log added one\nexpect-turning Spinner 0.5\n");
    EXPECT_TRUE(result.passed) << result.message;
}

TEST_F(LogAndTurnTest, ALineNeverLoggedFails) {
    const auto result = Run("boot Spinning\nexpect-log never said\n");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message.find("no line logged holds \"never said\""), std::string::npos) << result.message;
}

TEST_F(LogAndTurnTest, AnObjectStandingStillFails) {
    const auto result = Run("boot Spinning\nexpect-turning Still 1\n");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message.find("Still did not turn in 1 s"), std::string::npos) << result.message;
}

TEST(HeadlessCaptureTest, TheCaptureIsAnEmptyPngOfTheScreensSize) {
    World world;
    // Width and height differ, so a capture that swapped them would fail.
    HeadlessBackend backend(40, 30);
    backend.Open(world);
    const auto file = std::filesystem::temp_directory_path() / "orrery-headless-capture.png";
    // A file left by an earlier run could otherwise pass for the new capture.
    std::filesystem::remove(file);
    ASSERT_TRUE(backend.CaptureScreenshot(file));
    std::ifstream png(file, std::ios::binary);
    // A PNG opens with 8 signature bytes, then the chunk's length and type at 4 bytes each, so the
    // width fills bytes 16 to 19 and the height 20 to 23. Sizes below 256 show in the last byte of
    // each.
    char header[24] = {};
    png.read(header, sizeof header);
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    // The IHDR chunk holds the width and height, big-endian.
    EXPECT_EQ(static_cast<unsigned char>(header[19]), 40);
    EXPECT_EQ(static_cast<unsigned char>(header[23]), 30);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
