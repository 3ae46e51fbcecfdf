#include "game/desktop_keys.h"

#include "app/ui_factory.h"
#include "app/view_stack_root.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/prefs/player_prefs.h"
#include "game/key_list_view.h"
#include "game/game_menu_view.h"
#include "game/top_view.h"
#include "hud_fixture.h"

namespace {

using engine::Key;

class DesktopKeysTest : public HudFixture {
protected:
    DesktopKeysTest() { Boot(); }
    void Press(Key key) {
        world.input().PressKey(key);
        Frames(1);
        world.input().ReleaseKey(key);
        Frames(1);
    }
    // A pop-up opened the way the HUD opens its views: a child of "Canvas" that takes touches.
    engine::GameObject& OpenPopup(const char* name, bool withCloseButton, int& closes) {
        engine::GameObject& view = UiFactory::CreateStretched(hud->gameObject(), name);
        UiFactory::AddImage(view, engine::vec4(0.0f, 0.0f, 0.0f, 0.6f));
        if (withCloseButton) AddCloseButton(view, closes);
        Frames(1);
        return view;
    }
    // A "CloseBtn" that counts its clicks and closes `view`.
    static void AddCloseButton(engine::GameObject& view, int& closes) {
        engine::GameObject& close = UiFactory::CreateAnchored(view, "CloseBtn", {1.0f, 1.0f}, {-60.0f, -60.0f},
                                                              engine::vec2(80.0f));
        UiFactory::AddImage(close, engine::vec4(1.0f));
        close.AddComponent<engine::Button>()->AddListener([&view, &closes] {
            ++closes;
            view.world().Destroy(&view);
        });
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
    ASSERT_TRUE(Shown(std::string(KeyListView::kName)));
    const auto& entries = KeyListView::Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string row = std::string(KeyListView::kName) + "/Panel/Face/Row" + std::to_string(i);
        EXPECT_FALSE(TextAt(row + "/Key").empty());
        // A term without a text would show as the term itself.
        EXPECT_EQ(TextAt(row + "/Key").rfind("Keys_", 0), std::string::npos) << row;
        EXPECT_EQ(TextAt(row + "/Action").rfind("Keys_", 0), std::string::npos) << row;
    }
    EXPECT_EQ(TextAt(std::string(KeyListView::kName) + "/Panel/Face/Title"), "Keys");
    Press(Key::Question);
    EXPECT_EQ(Object(std::string(KeyListView::kName)), nullptr);
    Press(Key::Question);
    Press(Key::Escape);  // Escape closes it like any pop-up
    EXPECT_EQ(Object(std::string(KeyListView::kName)), nullptr);
    EXPECT_EQ(Object(std::string(GameMenuView::kName)), nullptr);
}

TEST_F(DesktopKeysTest, EscapeClosesTheTopPopupFirstByItsOwnCloseButton) {
    int closes = 0;
    OpenPopup("LowerView", true, closes);
    engine::GameObject& upper = OpenPopup("UpperView", false, closes);
    EXPECT_EQ(TopView::FindPopup(hud->gameObject(), hud), &upper);
    Press(Key::Escape);  // no close button: it goes
    EXPECT_EQ(Object("Canvas/UpperView"), nullptr);
    ASSERT_NE(Object("Canvas/LowerView"), nullptr);
    Press(Key::Escape);  // its own close runs
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Object("Canvas/LowerView"), nullptr);
    EXPECT_EQ(Object(std::string(GameMenuView::kName)), nullptr);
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
    Seconds(0.5);
    EXPECT_FALSE(Shown("Canvas/StatisticsView"));
    EXPECT_FALSE(ViewStackRoot::Find(world)->contextManager()->HasViewAboveBottom());
    EXPECT_TRUE(Shown("Canvas/MainView"));
    EXPECT_EQ(Object(std::string(GameMenuView::kName)), nullptr);
}

TEST_F(DesktopKeysTest, EscapeLeavesTheTelescopeView) {
    hud->ClickUniverseBtn();
    Frames(1);
    Press(Key::Escape);
    EXPECT_FALSE(Shown("Canvas/TelescopeView"));
    EXPECT_TRUE(Shown("Canvas/MainView"));
    EXPECT_EQ(Object(std::string(GameMenuView::kName)), nullptr);
}

