// The settings screen on its own: its template under a canvas, entered as the view stack would.
#include "services/setting_view.h"

#include <gtest/gtest.h>

#include "app/base_context.h"
#include "app/ui_factory.h"
#include "assets/game_sounds.h"
#include "core/constants.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "services/audio_helpers.h"
#include "services/galaxy_map_texts.h"
#include "services/music_bg_manager.h"
#include "services/setting_view_template.h"
#include "tests/app/app_fixture.h"
#include "tests/core/env_guard.h"

using engine::PlayerPrefs;

namespace {

// Stands in for the galaxy map. It is a component so that the settings screen can find it in the
// world, and it counts the calls made through the interface.
class RecordingMap : public engine::Component, public GalaxyMapTexts {
public:
    void RefreshLocalText() override { ++refreshes; }
    void OpenTitle() override { ++titles; }
    int refreshes = 0;
    int titles = 0;
};

// The fixture supplies small language tables, a canvas and a map; `Open` then puts the screen into
// the state the view stack would. The other helpers find objects by path below the one
// "SettingView", so a test that opens a second screen destroys the first before it.
class SettingViewTest : public AppTest {
protected:
    SettingViewTest() {
        // Only these four languages exist here. The Chinese tables hold just the title, and there
        // is none for Korean, which one test relies on.
        table.Write("English", R"({"Settings":"Settings","Setting_Music":"Music"})");
        table.Write("German", R"({"Settings":"Einstellungen","Setting_Music":"Musik"})");
        table.Write("Chinese(Simplified)", R"({"Settings":"设置"})");
        table.Write("Chinese(Traditional)", R"({"Settings":"設定"})");
        RegisterSettingViewTemplate(world.resources());
        canvas = &UiFactory::CreateCanvas(world);
        map = world.CreateObject("GalaxyView").AddComponent<RecordingMap>();
    }

    // The template is entered by hand and given one frame to settle. The null check cannot be
    // fatal in a function that returns a reference, so a missing template is reported and then
    // dereferenced.
    SettingView& Open() {
        engine::GameObject* object = world.Instantiate(SettingView::TemplatePath, &canvas->transform());
        EXPECT_NE(object, nullptr);
        SettingView* view = object->GetComponent<SettingView>();
        view->OnEnter(context);
        Frames(1);
        return *view;
    }
    // The search includes hidden objects, so a wrong path fails here with its name. The fatal
    // check leaves only this helper; the calling test carries on.
    void Click(const std::string& path) {
        engine::GameObject* object = world.FindIncludingInactive("Canvas/SettingView/" + path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Click();
        Frames(1);
    }
    // True only if the object and all its parents are active, so a mark inside a hidden panel
    // counts as not shown.
    bool Shown(const std::string& path) {
        engine::GameObject* object = world.FindIncludingInactive("Canvas/SettingView/" + path);
        return object && object->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = world.FindIncludingInactive("Canvas/SettingView/" + path);
        return object ? object->GetComponent<engine::Text>()->text : "<none>";
    }
    // Language numbers start at 1 but `languageBtns` starts at 0: language 3 is `Language_3` and
    // `languageBtns[2]`.
    static std::string LanguageButton(int type) { return "LanguagePanel/Language_" + std::to_string(type); }

    TemporaryTable table;
    SettingViewContext context;
    engine::GameObject* canvas = nullptr;
    RecordingMap* map = nullptr;
};

TEST_F(SettingViewTest, AFreshInstallHighlightsEnglishAndStoresItsIndex) {
    SettingView& view = Open();
    // The default of -1 tells a key that was never written from one that holds the first language.
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_LANGUAGE_INDEX", -1), 1);
    // The highlight is a single box that moves from button to button by changing its parent.
    EXPECT_EQ(view.selectLanguageBox->parent(), view.languageBtns[0].get());
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "English");
    EXPECT_EQ(TextAt("SettingPanel/TitleText"), "Settings");
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_FALSE(Shown("LanguagePanel"));
    EXPECT_FALSE(Shown("SettingPanel/MusicBtn/Switch/CloseMark"));
    EXPECT_FALSE(Shown("SettingPanel/ShockBtn/Switch/CloseMark"));
    // The test never hands the map over; the screen finds it. The cast is needed because the
    // interface is the second base, at another address than the component.
    EXPECT_EQ(&view.galaxyView.get(), static_cast<GalaxyMapTexts*>(map));
}

TEST_F(SettingViewTest, ALanguageChosenInThePanelRedrawsTheScreenAndTheMap) {
    SettingView& view = Open();
    Click("SettingPanel/LanguageBtn");
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_TRUE(Shown("LanguagePanel"));
    // Counted from here, since entering the screen may already have refreshed the map.
    const int refreshes = map->refreshes;
    Click(LanguageButton(3));
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_LANGUAGE_INDEX", -1), 3);
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "German");
    EXPECT_EQ(TextAt("SettingPanel/TitleText"), "Einstellungen");
    EXPECT_EQ(TextAt("SettingPanel/MusicBtn/NameText"), "Musik");
    EXPECT_EQ(view.selectLanguageBox->parent(), view.languageBtns[2].get());
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_FALSE(Shown("LanguagePanel"));
    EXPECT_EQ(map->refreshes, refreshes + 1);
}

