/*
 * Presses desktop keys on the booted HUD and checks which view opens or closes. Number keys choose
 * the purchase size, F1 and the question mark toggle the key list, and Escape closes what lies on
 * top or, on the bare screen, asks whether to quit. Most Escape tests also check that the quit
 * question did not appear, since one press must not both close a view and ask.
 */
#include "game/desktop_keys.h"

#include "app/ui_factory.h"
#include "app/view_stack_root.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "game/key_list_view.h"
#include "game/quit_view.h"
#include "game/top_view.h"
#include "hud_fixture.h"

namespace {

using engine::Key;

class DesktopKeysTest : public HudFixture {
protected:
    DesktopKeysTest() { Boot(); }
    void Press(Key key) {
        // The key stays down for one whole frame and its release gets a frame too, so the next
        // press of the same key counts as a new one.
        world.input().PressKey(key);
        Frames(1);
        world.input().ReleaseKey(key);
        Frames(1);
    }
    // A pop-up opened the way the HUD opens its views: a child of "Canvas" that takes touches.
    engine::GameObject& OpenPopup(const char* name, bool withCloseButton, int& closes) {
        // The close listener keeps a reference to the caller's counter, so that counter must
        // outlive the pop-up.
        engine::GameObject& view = UiFactory::CreateStretched(hud->gameObject(), name);
        // The image makes the view take touches, which is what counts as a pop-up here; the banner
        // in the quit test switches this off.
        UiFactory::AddImage(view, engine::vec4(0.0f, 0.0f, 0.0f, 0.6f));
        if (withCloseButton) {
            engine::GameObject& close = UiFactory::CreateAnchored(view, "CloseBtn", {1.0f, 1.0f}, {-60.0f, -60.0f},
                                                                  engine::vec2(80.0f));
            UiFactory::AddImage(close, engine::vec4(1.0f));
            close.AddComponent<engine::Button>()->AddListener([&view, &closes] {
                ++closes;
                view.world().Destroy(&view);
            });
        }
        Frames(1);
        return view;
    }
};

TEST_F(DesktopKeysTest, OneTwoThreeChooseThePurchaseSizeButNotUnderAPopup) {
    // The last case repeats the 3 key on purpose: it leaves index 2 selected, so a 1 key that got
    // through under the pop-up would show as index 0.
    const struct {
        Key key;
        int index;
        int increase;
    } cases[] = {{Key::Alpha3, 2, 100}, {Key::Alpha2, 1, 10}, {Key::Alpha1, 0, 1}, {Key::Alpha3, 2, 100}};
    for (const auto& c : cases) {
        Press(c.key);
        EXPECT_EQ(hud->lastXBtnIndex, c.index);
        EXPECT_EQ(manager->panelIncreaseNum, c.increase);
    }
    // The key list is itself a pop-up, so the number key after it must change nothing.
    Press(Key::F1);
    Press(Key::Alpha1);
    EXPECT_EQ(hud->lastXBtnIndex, 2);
}

TEST_F(DesktopKeysTest, FOneOrQuestionMarkShowsEveryKeyInThePlayersLanguage) {
    Press(Key::F1);
    ASSERT_TRUE(Shown(std::string("Canvas/") + KeyListView::kName));
    const auto& entries = KeyListView::Entries();
    // Rows are named by their index in Entries, so an entry without a row fails the prefix checks'
    // neighbour below: TextAt returns its placeholder only for a missing text, and both columns
    // are read for each entry.
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string row = std::string("Canvas/") + KeyListView::kName + "/Panel/Face/Row" + std::to_string(i);
        EXPECT_FALSE(TextAt(row + "/Key").empty());
        // A term without a text would show as the term itself.
        EXPECT_EQ(TextAt(row + "/Key").rfind("Keys_", 0), std::string::npos) << row;
        EXPECT_EQ(TextAt(row + "/Action").rfind("Keys_", 0), std::string::npos) << row;
    }
    EXPECT_EQ(TextAt(std::string("Canvas/") + KeyListView::kName + "/Panel/Face/Title"), "Keys");
    // The same key toggles: this press closes the list that F1 opened, and the next one opens it
    // again for Escape to close.
    Press(Key::Question);
    EXPECT_EQ(Object(std::string("Canvas/") + KeyListView::kName), nullptr);
    Press(Key::Question);
    Press(Key::Escape);  // Escape closes it like any pop-up
    EXPECT_EQ(Object(std::string("Canvas/") + KeyListView::kName), nullptr);
    EXPECT_EQ(Object(std::string("Canvas/") + QuitView::kName), nullptr);
}