TEST_F(DesktopKeysTest, EscapeOnTheBareScreenShowsTheMenuAndQuittingSaves) {
    StopProduction();
    // A banner that takes no touches is not a window: Escape shows the menu all the same.
    engine::GameObject& banner = UiFactory::CreateAnchored(hud->gameObject(), "AchievementBar", {0.5f, 1.0f},
                                                           {0.0f, -300.0f}, {600.0f, 100.0f});
    UiFactory::AddImage(banner, engine::vec4(1.0f)).raycastTarget = false;
    const std::string menu = GameMenuView::kName;
    Press(Key::Escape);
    ASSERT_TRUE(Shown(menu));
    EXPECT_EQ(TextAt(menu + "/Panel/Face/Title"), "Menu");
    Press(Key::Escape);  // Escape again: back to the game
    EXPECT_EQ(Object(menu), nullptr);
    EXPECT_FALSE(world.quitRequested());
    Press(Key::Escape);
    Click(menu + "/Panel/Face/ResumeBtn");
    Frames(1);
    EXPECT_EQ(Object(menu), nullptr);
    Press(Key::Escape);
    manager->AddAtom(1234);
    const int atoms = Atoms();
    Seconds(0.5);  // the pop-in ends
    Click(menu + "/Panel/Face/QuitBtn");
    EXPECT_TRUE(world.quitRequested());
    world.ApplicationQuit();
    EXPECT_NE(engine::PlayerPrefs::GetString("ALL_GAME_DATA", "").find("\"atomNum\":" + std::to_string(atoms)),
              std::string::npos);
}

// The settings are reachable from the game itself: the menu pushes them over the HUD, and
// Escape takes them off again, leaving the game as it was.
TEST_F(DesktopKeysTest, TheMenuOpensTheSettingsOverTheHud) {
    Press(Key::Escape);
    Seconds(0.5);
    Click(std::string(GameMenuView::kName) + "/Panel/Face/SettingsBtn");
    Seconds(0.5);
    EXPECT_EQ(Object(GameMenuView::kName), nullptr);
    ASSERT_TRUE(Shown("Canvas/SettingView"));
    EXPECT_TRUE(ViewStackRoot::Find(world)->contextManager()->HasViewAboveBottom());
    Press(Key::Alpha3);  // the settings cover the purchase sizes
    Press(Key::Escape);
    Seconds(0.5);
    EXPECT_FALSE(Shown("Canvas/SettingView"));
    EXPECT_FALSE(ViewStackRoot::Find(world)->contextManager()->HasViewAboveBottom());
    EXPECT_EQ(Object(GameMenuView::kName), nullptr);
    EXPECT_TRUE(Shown("Canvas/MainView"));
}

// The shop is a canvas of its own at the scene root, drawn over the HUD: Escape closes it,
// and neither the menu, the key list nor the purchase sizes go on under it.
TEST_F(DesktopKeysTest, EscapeClosesTheShopAtTheSceneRoot) {
    int closes = 0;
    OpenPopup("LowerView", true, closes);  // a pop-up of the HUD under the shop
    hud->ClickOpenShopCanvas();
    Frames(1);
    ASSERT_TRUE(Shown("ShopCanvas"));
    EXPECT_EQ(TopView::FindPopup(hud->gameObject(), hud), Object("ShopCanvas"));
    Press(Key::Alpha3);
    EXPECT_EQ(hud->lastXBtnIndex, 0);
    Press(Key::F1);  // the key list opens over the shop, not under it
    ASSERT_TRUE(Shown(KeyListView::kName));
    EXPECT_GT(Object(KeyListView::kName)->GetComponent<engine::Canvas>()->sortingOrder,
              Object("ShopCanvas")->GetComponent<engine::Canvas>()->sortingOrder);
    Press(Key::Escape);
    EXPECT_EQ(Object(KeyListView::kName), nullptr);
    EXPECT_TRUE(Shown("ShopCanvas"));
    Press(Key::Escape);
    EXPECT_EQ(Object("ShopCanvas"), nullptr);
    EXPECT_EQ(closes, 0);  // the pop-up below waited its turn
    EXPECT_EQ(Object(GameMenuView::kName), nullptr);
    Press(Key::Escape);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Object(GameMenuView::kName), nullptr);
}

// Escape never acts on a window hidden under another, whatever their parents: a playing video's
// overlay covers a pop-up of the HUD, and Escape closes the video (early), not the pop-up.
TEST_F(DesktopKeysTest, EscapeNeverReachesAWindowHiddenUnderAnother) {
    int closes = 0;
    OpenPopup("CoveredView", true, closes);
    engine::GameObject& overlay = UiFactory::CreateCanvas(world, "VideoOverlay");
    overlay.GetComponent<engine::Canvas>()->sortingOrder = 10000;
    UiFactory::AddImage(UiFactory::CreateStretched(overlay, "Backdrop"), engine::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    int overlayCloses = 0;
    AddCloseButton(overlay, overlayCloses);
    Frames(1);
    Press(Key::Escape);
    EXPECT_EQ(overlayCloses, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Object(GameMenuView::kName), nullptr);
    // A canvas drawn under the HUD's is no window: with the pop-up gone, Escape shows the menu.
    engine::GameObject& below = UiFactory::CreateCanvas(world, "Backdrop");
    below.GetComponent<engine::Canvas>()->sortingOrder = -1;
    UiFactory::AddImage(below, engine::vec4(1.0f));
    Press(Key::Escape);
    EXPECT_EQ(closes, 1);
    Press(Key::Escape);
    EXPECT_TRUE(Shown(GameMenuView::kName));
    EXPECT_TRUE(Shown("Backdrop"));
}

}  // namespace
