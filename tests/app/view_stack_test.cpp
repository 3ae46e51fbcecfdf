#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base_context.h"
#include "app/base_view.h"
#include "app/view_stack_root.h"
#include "app_fixture.h"
#include "engine/ui/rect_transform.h"

namespace {

// A view that writes what the stack tells it into a shared log, as "<view>.<call>".
class LogView : public BaseView {
public:
    // The template sets the log and the label before handing the view over, so the calls can write
    // without a null check.
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnEnter(BaseContext&) override { Write("Enter"); }
    void OnExit(BaseContext&) override { Write("Exit"); }
    void OnPause(BaseContext&) override { Write("Pause"); }
    void OnResume(BaseContext&) override { Write("Resume"); }

private:
    void Write(const char* call) { log->push_back(label + "." + call); }
};

class ViewStackTest : public AppTest {
protected:
    ViewStackTest() {
        RegisterView(UIType::GalaxyView, "Galaxy");
        RegisterView(UIType::SettingView, "Setting");
    }

    void RegisterView(const UIType& type, std::string label) {
        // The label is captured by value because the template is run later, when a view is first
        // needed. The fixture's log is reached through this, so the templates must not be used
        // after the fixture is gone.
        world.resources().RegisterTemplate(type.Path(), [this, label](engine::World& w) -> engine::GameObject& {
            engine::GameObject& view = w.CreateObject("Template");
            view.AddComponent<engine::RectTransform>();
            auto* component = view.AddComponent<LogView>();
            component->log = &log;
            component->label = label;
            return view;
        });
    }

    ViewStackRoot& Boot() {
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        auto* root = canvas->AddComponent<UIRoot>();
        // The root does its setup in this frame, including the push of the map, so "Galaxy.Enter"
        // is in the log when the function returns.
        Frames(1);
        return *root;
    }

    std::vector<std::string> log;
    engine::GameObject* canvas = nullptr;
};

using Step = std::function<void(ContextManager&)>;
// Each push makes a new context and gives it to the stack, so a step can be repeated within a
// sequence.
const Step kPushSetting = [](ContextManager& stack) { stack.Push(std::make_unique<SettingViewContext>()); };
const Step kPushGalaxy = [](ContextManager& stack) { stack.Push(std::make_unique<GalaxyViewContext>()); };
const Step kPop = [](ContextManager& stack) { stack.Pop(); };

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> calls;  // after the map's own entry
    // The map counts too: pushing settings and then another map gives 1 + 2 = 3.
    size_t depth;
};

TEST_F(ViewStackTest, PushPopAndPauseFollowTheStack) {
    // What is pushed decides whether the view below is paused: settings leave it running, a map
    // pauses it. A pop resumes the view below in either case, so a view can get Resume without an
    // earlier Pause, as the map does in the second case.
    const std::vector<Sequence> sequences{
        {"settings over the map leave it running", {kPushSetting}, {"Setting.Enter"}, 2},
        {"closing the settings resumes the map", {kPushSetting, kPop}, {"Setting.Enter", "Setting.Exit", "Galaxy.Resume"}, 1},
        {"a map pushed over the settings pauses them",
         {kPushSetting, kPushGalaxy},
         {"Setting.Enter", "Setting.Pause", "Galaxy.Enter"},
         3},
        {"a map over the map pauses and enters the same view", {kPushGalaxy}, {"Galaxy.Pause", "Galaxy.Enter"}, 2},
        {"popping the last view leaves an empty stack", {kPop}, {"Galaxy.Exit"}, 0},
        {"popping an empty stack does nothing", {kPop, kPop, kPop}, {"Galaxy.Exit"}, 0},
        {"settings pushed twice stack up without pausing",
         {kPushSetting, kPushSetting, kPop},
         {"Setting.Enter", "Setting.Enter", "Setting.Exit", "Setting.Resume"},
         2},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // On the first pass canvas is still null. On later passes the frame lets the old canvas go
        // before a new one is made, and the log is cleared afterwards so nothing from the teardown
        // reaches the next case.
        world.Destroy(canvas);
        Frames(1);
        log.clear();
        ContextManager& stack = *Boot().contextManager();
        ASSERT_EQ(log, std::vector<std::string>{"Galaxy.Enter"});
        log.clear();
        // No frame is run between steps, so the views must get their calls within Push and Pop
        // themselves.
        for (const Step& step : sequence.steps) step(stack);
        EXPECT_EQ(log, sequence.calls);
        EXPECT_EQ(stack.size(), sequence.depth);
    }
}

TEST_F(ViewStackTest, TheMapIsTheRootOnACanvasClearedOfWhatItHeld) {
    engine::GameObject& old = world.CreateObject("Canvas");
    old.AddComponent<engine::RectTransform>();
    engine::GameObject& leftover = world.CreateObject("Leftover", &old.transform());
    engine::Ref<engine::GameObject> leftoverRef(&leftover);
    auto* root = old.AddComponent<UIRoot>();
    Frames(2);
    EXPECT_FALSE(leftoverRef);
    ASSERT_NE(root->contextManager()->PeekOrNull(), nullptr);
    EXPECT_EQ(root->contextManager()->PeekOrNull()->ViewType, UIType::GalaxyView);
    ASSERT_EQ(old.transform().childCount(), 1);
    // The template named its object "Template", so the manager must have renamed it after the view
    // type.
    EXPECT_EQ(old.transform().GetChild(0)->gameObject().name(), "GalaxyView");
}