TEST_F(DesktopKeysTest, EscapeClosesTheTopPopupFirstByItsOwnCloseButton) {
    int closes = 0;
    OpenPopup("LowerView", true, closes);
    engine::GameObject& upper = OpenPopup("UpperView", false, closes);
    // Of two siblings that both take touches, the one added later is the top one.
    EXPECT_EQ(TopView::FindPopup(hud->gameObject(), hud), &upper);
    Press(Key::Escape);  // no close button: it goes
    EXPECT_EQ(Object("Canvas/UpperView"), nullptr);
    ASSERT_NE(Object("Canvas/LowerView"), nullptr);
    Press(Key::Escape);  // its own close runs
    // The counter tells the two ways of closing apart: the view also disappears when it is simply
    // destroyed, but only its own button raises the count.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Object("Canvas/LowerView"), nullptr);
    EXPECT_EQ(Object(std::string("Canvas/") + QuitView::kName), nullptr);
}

// The statistics lie on the HUD's view stack: Escape closes them through their close button,
// and the HUD's button opens them once, never over themselves.
TEST_F(DesktopKeysTest, EscapeClosesTheStatisticsPushedOverTheHud) {
    hud->ClickStatisticsBtn();
    hud->ClickStatisticsBtn();
    Frames(1);
    EXPECT_TRUE(Shown("Canvas/StatisticsView"));
    EXPECT_EQ(ViewStackRoot::Find(world)->contextManager()->size(), 1u);
    Press(Key::Escape);
    // Closing through the view stack is given half a second before the result is read.
    Seconds(0.5);
    EXPECT_FALSE(Shown("Canvas/StatisticsView"));
    EXPECT_FALSE(ViewStackRoot::Find(world)->contextManager()->HasViewAboveBottom());
    EXPECT_TRUE(Shown("Canvas/MainView"));
    EXPECT_EQ(Object(std::string("Canvas/") + QuitView::kName), nullptr);
}

TEST_F(DesktopKeysTest, EscapeLeavesTheTelescopeView) {
    // The telescope replaces the main view, so leaving it must bring the main view back as well as
    // hide the telescope.
    hud->ClickUniverseBtn();
    Frames(1);
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Canvas/TelescopeView"));
    EXPECT_TRUE(Shown("Canvas/MainView"));
    EXPECT_EQ(Object(std::string("Canvas/") + QuitView::kName), nullptr);
}

TEST_F(DesktopKeysTest, EscapeOnTheBareScreenAsksAndQuittingSaves) {
    // With production running the balance could change between reading it and saving it, and the
    // comparison with the stored text at the end would fail.
    StopProduction();
    // A banner that takes no touches is not a pop-up: Escape asks to quit all the same.
    engine::GameObject& banner = UiFactory::CreateAnchored(hud->gameObject(), "AchievementBar", {0.5f, 1.0f},
                                                           {0.0f, -300.0f}, {600.0f, 100.0f});
    UiFactory::AddImage(banner, engine::vec4(1.0f)).raycastTarget = false;
    const std::string quit = std::string("Canvas/") + QuitView::kName;
    Press(Key::Escape);
    ASSERT_TRUE(Shown(quit));
    Press(Key::Escape);  // Escape again: stay
    EXPECT_EQ(Object(quit), nullptr);
    EXPECT_FALSE(world.quitRequested());
    Press(Key::Escape);
    Click(quit + "/Panel/Face/StayBtn");
    Frames(1);
    EXPECT_EQ(Object(quit), nullptr);
    Press(Key::Escape);
    // The balance is changed just before quitting, so that the stored record can hold this number
    // only if it was saved after this point.
    manager->AddAtom(1234);
    const int atoms = Atoms();
    Seconds(0.5);  // the pop-in ends
    Click(quit + "/Panel/Face/QuitBtn");
    EXPECT_TRUE(world.quitRequested());
    // The button only raises the quit request; the test itself then ends the application, and
    // looks into the store after that.
    world.ApplicationQuit();
    EXPECT_NE(engine::PlayerPrefs::GetString("ALL_GAME_DATA", "").find("\"atomNum\":" + std::to_string(atoms)),
              std::string::npos);
}

}  // namespace