// Both scripts share language number 2, and the system locale decides between them. A locale that
// is not Chinese, such as en_GB, gets Traditional.
TEST_F(SettingViewTest, ChineseIsSimplifiedOrTraditionalByTheSystemLanguage) {
    struct Case {
        const char* locale;
        const char* language;
        const char* title;
        const char* name;
    };
    for (const Case& c : {Case{"zh_CN.UTF-8", "Chinese(Simplified)", "设置", "简体中文"},
                          Case{"zh_TW.UTF-8", "Chinese(Traditional)", "設定", "繁體中文"},
                          Case{"en_GB.UTF-8", "Chinese(Traditional)", "設定", "繁體中文"}}) {
        EnvGuard env;
        // These variables take precedence over LANG on POSIX systems, so they are dealt with first
        // to let LANG alone decide.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.Set(variable, "");
        env.Set("LANG", c.locale);
        SettingView& view = Open();
        view.SelectedLanguage(view.languageBtns[1].get(), 2);
        EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), c.language) << c.locale;
        EXPECT_EQ(TextAt("SettingPanel/TitleText"), c.title) << c.locale;
        // The language button's own caption changes script along with the rest of the screen.
        EXPECT_EQ(TextAt(LanguageButton(2) + "/NameText"), c.name) << c.locale;
        // Without this, the next round's path lookups could find the old screen. The frame lets
        // the destruction take effect.
        world.Destroy(&view.gameObject());
        Frames(1);
    }
}

TEST_F(SettingViewTest, ALanguageTheTableLacksKeepsTheTextsButStoresTheIndex) {
    SettingView& view = Open();
    // German comes first because it is not the default: texts that stay German were really kept,
    // while a fall back to English would show.
    view.SelectedLanguage(view.languageBtns[2].get(), 3);
    Click("SettingPanel/LanguageBtn");
    Click(LanguageButton(8));  // no Korean table here
    // The stored index and the language in use now disagree on purpose: 8 is remembered while the
    // German texts remain.
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_LANGUAGE_INDEX", -1), 8);
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "German");
    EXPECT_EQ(TextAt("SettingPanel/TitleText"), "Einstellungen");
}

TEST_F(SettingViewTest, EnteringReappliesTheStoredLanguageAndAnUnknownIndexStartsFromEnglish) {
    PlayerPrefs::SetInt("PREF_LANGUAGE_INDEX", 3);
    SettingView& view = Open();
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "German");
    EXPECT_EQ(view.selectLanguageBox->parent(), view.languageBtns[2].get());
    world.Destroy(&view.gameObject());
    Frames(1);
    // German is still in use from the first half, so English afterwards proves that the unknown
    // index was replaced by 1 and applied.
    PlayerPrefs::SetInt("PREF_LANGUAGE_INDEX", 42);
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_LANGUAGE_INDEX", -1), 1);
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "English");
}

