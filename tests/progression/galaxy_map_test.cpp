/*
 * Runs the galaxy map and the game scene in a real world and checks how the player moves between
 * galaxies: which cells are locked, what entering a galaxy does to the stored atoms and money
 * level, and how the views stack. Tests put their record and preferences into an in-memory store,
 * boot a scene that reads them, then click or press keys and step frames at 60 a second.
 * Preferences the scene is to start from must therefore be stored before the boot. Results are
 * read back from the store, the live components and the objects in the scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/base_context.h"
#include "app/view_stack_root.h"
#include "camera/galaxy_overlook_cam_script.h"
#include "camera/indicator_placement.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "core/game_data.h"
#include "engine/ui/animator.h"
#include "core/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/game_menu_view.h"
#include "progression/galaxy_system_control.h"
#include "progression/galaxy_view.h"
#include "progression/next_galaxy.h"
#include "progression/system_btn_item.h"
#include "scenes/game_registry.h"

using engine::PlayerPrefs;

namespace {

// A record with `count` planets reached in `galaxy` (and the Sun of galaxy 1).
std::string Record(int galaxy, int count, int atoms = 12345) {
    // The Sun already fills the first place of galaxy 1's list, so there the loop skips i = 0:
    // nine for galaxy 1 gives the Sun and eight planets, nine entries in all. In another galaxy's
    // list the loop adds all `count` entries itself.
    AllPlanetData record;
    record.level = 1;
    record.atomNum = atoms;
    record.atomNumLevel = 1;
    record.planetList1.push_back({0, "Sun", 1, false});
    for (int i = 0; i < count; ++i) {
        auto& list = *record.PlanetList(galaxy);
        if (static_cast<int>(list.size()) <= i) list.push_back({i, std::string(GameData::PLANETS_NAME[i]), 10, true});
    }
    return engine::ToJson(record);
}

class GalaxyMapTest : public ::testing::Test {
protected:
    GalaxyMapTest() {
        // A new in-memory store for each test, so nothing one test saves reaches the next; the
        // destructor takes it out again.
        PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        // With this key stored the map opens as on a later visit. The settings test deletes it to
        // get the first run.
        PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        RegisterGame(world);
    }
    ~GalaxyMapTest() override { PlayerPrefs::SetBackend(nullptr); }

    // Loads the scene at once and steps six frames so that its views can set themselves up. It may
    // be called again within a test to load the scene afresh from the changed store.
    void Boot(const std::string& scene = "MyGalaxy") {
        world.scenes().LoadSceneImmediately(scene);
        Seconds(0.1);
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product that falls just under a whole
    // number doesn't lose one: 0.05 s is 3 frames.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    // Galaxies count from 1 here, as in the names of the cells, while the arrays of the views
    // count from 0.
    SystemBtnItem& Cell(int galaxy) {
        engine::GameObject* cell =
            world.Find("Canvas/GalaxyView/BottomPanel/SystemList/Content/Galaxy_" + std::to_string(galaxy));
        EXPECT_NE(cell, nullptr) << galaxy;
        return *cell->GetComponent<SystemBtnItem>();
    }
    // The tip is hidden until a locked cell is tapped, so the search must include inactive
    // objects.
    engine::Text& LockTip() { return *world.FindIncludingInactive("Canvas/GalaxyView/LockTipText")->GetComponent<engine::Text>(); }
    GalaxySystemControl& Control() { return *world.Find("MainContainer")->GetComponent<GalaxySystemControl>(); }

    engine::World world;
};

// Each of the six galaxies has nine planets, so fullness can't be what keeps the last one shut.
TEST_F(GalaxyMapTest, GalaxySixAnswersNoTapEvenWhenEveryGalaxyIsBuilt) {
    AllPlanetData record;
    for (int g = 1; g <= 6; ++g) {
        for (int i = 0; i < 9; ++i) record.PlanetList(g)->push_back({i, "Body", 10, true});
    }
    PlayerPrefs::SetString(GameData::ALL_GAME_DATA, engine::ToJson(record));
    Boot();
    // Galaxy 5 being open shows that the record was read, which gives the lock on galaxy 6 its
    // meaning.
    EXPECT_FALSE(Cell(5).isLock);
    EXPECT_TRUE(Cell(6).isLock);
    Cell(6).ClickItemBtn();
    Seconds(0.1);
    // Unlike the other locked cells, this one doesn't even show the tip: no text, no loading, no
    // change of galaxy.
    EXPECT_FALSE(LockTip().gameObject().activeSelf());
    EXPECT_FALSE(Control().isLoading);
    EXPECT_TRUE(Cell(6).button->interactable);
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 1);
}

// Both cells are locked because the store holds no record, and each tip names the galaxy one
// before the tapped one.
TEST_F(GalaxyMapTest, TheLockTipNamesTheGalaxyBeforeAndTheLastTapHoldsIt) {
    Boot();
    Cell(3).ClickItemBtn();
    EXPECT_EQ(LockTip().text, "Build more of Andromeda to open this galaxy");
    EXPECT_TRUE(LockTip().gameObject().activeSelf());
    Seconds(1.0);
    Cell(5).ClickItemBtn();
    EXPECT_EQ(LockTip().text, "Build more of Orion to open this galaxy");
    // Now 2 s after the first tap and 1 s after the second. Had the first tap's 1.5 s still
    // counted, the tip would be gone. Another 0.6 s takes it past the second tap's own time.
    Seconds(1.0);
    EXPECT_TRUE(LockTip().gameObject().activeSelf()) << "the second tip stays 1.5 s after its own tap";
    Seconds(0.6);
    EXPECT_FALSE(LockTip().gameObject().activeSelf());
    EXPECT_FALSE(Control().isLoading);
}

TEST_F(GalaxyMapTest, EnteringANewGalaxyStepsTheMoneyLevelOnce) {
    struct Case {
        int moneyLevel;
        int atoms;
        int expectedLevel;
        int expectedAtoms;
        int expectedAtomLevel;
    };
    // Entering galaxy 3 calls for money level 2. From level 0 the atoms are divided by 1000 with
    // the rest dropped, 12345 to 12 and 999 to 0, and their level goes up by one. At level 2
    // already, the atoms and their level stay as they are.
    for (const Case c : {Case{0, 12345, 2, 12, 2}, Case{2, 12345, 2, 12345, 1}, Case{0, 999, 2, 0, 2}}) {
        SCOPED_TRACE(c.moneyLevel);
        // Eight planets in galaxy 2 are enough to open galaxy 3. All three values are stored again
        // on each round, because the click of the round before changed them.
        PlayerPrefs::SetString(GameData::ALL_GAME_DATA, Record(2, 8, c.atoms));
        PlayerPrefs::SetInt(GameData::MONEY_NUM_LEVEL, c.moneyLevel);
        PlayerPrefs::SetInt(GameData::CURRENT_GALAXY_INDEX, 1);
        Boot();
        ASSERT_FALSE(Cell(3).isLock);
        Cell(3).ClickItemBtn();
        // No frame is stepped after the click, so the new amounts must be stored within the click
        // itself and not when the flight ends.
        const AllPlanetData stored = GameData::GetAllGameData();
        EXPECT_EQ(GameData::GetMoneyNumLevel(), c.expectedLevel);
        EXPECT_EQ(stored.atomNum, c.expectedAtoms);
        EXPECT_EQ(stored.atomNumLevel, c.expectedAtomLevel);
        EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 3);
        EXPECT_FALSE(Cell(3).button->interactable);
        EXPECT_TRUE(Control().isLoading);
    }
}

// At 8 s the loading is all but full and the camera has reached the origin, yet the map is still
// the active scene; by 10 s the game has taken over.
TEST_F(GalaxyMapTest, TheFlightLandsInTheGameAboutNineSecondsAfterTheTap) {
    Boot();
    Cell(1).ClickItemBtn();
    Seconds(8.0);
    EXPECT_EQ(world.scenes().activeScene(), "MyGalaxy");
    EXPECT_GT(Control().loadingValue, 0.99f);
    EXPECT_NEAR(glm::length(world.Find("Main Camera")->transform().position()), 0.0f, 1e-3f);
    Seconds(2.0);
    EXPECT_EQ(world.scenes().activeScene(), "MyGame");
}

// The map's camera is the galaxy overview: a label per galaxy of "Systems", shown for the first
// galaxy and for those more than 80 % built, wherever the turning camera brings them into view.
TEST_F(GalaxyMapTest, TheOverviewLabelsTheFirstAndTheNearlyBuiltGalaxiesAsTheCameraTurns) {
    AllPlanetData record;
    // The numbers lie on both sides of the 80 % mark: eight planets make 88 % in galaxy 2 and
    // seven make 77 % in galaxy 3, so the second gets a label and the third doesn't.
    for (auto [galaxy, reached] : {std::pair{1, 9}, std::pair{2, 8}, std::pair{3, 7}}) {
        for (int i = 0; i < reached; ++i) record.PlanetList(galaxy)->push_back({i, "Body", 10, false});
    }
    PlayerPrefs::SetString(GameData::ALL_GAME_DATA, engine::ToJson(record));
    Boot();
    auto* overview = world.Find("Main Camera")->GetComponent<GalaxyOverlookCamScript>();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->percentArray, (std::array<int, 6>{90, 88, 77, 0, 0, 0}));
    ASSERT_EQ(overview->indicatorList.size(), 6u);
    EXPECT_EQ(overview->nameTextList[0]->text, "Milky Way");
    const bool labelled[] = {true, true, false, false, false, false};
    std::array<int, 6> framesShown{};
    Seconds(2.5);  // the camera comes to rest, then turns on its own
    // Thirty seconds of turning, checked on every frame, so that a label wrong for a single frame
    // is caught.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Seconds(1.0 / 60);
        for (size_t i = 0; i < 6; ++i) {
            const engine::GameObject& label = *overview->indicatorList[i];
            // The test works out for itself whether the galaxy is in view, by the same margins,
            // and the label must agree in both directions: shown when in view and entitled, hidden
            // otherwise.
            const bool inView = IndicatorPlacement::InMargins(overview->camera->WorldToViewportPoint(overview->targetList[i]->position()));
            // Never a label at the edge for a galaxy off the screen, whatever else comes into view.
            ASSERT_EQ(label.activeSelf(), inView && labelled[i]) << "galaxy " << i + 1 << " at frame " << frame;
            // A hidden label has no place to check, and it doesn't add to the frames counted.
            if (!label.activeSelf()) continue;
            ++framesShown[i];
            // A shown label stands on its galaxy.
            const engine::vec2 screen = IndicatorPlacement::ScreenPoint(*overview->camera, overview->targetList[i]->position());
            EXPECT_NEAR(label.GetComponent<engine::RectTransform>()->ScreenRect().center().x, screen.x, 1.0f);
        }
    }
    // The checks in the loop would also hold if neither galaxy ever came into view, so each must
    // have been labelled at least once.
    EXPECT_GT(framesShown[0], 0);
    EXPECT_GT(framesShown[1], 0);
    // Entering a galaxy clears the sky of the overview.
    Cell(1).ClickItemBtn();
    // Checked with no frame in between: the click itself hides the galaxies and their labels.
    EXPECT_FALSE(world.FindIncludingInactive("Systems")->activeSelf());
    EXPECT_FALSE(world.FindIncludingInactive("IndicatorCanvas/IndicatorView")->activeSelf());
}

// Nothing is built, so the percentages can't earn a label. The loop leaves out the first galaxy,
// whose label depends on where the camera looks.
TEST_F(GalaxyMapTest, ANewPlayersOverviewLabelsOnlyTheFirstGalaxy) {
    Boot();
    auto* overview = world.Find("Main Camera")->GetComponent<GalaxyOverlookCamScript>();
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(overview->indicatorList.size(), 6u);
    for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(overview->indicatorList[i]->activeSelf()) << i;
}

class NextGalaxyTest : public GalaxyMapTest {
protected:
    // The entry sits in the shop list of the game scene, so a test must boot "MyGame" before
    // asking for it. Inactive objects are searched too, as the shop may be closed.
    NextGalaxyItem& Item() {
        return *world.FindIncludingInactive("Canvas/BottomContainer/Face/ShopList/Content/NextGalaxyView")
                    ->GetComponent<NextGalaxyItem>();
    }
};

TEST_F(NextGalaxyTest, TheEntryCountsThePlanetsLeftThenOpensOnce) {
    Boot("MyGame");
    NextGalaxyItem& item = Item();
    // The first argument is the number of planets still to finish, the second the current galaxy.
    item.RefreshView(3, 1);
    EXPECT_EQ(item.unlockText->text, "3 more planets to finish");
    EXPECT_FALSE(item.nextBtn->gameObject().activeSelf());
    item.RefreshView(0, 1);
    EXPECT_TRUE(item.nextBtn->gameObject().activeSelf());
    EXPECT_FALSE(item.lockImgGo->activeSelf());
    // Refreshing again with nothing left must leave the button showing, not switch it back.
    item.RefreshView(0, 1);
    EXPECT_TRUE(item.nextBtn->gameObject().activeSelf());
}

TEST_F(NextGalaxyTest, TheNextGalaxyStepsTheLiveRecordAndReloadsTheGame) {
    PlayerPrefs::SetString(GameData::ALL_GAME_DATA, Record(1, 9, 5000));
    Boot("MyGame");
    auto* manager = world.Find("MainContainer")->GetComponent<GameDataManager>();
    // Set after the boot, so the live record differs from the stored 5000. The 7 expected below is
    // 7777 / 1000; the stored amount would have given 5.
    manager->nowAllPlanetData.atomNum = 7777;
    Item().RefreshView(0, 1);
    Item().ClickNext();
    EXPECT_EQ(manager->nowAllPlanetData.atomNum, 7);
    EXPECT_EQ(manager->nowAllPlanetData.atomNumLevel, 2);
    // Moving from galaxy 1 to galaxy 2 calls for money level 1, one less than the galaxy's number.
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 1);
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 2);
    // The click changes the record at once, but the scene is loaded again only as frames are
    // stepped.
    Seconds(0.1);
    EXPECT_EQ(world.scenes().activeScene(), "MyGame");
    EXPECT_EQ(GameData::GetAllGameData().atomNum, 7) << "the live record is written back as the scene ends";
}

// Galaxy 5 is the last that can be entered, so with no planets left the entry shows a closing line
// in place of the button.
TEST_F(NextGalaxyTest, TheLastOpenGalaxyOffersNoNextOne) {
    PlayerPrefs::SetInt(GameData::CURRENT_GALAXY_INDEX, 5);
    PlayerPrefs::SetInt(GameData::MONEY_NUM_LEVEL, 4);
    Boot("MyGame");
    NextGalaxyItem& item = Item();
    item.RefreshView(0, 5);
    EXPECT_FALSE(item.nextBtn->gameObject().activeSelf());
    EXPECT_EQ(item.unlockText->text, "The galaxies beyond are still dark");
    // Called directly, past the hidden button: the method itself must also refuse to step beyond
    // galaxy 5.
    item.ClickNext();
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 5);
    EXPECT_EQ(GameData::GetMoneyNumLevel(), 4);
}

TEST_F(NextGalaxyTest, TheStandAloneButtonSaysSoAndLogsTheStep) {
    Boot("MyGame");
    // This button is a prefab of its own, made here by its path and not part of the shop list. The
    // few frames after it let it set its text.
    engine::GameObject* button = world.Instantiate("Views/Main/NextGalaxyBtn");
    ASSERT_NE(button, nullptr);
    Seconds(0.05);
    auto* next = button->GetComponent<NextGalaxyBtn>();
    EXPECT_EQ(next->nextText->text, "Next galaxy");
    // The capture must exist before the click, or the line would be logged without being recorded.
    engine::LogCapture capture;
    next->ClickNext();
    EXPECT_TRUE(capture.Contains("SetMoneyNumLevel: 1"));
    EXPECT_FALSE(next->nextBtn->interactable);
    EXPECT_EQ(GameData::GetCurrentGalaxyIndex(), 2);
}

}  // namespace

namespace {

// Contexts are pushed straight onto the manager and the animator is read without stepping a frame,
// so the triggers must play within the push or pop. The settings on top leave the map as it was; a
// second map context plays the exit when it goes, and popping the settings plays the entry again.
TEST_F(GalaxyMapTest, TheMapPlaysItsTriggersAsTheStackMoves) {
    Boot();
    ViewStackRoot* root = ViewStackRoot::Find(world);
    ASSERT_NE(root, nullptr);
    auto* animator = world.Find("Canvas/GalaxyView")->GetComponent<engine::Animator>();
    root->contextManager()->Push(std::make_unique<SettingViewContext>());
    EXPECT_EQ(animator->currentState(), "OnEnter") << "the settings leave the map running";
    root->contextManager()->Push(std::make_unique<GalaxyViewContext>());
    root->contextManager()->Pop();
    EXPECT_EQ(animator->currentState(), "OnExit") << "the map's second context left";
    root->contextManager()->Pop();
    EXPECT_EQ(animator->currentState(), "OnEnter") << "resumed";
}

TEST_F(GalaxyMapTest, TheSettingsGearPushesTheScreenItsCloseButtonPopsItAndALanguageRedrawsTheMap) {
    PlayerPrefs::DeleteKey("PREF_IS_FIRST_PLAY");  // the first run, with its title
    Boot();
    ContextManager& stack = *ViewStackRoot::Find(world)->contextManager();
    auto* mapAnimator = world.Find("Canvas/GalaxyView")->GetComponent<engine::Animator>();
    // An ASSERT inside a lambda returns from the lambda alone, so after a missing object the test
    // goes on to its next line. Find passes over inactive objects, so a click needs its target to
    // be showing.
    auto click = [this](const std::string& path) {
        engine::GameObject* object = world.Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Click();
        Seconds(0.05);
    };
    auto text = [this](const std::string& path) {
        engine::GameObject* object = world.FindIncludingInactive(path);
        return object ? object->GetComponent<engine::Text>()->text : "<none>";
    };
    click("Canvas/GalaxyView/SystemBox/SettingBtn");
    ASSERT_EQ(stack.size(), 2u);
    // Kept so that the second opening can be compared with this very object.
    engine::GameObject* screen = world.Find("Canvas/SettingView");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(mapAnimator->currentState(), "OnEnter") << "the map runs on beneath";

    click("Canvas/SettingView/SettingPanel/MusicBtn");
    click("Canvas/SettingView/SettingPanel/LanguageBtn");
    click("Canvas/SettingView/LanguagePanel/Language_3");
    // The default of -1 tells a stored 0, the sound switched off, from a key that was never
    // written.
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_AUDIO", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_LANGUAGE_INDEX", -1), 3);
    // The map beneath speaks German at once, not from the next visit.
    EXPECT_EQ(text("Canvas/GalaxyView/BottomPanel/Face/YourGalaxyText"), "Deine Galaxien");
    EXPECT_EQ(text("Canvas/GalaxyView/BottomPanel/SystemList/Content/Galaxy_1/SystemNameText"), "Milchstraße");
    EXPECT_EQ(text("Canvas/GalaxyView/TitleText"), "Die Milchstraße");
    // The top bar, hidden on the first run, speaks German once it shows.
    world.FindIncludingInactive("Canvas/GalaxyView/TopView")->SetActive(true);
    EXPECT_EQ(text("Canvas/GalaxyView/TopView/BackBtn/Text"), "Zurück");

    click("Canvas/SettingView/SettingPanel/CloseBtn");
    // The context leaves the stack at once, while the screen stays active until its exit has
    // played.
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(mapAnimator->currentState(), "OnEnter") << "resumed";
    Seconds(0.3);
    EXPECT_FALSE(screen->activeSelf()) << "hidden once its exit has played";

    click("Canvas/GalaxyView/SystemBox/SettingBtn");
    EXPECT_EQ(stack.size(), 2u);
    // The same pointer means the closed screen was kept and shown again, not built anew; its title
    // must still have taken the new language.
    EXPECT_EQ(world.Find("Canvas/SettingView"), screen) << "the cached screen comes back";
    EXPECT_EQ(text("Canvas/SettingView/SettingPanel/TitleText"), "Einstellungen");
}

// Each press of Escape undoes one layer: the language panel, the settings screen, then on the bare
// map it opens the quit menu, and a further press closes that.
TEST_F(GalaxyMapTest, EscapeStepsBackThroughTheSettingsThenAsksToQuit) {
    Boot();
    ContextManager& stack = *ViewStackRoot::Find(world)->contextManager();
    // The key is released in a frame of its own, so that the next call counts as a new press and
    // one press can't close two layers.
    auto press = [this](engine::Key key) {
        world.input().PressKey(key);
        world.Step(1.0 / 60);
        world.input().ReleaseKey(key);
        world.Step(1.0 / 60);
    };
    // Find returns null for an inactive object, so hidden and missing both count as not shown.
    auto shown = [this](const std::string& path) { return world.Find(path) != nullptr; };
    auto openSettings = [this] {
        world.Find("Canvas/GalaxyView/SystemBox/SettingBtn")->GetComponent<engine::Button>()->Click();
        Seconds(0.05);
    };
    openSettings();
    world.Find("Canvas/SettingView/SettingPanel/LanguageBtn")->GetComponent<engine::Button>()->Click();
    press(engine::Key::Escape);  // first the language panel, its language unchanged
    EXPECT_TRUE(shown("Canvas/SettingView/SettingPanel"));
    EXPECT_FALSE(shown("Canvas/SettingView/LanguagePanel"));
    EXPECT_EQ(stack.size(), 2u);
    press(engine::Key::Escape);  // then the screen, by its own close
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_LANGUAGE_INDEX", -1), 1);
    Seconds(0.3);
    EXPECT_FALSE(shown("Canvas/SettingView"));

    const std::string quit = std::string(GameMenuView::kName);
    press(engine::Key::Escape);  // the bare map shows the menu, as the game screen does
    EXPECT_TRUE(shown(quit));
    EXPECT_EQ(stack.size(), 1u) << "the map itself never leaves the stack";
    press(engine::Key::Escape);
    EXPECT_FALSE(shown(quit));
    // Escape opens and closes the menu but doesn't itself ask the program to quit.
    EXPECT_FALSE(world.quitRequested());

    // A screen pushed without a close button of its own is popped.
    openSettings();
    // Without an active close button Escape can't close the screen by a click, so it must fall
    // back on popping the stack. The same press must not open the quit menu as well.
    world.Find("Canvas/SettingView/SettingPanel/CloseBtn")->SetActive(false);
    press(engine::Key::Escape);
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_FALSE(shown(quit));
}

TEST_F(GalaxyMapTest, AFinishedFourthGalaxyPointsAtTheBlackHoleForThreeSeconds) {
    // Registers a bare object under the path of the black hole's view, for the click at the end to
    // create.
    world.resources().RegisterTemplate("Views/Home/HoleAdsView", [](engine::World& w) -> engine::GameObject& {
        return w.CreateObject("HoleAdsView");
    });
    AllPlanetData record;
    for (int g = 1; g <= 4; ++g) {
        for (int i = 0; i < 9; ++i) record.PlanetList(g)->push_back({i, "Body", 10, true});
    }
    // Cuts galaxy 4 from nine entries to eight, which must still count as 100 %.
    record.planetList4.resize(8);
    PlayerPrefs::SetString(GameData::ALL_GAME_DATA, engine::ToJson(record));
    Boot();
    auto* view = world.Find("Canvas/GalaxyView")->GetComponent<GalaxyView>();
    EXPECT_EQ(view->percentArray[3], 100);
    EXPECT_TRUE(view->IfOrionGalaxyUnlocked());
    EXPECT_TRUE(view->tutorHandHole->gameObject().activeSelf());
    // With the tenth of a second from the boot this is 3.1 s, just past the hand's three seconds.
    Seconds(3.0);
    EXPECT_FALSE(view->tutorHandHole->gameObject().activeSelf());
    view->BlackHoleOnClick();
    // The view must be created beneath the map's own object, not at the top of the canvas.
    EXPECT_NE(world.Find("Canvas/GalaxyView/HoleAdsView"), nullptr);
}

}  // namespace
