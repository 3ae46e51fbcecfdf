// The game played without a mouse and at the player's text size, in the window: Tab shows the
// focus ring round the planet list's row, the settings' volumes and text size draw, and at
// every text size each text of the settings stays inside its rect. The frames are saved for
// people to see.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/platform/png_writer.h"
#include "engine/query/object_walk.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_geometry.h"
#include "engine/ui/ui_focus.h"
#include "services/comfort_settings.h"
#include "tests/scenes_gl/scene_gl_fixture.h"

namespace {

// Boots a scene before each test and sends keys through SDL's own queue. Layout is judged by
// Overflow, with one pixel allowed for rounding, and Save keeps the pictures.
class ComfortGlTest : public SceneGlFixture {
protected:
    void SetUp() override {
        // The store has to be chosen before the scene boots, which is too early for a test body,
        // so the test's name decides. A test whose name contains "Unaffordable" gets the empty
        // balance, and renaming it would silently bring back the default store.
        if (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Unaffordable") != std::string::npos) {
            // Nothing in the balance: the Sun's next grade is too dear.
            Boot(1, "MyGame", [] {
                engine::PlayerPrefs::SetString(
                    "ALL_GAME_DATA",
                    R"({"level":1,"ex":0,"atomNum":0,"atomNumLevel":1,"galaxyLevel":1,"planetList1":[{"index":0,"Name":"Sun","grade":5,"isMaxGrade":false}],"planetList2":[],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})");
            });
        } else {
            Boot(1);
        }
    }
    // Press and release each get two frames of their own, so the game sees the key held before it
    // sees it let go. Only the key symbol is filled in; the scancode, modifiers and repeat count
    // stay zero.
    void Key(SDL_Keycode code) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = code;
            SDL_PushEvent(&event);
            Frames(2);
        }
    }
    void Save(const char* name) {
        const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/" + name;
        EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
    }
    // How far (screen pixels) the laid-out letters reach past the text's rect, 0 inside it.
    float Overflow(const engine::Text& text) {
        const engine::TextGeometry laid = world.textGeometry().Layout(text);
        const engine::TextFrame frame = engine::FrameOf(text);
        // The layout gives its places relative to the pivot, so they need the pivot's screen
        // position added. A rect from x 100 to 300 with pivot 0.5 has it at 200.
        const engine::vec2 pivotPoint =
            frame.rect.min + frame.rect.size() * text.gameObject().GetComponent<engine::RectTransform>()->pivot;
        // Starting from zero keeps text that lies wholly inside from giving a negative result.
        // Both loops share this one maximum, so the result doesn't tell which side was crossed.
        float worst = 0.0f;
        for (const engine::CharacterPlace& place : laid.characters) {
            const float left = pivotPoint.x + place.cursor.x, right = left + place.width;
            // With a rect from 100 to 300 and the pivot at 200, a letter at cursor 95 and 8 wide
            // spans 295 to 303 and reaches 3 pixels out.
            worst = std::max({worst, frame.rect.min.x - left, right - frame.rect.max.x});
        }
        for (const engine::LinePlace& line : laid.lines) {
            // Here y grows upwards, so a line's bottom is its top minus its height, and the rect's
            // max.y is its upper edge.
            const float top = pivotPoint.y + line.top, bottom = top - line.height;
            worst = std::max({worst, top - frame.rect.max.y, frame.rect.min.y - bottom});
        }
        return worst;
    }
};

TEST_F(ComfortGlTest, TabShowsTheRingRoundTheFirstRowAndTheArrowsMoveIt) {
    Key(SDLK_TAB);
    engine::Button* focused = world.focus().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().name(), "Item_0");
    world.clock().SetTimeScale(1.0f);
    Frames(20);
    Save("focus_ring_planet_list.png");
    Key(SDLK_UP);
    Frames(20);
    Save("focus_ring_size_button.png");
    // Checks only that the focus left the first row, not which control it went to.
    EXPECT_NE(world.focus().focused(), focused);
}

TEST_F(ComfortGlTest, TheKeyListNamesAConnectedControllersButtonsInEveryLanguage) {
    // A name alone stands for a connected controller, so the test needs no hardware.
    world.input().SetPadName("Test pad");
    world.clock().SetTimeScale(1.0f);
    for (int language = 1; language <= 10; ++language) {
        ASSERT_TRUE(MyLanguageHelper::SetLanguage(MyLanguageHelper::LanguageName(language)));
        // F1 toggles the list. The press at the end of the loop must close it again, or the next
        // language's press would close the list instead of opening it.
        Key(SDLK_F1);
        Frames(30);
        engine::GameObject* list = world.Find("KeyListView");
        ASSERT_NE(list, nullptr);
        // The rows of the focus keys and of the controller (the others are the screens' own).
        for (const int row : {1, 2, 11, 12, 13, 14, 15, 16, 17}) {
            for (const char* part : {"Key", "Action"}) {
                const engine::Text& text = TextAt("KeyListView/Panel/Face/Row" + std::to_string(row) + "/" + part);
                EXPECT_LE(Overflow(text), 1.0f) << "Row" << row << " \"" << text.text << "\" in language " << language;
            }
        }
        // One picture is enough, and it has to be taken while the list is still open.
        if (language == 1) Save("key_list_controller.png");
        Key(SDLK_F1);
        Frames(2);
    }
}

