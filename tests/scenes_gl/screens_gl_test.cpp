// Every screen drawn in a portrait and a landscape window, in English, Japanese and Arabic:
// each frame is saved beside the test and gathered on a contact sheet per language and window
// (docs/shots keeps the latest), and the places that were once wrong are checked in the pixels:
// a pop-up dims the whole window, the map's lock tip stays inside it, the check-in's claimed
// badge keeps clear of the day's name, and the auto-tap's amounts stay one readable total.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/my_language_helper.h"
#include "bodies/stroke_text.h"
#include "engine/app/application.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_geometry.h"
#include "game/main_canvas_controller.h"
#include "progression/galaxy_view.h"
#include "scenes/game_registry.h"
#include "tests/support/game_screens.h"

namespace {

// Runs the game in a window of each given size and checks whole screens instead of single texts.
// Boot opens the window on its first call and afterwards only rewrites the settings and loads
// another scene, so one test can walk through many screens and languages. Tests then advance fixed
// frames, read the pixels back, and either measure brightness or compare where letters and
// pictures lie. The clock is not stopped here, so two frames read one after the other may differ
// through animation alone. The frames of one language are also scaled down onto a contact sheet.
struct Window {
    int width;
    int height;
};

// These numbers are the indexes MyLanguageHelper::LanguageName takes, and they are also stored as
// the language preference.
constexpr int kEnglish = 1;
constexpr int kJapanese = 7;
constexpr int kArabic = 9;

class ScreensGlTest : public ::testing::TestWithParam<Window> {
protected:
    int Width() const { return GetParam().width; }
    int Height() const { return GetParam().height; }

    // The scene in the window, in a language; false without a display.
    bool Boot(int language, const char* scene, bool checkIn = false) {
        // The store, window and game registration are set up once per test; later calls keep them
        // and whatever earlier scenes have stored.
        if (!backend) {
            engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
            backend = std::make_unique<engine::SdlBackend>(Width(), Height());
            backend->SetFrameCap(0);
            backend->SetVsync(false);
            backend->SetAudio(false);
            // On failure the backend stays in place so the caller can print its error, but there
            // is no application yet, so the caller must stop before running frames.
            if (!backend->Open(world)) return false;
            application = std::make_unique<engine::Application>(world, *backend);
            RegisterGame(world);
        }
        // Written on each call, since a scene loaded earlier in the same test shares this store.
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        // The day's check-in is taken (a claim dated far ahead) unless the calendar is wanted.
        if (checkIn) engine::PlayerPrefs::DeleteKey("PREF_LAST_LOGIN_DATE");
        else engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31 23:59:59");
        // The language is stored and set before the scene loads, so the scene is built with it
        // already in force.
        engine::PlayerPrefs::SetInt(MyLanguageHelper::PREF_LANGUAGE_INDEX, language);
        EXPECT_TRUE(MyLanguageHelper::SetLanguage(MyLanguageHelper::LanguageName(language)));
        world.scenes().LoadSceneImmediately(scene);
        Frames(20);
        return true;
    }
    // The store's backend is set globally and would otherwise outlive this test's fixture.
    void TearDown() override { engine::PlayerPrefs::SetBackend(nullptr); }
    // Each frame gets a fixed step of 1/60 second, so 30 frames are half a second of game time
    // however fast the machine draws.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(1.0 / 60.0);
    }
    std::vector<std::uint8_t> Draw() {
        Frames(1);
        return engine::ReadBackBuffer(Width(), Height());
    }
    // For example, "check_lock_tip" in the portrait window becomes
    // screen_check_lock_tip_540x960.png, so the two window sizes never share a file.
    std::string Shot(const std::string& name) const {
        return std::string(ORRERY_SCREENSHOT_DIR) + "/screen_" + name + "_" + std::to_string(Width()) + "x" +
               std::to_string(Height()) + ".png";
    }
    // Mean brightness (0 to 765) of the columns [x0, x1) of a frame.
    double Brightness(const std::vector<std::uint8_t>& frame, int x0, int x1) const {
        double sum = 0.0;
        for (int y = 0; y < Height(); ++y) {
            for (int x = x0; x < x1; ++x) {
                // Pixels are four bytes each, and the fourth, alpha, is left out of the sum.
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4;
                sum += frame[at] + frame[at + 1] + frame[at + 2];
            }
        }
        // The range must not be empty, as its width is part of the divisor: 27 columns of a 960
        // high window give 25920 pixels.
        return sum / static_cast<double>(Height() * (x1 - x0));
    }
    // Where a text's letters were drawn, in window pixels (y up).
    engine::UiRect InkOf(const engine::Text& text) const {
        const engine::TextGeometry laid = world.textGeometry().Layout(text);
        const auto& rect = *text.gameObject().GetComponent<engine::RectTransform>();
        const engine::UiRect frame = rect.ScreenRect();
        // Letter positions are laid out relative to the pivot, so it is needed in window pixels: a
        // rect from x 100 to 300 with pivot 0.5 puts it at 200.
        const engine::vec2 pivot = frame.min + frame.size() * rect.pivot;
        // The box starts inside out so that the first letter sets both corners; a text without any
        // letter of some width leaves it that way.
        engine::UiRect ink{engine::vec2(1e9f), engine::vec2(-1e9f)};
        // The last entry is passed over. Writing i + 1 < size also copes with an empty list, where
        // size - 1 would wrap round.
        for (size_t i = 0; i + 1 < laid.characters.size(); ++i) {
            const engine::CharacterPlace& place = laid.characters[i];
            if (place.width <= 0.0f) continue;
            // The cursor is taken as a letter's top left corner, and the first line's height is
            // used downwards for letters on any line. The box thus covers line height, not the
            // exact glyph shapes.
            ink.min = glm::min(ink.min, pivot + place.cursor - engine::vec2(0.0f, laid.lines.empty() ? 0.0f : laid.lines[0].height));
            ink.max = glm::max(ink.max, pivot + place.cursor + engine::vec2(place.width, 0.0f));
        }
        return ink;
    }

