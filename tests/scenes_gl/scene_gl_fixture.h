#pragma once
// The game scene drawn in a real window (under Xvfb with Mesa's software renderer), with the
// checks the screens' drawing tests share: a text really shows (drawing it changes the pixels
// of its rect), and frames are read back to be saved for people to see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/my_language_helper.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/png_writer.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_registry.h"
#include "tests/support/gl_window_test.h"

class SceneGlFixture : public GlWindowTest {
protected:
    // Whether the game opens with the day's check-in calendar.
    bool showCheckIn = false;
    // The game scene (or another one) in the window, in the language of that index; `prepare`
    // writes what the store holds before the scene loads.
    void Boot(int languageIndex, const std::string& scene = "MyGame", const std::function<void()>& prepare = {}) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
        // The day's check-in is taken (a claim dated far ahead) unless a test wants the calendar.
        if (!showCheckIn) engine::PlayerPrefs::SetString("PREF_LAST_LOGIN_DATE", "2999-12-31 23:59:59");
        if (prepare) prepare();
        engine::PlayerPrefs::SetInt(MyLanguageHelper::PREF_LANGUAGE_INDEX, languageIndex);
        ASSERT_TRUE(MyLanguageHelper::SetLanguage(MyLanguageHelper::LanguageName(languageIndex)));
        if (!OpenWindow()) GTEST_SKIP() << "no display: " << backend.error();
        RegisterGame(world);
        world.scenes().LoadSceneImmediately(scene);
        Frames(30);
        // The sky holds still, so only a text can change its pixels.
        world.clock().SetTimeScale(0.0f);
        Frames(2);
    }
    void TearDown() override { engine::PlayerPrefs::SetBackend(nullptr); }
    // Lets the pop-ups open, then holds the sky still again.
    void Settle() {
        world.clock().SetTimeScale(1.0f);
        Frames(30);
        world.clock().SetTimeScale(0.0f);
    }

    std::vector<std::uint8_t> Draw() {
        Frames(1);
        return engine::ReadBackBuffer(kWidth, kHeight);
    }
    engine::Text& TextAt(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<engine::Text>();
    }
    // Pixels of the text's (or picture's) rect that drawing it changes.
    int TextPixels(engine::Graphic& text) {
        const std::vector<std::uint8_t> shown = Draw();
        const engine::vec4 color = text.color;
        text.color.a = 0.0f;
        const std::vector<std::uint8_t> hidden = Draw();
        text.color = color;
        const engine::UiRect rect = text.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        int changed = 0;
        for (int y = std::max(0, static_cast<int>(rect.min.y)); y < std::min(kHeight, static_cast<int>(rect.max.y)); ++y) {
            const auto row = static_cast<size_t>(kHeight - 1 - y);
            for (int x = std::max(0, static_cast<int>(rect.min.x)); x < std::min(kWidth, static_cast<int>(rect.max.x)); ++x) {
                const size_t at = (row * kWidth + static_cast<size_t>(x)) * 4;
                int difference = 0;
                for (size_t c = 0; c < 3; ++c) difference += std::abs(shown[at + c] - hidden[at + c]);
                if (difference > 60) ++changed;
            }
        }
        return changed;
    }
};