TEST_F(SettingViewTest, TheSwitchesWriteTheirKeysShowTheirMarksAndTheMusicFollowsAtOnce) {
    assets::RegisterGameSounds(world.resources());
    CreateAudioHelpers(world);
    // The music needs a few frames to start; the test needs it playing before it can see the
    // switch stop it.
    Frames(3);
    MusicBgManager* music = MusicBgManager::Find(world);
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->playing());
    Open();
    Click("SettingPanel/MusicBtn");
    // The mark is the reverse of the stored value: 0 means off and shows it, 1 means on and hides
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_AUDIO", -1), 0);
    EXPECT_TRUE(Shown("SettingPanel/MusicBtn/Switch/CloseMark"));
    EXPECT_FALSE(music->playing());
    Click("SettingPanel/MusicBtn");
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_AUDIO", -1), 1);
    EXPECT_FALSE(Shown("SettingPanel/MusicBtn/Switch/CloseMark"));
    EXPECT_TRUE(music->playing());

    Click("SettingPanel/ShockBtn");
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_VIBER", -1), 0);
    EXPECT_TRUE(Shown("SettingPanel/ShockBtn/Switch/CloseMark"));
    Click("SettingPanel/ShockBtn");
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_USE_VIBER", -1), 1);
}

TEST_F(SettingViewTest, TheScreenShowsTheStoredSwitchesWhenEntered) {
    // Set before the screen opens, because it is on entering that the stored values are read. Its
    // flags are reversed: use false becomes close true.
    Constants::SetUseAudio(false);
    Constants::SetUseViber(false);
    SettingView& view = Open();
    EXPECT_TRUE(view.isCloseAudio);
    EXPECT_TRUE(view.isCloseViber);
    EXPECT_TRUE(Shown("SettingPanel/MusicBtn/Switch/CloseMark"));
    EXPECT_TRUE(Shown("SettingPanel/ShockBtn/Switch/CloseMark"));
}

TEST_F(SettingViewTest, ClosingGivesTheMapItsTitleAndPopsTheStack) {
    SettingView& view = Open();
    int pops = 0;
    // Only counts, so the screen is not really removed and can be clicked again during its exit.
    view.popViewStack = [&pops] { ++pops; };
    Click("SettingPanel/CloseBtn");
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(map->titles, 1);
    // A second click while the screen plays its exit pops nothing more.
    Click("SettingPanel/CloseBtn");
    EXPECT_EQ(pops, 1);
    // On its own, with no stack to pop, the screen just hides.
    view.popViewStack = nullptr;
    // No frame runs after this call: without a stack the screen hides at once instead of waiting
    // for its exit to play.
    view.CloseSettingView();
    EXPECT_FALSE(view.gameObject().activeSelf());
}

// Each hook only sets a trigger, and the animator changes state on the next frame, hence one frame
// before each check.
TEST_F(SettingViewTest, TheStackHooksPlayTheTriggers) {
    SettingView& view = Open();
    EXPECT_EQ(view._animator->currentState(), "OnEnter");
    view.OnPause(context);
    Frames(1);
    EXPECT_EQ(view._animator->currentState(), "OnExit");
    view.OnResume(context);
    Frames(1);
    EXPECT_EQ(view._animator->currentState(), "OnEnter");
    view.OnExit(context);
    Frames(1);
    EXPECT_EQ(view._animator->currentState(), "OnExit");
    // Leaving does not hide the screen straight away, or its exit could not be seen.
    EXPECT_TRUE(view.gameObject().activeSelf());
    // Once its exit has played the screen hides; entered again it shows.
    Seconds(SettingView::ExitSeconds + 0.05);
    EXPECT_FALSE(view.gameObject().activeSelf());
    view.OnEnter(context);
    Frames(1);
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_EQ(view._animator->currentState(), "OnEnter");
}

TEST_F(SettingViewTest, TheLanguagePanelClosesWithTheLanguageUnchanged) {
    Open();
    Click("SettingPanel/LanguageBtn");
    const int refreshes = map->refreshes;
    Click("LanguagePanel/CloseBtn");
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_FALSE(Shown("LanguagePanel"));
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_LANGUAGE_INDEX", -1), 1);
    // The map is refreshed once when the panel closes, even though no language was chosen.
    EXPECT_EQ(map->refreshes, refreshes + 1);
}

}  // namespace