    // Members are destroyed in reverse order, so the application goes first, then the backend,
    // then the world they were both given.
    engine::World world;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Application> application;
};

// Frames scaled down by a whole factor and laid side by side, a row at a time.
void WriteContactSheet(const std::string& file, const std::vector<std::vector<std::uint8_t>>& frames, int width,
                       int height, int factor, int columns) {
    // Whole division drops leftover pixels at the right and bottom edges; 1280x720 by 4 divides
    // evenly into 320x180.
    const int w = width / factor;
    const int h = height / factor;
    // Rounded up so that a part-filled row still gets its space: 9 frames in 8 columns give (9 +
    // 7) / 8 = 2 rows.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    const int gap = 6;
    // The extra gap closes the far edge: 8 columns of 180 pixels make 8 * 186 + 6 = 1494.
    const int sheetW = columns * (w + gap) + gap;
    const int sheetH = rows * (h + gap) + gap;
    std::vector<std::uint8_t> sheet(static_cast<size_t>(sheetW * sheetH * 4), 40);
    // The fill of 40 also went into the alpha bytes, so they are raised to 255 to make the dark
    // grey background opaque.
    for (size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 255;
    for (size_t n = 0; n < frames.size(); ++n) {
        // With 8 columns of width 180, frame 9 lands in column 1 of the second row, at left 6 + 1
        // * 186 = 192.
        const int left = gap + static_cast<int>(n) % columns * (w + gap);
        const int top = gap + static_cast<int>(n) / columns * (h + gap);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < 3; ++c) {
                    // Each colour is the mean of a factor by factor block, 9 samples for factor 3,
                    // so the result stays within 0 to 255.
                    int sum = 0;
                    for (int dy = 0; dy < factor; ++dy) {
                        for (int dx = 0; dx < factor; ++dx) {
                            sum += frames[n][(static_cast<size_t>(y * factor + dy) * static_cast<size_t>(width) +
                                              static_cast<size_t>(x * factor + dx)) * 4 + static_cast<size_t>(c)];
                        }
                    }
                    sheet[(static_cast<size_t>(top + y) * static_cast<size_t>(sheetW) + static_cast<size_t>(left + x)) * 4 +
                          static_cast<size_t>(c)] = static_cast<std::uint8_t>(sum / (factor * factor));
                }
            }
        }
    }
    EXPECT_TRUE(engine::WritePng(file, sheetW, sheetH, sheet)) << file;
}

TEST_P(ScreensGlTest, EveryScreenIsDrawnInEnglishJapaneseAndArabicOnOneContactSheet) {
    for (const auto& [language, code] : {std::pair{kEnglish, "en"}, std::pair{kJapanese, "ja"}, std::pair{kArabic, "ar"}}) {
        std::vector<std::vector<std::uint8_t>> frames;
        for (const test_support::GameScreen& screen : test_support::GameScreens()) {
            // Skipping in the test body ends the whole test, including the languages still to
            // come.
            if (!Boot(language, screen.scene)) GTEST_SKIP() << "no display: " << backend->error();
            // A screen without an open step is simply the scene as it loads.
            if (screen.open) screen.open(world);
            Frames(30);
            frames.push_back(Draw());
            const double mean = Brightness(frames.back(), 0, Width());
            // The scale runs to 765, so 3 catches a frame with next to nothing on it while leaving
            // room for dark space scenes.
            EXPECT_GT(mean, 3.0) << screen.name << " is black";
            EXPECT_TRUE(engine::WritePng(Shot(screen.name + "_" + code), Width(), Height(), frames.back()));
        }
        // Both choices are fitted to the window's shape: 540x960 shrinks by 3 to 180x320, eight
        // across, and 1280x720 by 4 to 320x180, six across.
        const bool portrait = Height() > Width();
        WriteContactSheet(std::string(ORRERY_SCREENSHOT_DIR) + "/screens_" + code + "_" + std::to_string(Width()) + "x" +
                              std::to_string(Height()) + ".png",
                          frames, Width(), Height(), portrait ? 3 : 4, portrait ? 8 : 6);
    }
}