TEST_F(ViewStackTest, AViewIsMadeOnceAndAgainAfterItWasDestroyed) {
    UIManager& views = *Boot().uiManager();
    engine::GameObject* first = views.GetSingleUI(UIType::GalaxyView);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(views.GetSingleUI(UIType::GalaxyView), first);
    first->GetComponent<BaseView>()->DestroySelf();
    Frames(1);
    // The view destroyed itself without telling the manager, which has to notice that its kept
    // object is gone and build another under the same canvas.
    engine::GameObject* second = views.GetSingleUI(UIType::GalaxyView);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().parent(), &canvas->transform());
    views.DestroySingleUI(UIType::GalaxyView);
    Frames(1);
    EXPECT_EQ(world.Find("Canvas/GalaxyView"), nullptr);
    // A kind without a template has no view, and asking for it changes nothing.
    EXPECT_EQ(views.GetSingleUI(UIType::CheckInView), nullptr);
}

TEST(UITypeTest, TheNameIsThePathsLastPart) {
    EXPECT_EQ(UIType::GalaxyView.Name(), "GalaxyView");
    // The name comes from the path and can differ from the constant: SettingsView gives
    // "IdleSettingsView". A path without a slash is its own name, as "Plain" shows.
    EXPECT_EQ(UIType::SettingsView.Name(), "IdleSettingsView");
    EXPECT_EQ(UIType::UpSatelliteView.ToString(), "path : Views/UpgradeSatelliteView name : UpgradeSatelliteView");
    EXPECT_EQ(UIType("Plain").Name(), "Plain");
}

}  // namespace

namespace {

TEST_F(ViewStackTest, TheFrameworkTableServesLocalizedTextsAndReadsMissingIdsAsThemselves) {
    TemporaryTable table;
    table.Write("Framework", R"({"Title":"Galaxies","Count":3})");
    // The data directory points away from the test's tables first, so the language chosen at start
    // finds no file and its lookups return the ids.
    world.resources().SetDataDirectory(std::filesystem::temp_directory_path());
    ViewStackRoot& root = Boot();
    Localization& texts = *root.localization();
    EXPECT_EQ(texts.language(), "Localization/Chinese.json");
    EXPECT_EQ(texts.GetText("Title"), "Title") << "no Chinese table yet";
    world.resources().SetDataDirectory(table.root());
    // Setting the language after the directory has changed is what loads the new table.
    texts.SetLanguage("Localization/Framework.json");
    EXPECT_EQ(texts.GetText("Title"), "Galaxies");
    EXPECT_EQ(texts.GetText("Count"), "Count") << "not a text";
    EXPECT_EQ(texts.GetText("Missing"), "Missing");

    engine::GameObject& label = world.CreateObject("Label", &canvas->transform());
    auto* text = label.AddComponent<engine::Text>();
    // The id is set after the component was added, yet the text is right after one frame, so the
    // lookup must wait until then.
    label.AddComponent<LocalizedText>()->_textID = "Title";
    Frames(1);
    EXPECT_EQ(text->text, "Galaxies");
}

// The game's stack over its HUD: the canvas keeps the HUD, nothing opens at start, and a view
// pushed over the HUD is the one the player may close.
TEST_F(ViewStackTest, ARootOverAHudKeepsTheCanvasAndStartsEmpty) {
    RegisterView(UIType::StatisticsView, "Statistics");
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    world.CreateObject("MainView", &canvas->transform());
    auto* root = canvas->AddComponent<GameRoot>();
    // The flag has to be set before the first frame, when the root would otherwise clear the
    // canvas and open its map.
    root->overHud = true;
    Frames(1);
    ASSERT_NE(ViewStackRoot::Find(world), nullptr);
    ContextManager& stack = *root->contextManager();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stack.size(), 0u);
    EXPECT_FALSE(stack.HasViewAboveBottom());
    EXPECT_EQ(root->localization(), nullptr);
    stack.Push(std::make_unique<StatisticsViewContext>());
    // One pushed view is enough here, since the HUD itself serves as the bottom. With the map as
    // root, a stack of one counts as having nothing above the bottom.
    EXPECT_TRUE(stack.HasViewAboveBottom());
    stack.Pop();
    EXPECT_EQ(log, (std::vector<std::string>{"Statistics.Enter", "Statistics.Exit"}));
    Frames(1);
    // The HUD object must outlast both the root's start and the closing of the view above it.
    EXPECT_NE(world.Find("Canvas/MainView"), nullptr);
}

TEST_F(ViewStackTest, TheMapIsTheBottomThePlayerNeverCloses) {
    ContextManager& stack = *Boot().contextManager();
    EXPECT_FALSE(stack.HasViewAboveBottom());
    kPushSetting(stack);
    // The stack now holds two contexts, so there is one the player may close.
    EXPECT_TRUE(stack.HasViewAboveBottom());
}

}  // namespace