TEST_F(ComfortGlTest, AnUnaffordablePriceIsHollowAsWellAsRed) {
    const auto* tag = world.Find("Canvas/BottomContainer/Face/ShopList/Content/Item_0/AtomView")->GetComponent<engine::Image>();
    ASSERT_NE(tag->sprite, nullptr);
    EXPECT_EQ(tag->sprite->name, "PriceHollow");
    // The sprite has already been checked by now; the focus and the frames that follow only affect
    // the saved picture.
    Key(SDLK_TAB);
    world.clock().SetTimeScale(1.0f);
    Frames(20);
    Save("unaffordable_row.png");
}

TEST_F(ComfortGlTest, TheSettingsFitAtEveryTextSize) {
    world.clock().SetTimeScale(1.0f);
    for (const int percent : {100, 125, 150}) {
        engine::PlayerPrefs::SetInt(ComfortSettings::PREF_TEXT_SCALE, percent);
        // The stored percentage takes effect in the world through Apply, so this has to come
        // before the view is created and laid out.
        ComfortSettings::Apply(world);
        engine::GameObject* view = world.Instantiate("Views/Home/SettingView", &world.Find("Canvas")->transform());
        ASSERT_NE(view, nullptr);
        Frames(40);
        // Objects without a text, or with an empty one, are passed over. The walk covers active
        // objects only, so hidden parts of the view are not measured.
        auto check = [&](engine::GameObject& object) {
            if (auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty()) {
                EXPECT_LE(Overflow(*text), 1.0f) << object.name() << " \"" << text->text << "\" at " << percent << " %";
            }
        };
        engine::ForEachActiveObjectBelow(*view, check);
        Save(("settings_text_" + std::to_string(percent) + ".png").c_str());
        // The view is removed and two frames run before the next size, so that two copies never
        // stand on the canvas together.
        world.Destroy(view);
        Frames(2);
    }
}

TEST_F(ComfortGlTest, TheNewSettingsRowsFitInEveryLanguageAtTheLargestText) {
    world.clock().SetTimeScale(1.0f);
    // Sets the factor directly on the world, without the stored setting: 1.5 is the 150 % of the
    // test above.
    world.SetTextScale(1.5f);
    for (int language = 1; language <= 10; ++language) {
        ASSERT_TRUE(MyLanguageHelper::SetLanguage(MyLanguageHelper::LanguageName(language)));
        engine::GameObject* view = world.Instantiate("Views/Home/SettingView", &world.Find("Canvas")->transform());
        ASSERT_NE(view, nullptr);
        Frames(40);
        for (const char* row : {"MusicVolume", "EffectsVolume", "TextScaleBtn", "ShockBtn"}) {
            const engine::Text& text = TextAt(std::string("Canvas/SettingView/SettingPanel/") + row + "/NameText");
            EXPECT_LE(Overflow(text), 1.0f) << row << " \"" << text.text << "\" in language " << language;
        }
        // The rows are found by path, so a view left over from the previous language could be
        // measured in place of the new one.
        world.Destroy(view);
        Frames(2);
    }
}

// Not a check (the screens' own fit rule is another piece of work): how many of the HUD's
// texts reach past their rects at each text size, printed for the record.
TEST_F(ComfortGlTest, HudTextsPastTheirRectsAtEachTextSize) {
    for (const int percent : {100, 125, 150}) {
        // The world takes a factor, not a percentage: 125 becomes 1.25. The HUD stays in place and
        // is measured again at each size, after two frames.
        world.SetTextScale(static_cast<float>(percent) / 100.0f);
        Frames(2);
        int past = 0;
        std::string names;
        auto count = [&](engine::GameObject& object) {
            // The same one-pixel allowance as in the checks, but here a text past it is counted
            // and named and does not fail the test.
            if (auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty() && Overflow(*text) > 1.0f) {
                ++past;
                names += " " + object.name();
            }
        };
        engine::ForEachActiveObjectBelow(*world.Find("Canvas"), count);
        std::printf("text size %d %%: %d HUD texts past their rects:%s\n", percent, past, names.c_str());
        if (percent == 150) Save("hud_text_150.png");
    }
}

}  // namespace