TEST_P(ScreensGlTest, APopUpDimsTheWholeWindowEvenBesideAPortraitColumn) {
    if (!Boot(kEnglish, "MyGame")) GTEST_SKIP() << "no display: " << backend->error();
    // A twentieth of the width at either edge, 27 columns of 540 or 64 of 1280, where a dim
    // limited to the middle column would not reach.
    const int strip = Width() / 20;
    const std::vector<std::uint8_t> before = Draw();
    test_support::OverHud(world, "Views/Main/LevelUpView");
    Frames(30);
    const std::vector<std::uint8_t> after = Draw();
    for (const auto& [x0, x1] : {std::pair{0, strip}, std::pair{Width() - strip, Width()}}) {
        // The added 1 lets an almost black strip pass, since it can hardly get darker; a strip at
        // 100 has to fall below 61.
        EXPECT_LT(Brightness(after, x0, x1), Brightness(before, x0, x1) * 0.6 + 1.0) << "columns " << x0 << " to " << x1;
    }
}

TEST_P(ScreensGlTest, TheLockedGalaxysTipStaysInsideTheWindow) {
    if (!Boot(kEnglish, "MyGalaxy")) GTEST_SKIP() << "no display: " << backend->error();
    world.Find("Canvas/GalaxyView")->GetComponent<GalaxyView>()->ShowGalaxyLockTip(4);
    Frames(30);
    const engine::Text& tip = *world.Find("Canvas/GalaxyView/LockTipText")->GetComponent<engine::Text>();
    const engine::UiRect ink = InkOf(tip);
    EXPECT_GE(ink.min.x, 0.0f);
    EXPECT_LE(ink.max.x, static_cast<float>(Width()));
    // Staying inside the window says nothing about the text fitting its own rect, so the layout's
    // overflow flag is checked as well.
    EXPECT_FALSE(world.textGeometry().Layout(tip).overflows) << tip.text;
    EXPECT_TRUE(engine::WritePng(Shot("check_lock_tip"), Width(), Height(), Draw()));
}

TEST_P(ScreensGlTest, TheClaimedBadgeKeepsClearOfTheDaysName) {
    if (!Boot(kEnglish, "MyGame", true)) GTEST_SKIP() << "no display: " << backend->error();
    Frames(30);
    engine::GameObject* day = world.FindIncludingInactive("Canvas/CheckInView/Panel/Face/Day1");
    ASSERT_NE(day, nullptr);
    engine::GameObject& badge = day->transform().Find("CheckedImage")->gameObject();
    // The badge is switched on by hand, so the test needs no claimed day in the store.
    badge.SetActive(true);
    Frames(2);
    const engine::UiRect ink = InkOf(*day->transform().Find("DayText")->gameObject().GetComponent<engine::Text>());
    const engine::UiRect mark = badge.GetComponent<engine::RectTransform>()->ScreenRect();
    // Two boxes are apart if, on either axis, one ends before the other begins; touching edges
    // count as apart, as with a name ending at 60 and a badge starting at 60.
    const bool apart = ink.max.x <= mark.min.x || mark.max.x <= ink.min.x || ink.max.y <= mark.min.y || mark.max.y <= ink.min.y;
    EXPECT_TRUE(apart) << "DAY 1 at (" << ink.min.x << ", " << ink.min.y << ")-(" << ink.max.x << ", " << ink.max.y
                       << "), the badge at (" << mark.min.x << ", " << mark.min.y << ")-(" << mark.max.x << ", "
                       << mark.max.y << ")";
    EXPECT_TRUE(engine::WritePng(Shot("check_check_in_badge"), Width(), Height(), Draw()));
}

TEST_P(ScreensGlTest, TheAutoTapsAmountsStayOneReadableTotal) {
    if (!Boot(kEnglish, "MyGame")) GTEST_SKIP() << "no display: " << backend->error();
    auto& hud = *world.Find("Canvas")->GetComponent<MainCanvasController>();
    // Thirty taps, 6 frames apart, spread over 180 frames or three seconds, so new amounts keep
    // arriving while earlier ones may still be showing.
    for (int tap = 0; tap < 30; ++tap) {
        hud.ClickTouchMoney(0);
        Frames(6);
    }
    int shown = 0;
    // The amounts are looked for among the main camera's direct children, and inactive ones are
    // not counted.
    for (const engine::Transform* child : engine::Camera::main(world)->transform().children()) {
        if (child->gameObject().activeSelf() && child->gameObject().GetComponent<StrokeText>()) ++shown;
    }
    // Exactly one is required, so showing no amount at all fails just as a pile of them does.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(engine::WritePng(Shot("check_auto_tap"), Width(), Height(), Draw()));
}

// The size is written as 540x960 because gtest allows only letters, digits and underscores in
// these names.
INSTANTIATE_TEST_SUITE_P(Windows, ScreensGlTest, ::testing::Values(Window{540, 960}, Window{1280, 720}),
                         [](const ::testing::TestParamInfo<Window>& window) {
                             return std::to_string(window.param.width) + "x" + std::to_string(window.param.height);
                         });

}  // namespace
