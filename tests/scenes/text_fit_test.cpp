// Every text of every screen, in every language and at every text scale the settings offer, laid
// out in the box it is shown in by the shared fit rule (wrap, then shrink to a floor): none may
// still run over its box. Headless, with the fixed metric (letters half their size wide,
// ideographs a whole one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/my_language_helper.h"
#include "engine/platform/headless/fixed_text_geometry.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "scenes/game_registry.h"
#include "services/comfort_settings.h"
#include "tests/support/frames.h"
#include "tests/support/game_screens.h"
#include "tests/support/fresh_store.h"

namespace {

struct Size {
    int width;
    int height;
    int textScalePercent = 100;
};

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
        path = up->gameObject().name() + "/" + path;
    }
    return path;
}

class TextFitTest : public ::testing::TestWithParam<Size> {
protected:
    // "screen: path "text"" for every shown text still over its box at its floor.
    std::vector<std::string> Overflows(const char* screen) {
        std::vector<std::string> found;
        const engine::FixedTextGeometry metric;
        for (const auto& entry : world.ComponentsOfType<engine::Text>()) {
            const engine::Text& text = *entry.typed;
            if (!text.isActiveAndEnabled() || text.text.empty() || text.color.a <= 0.0f) continue;
            if (metric.Layout(text).overflows) found.push_back(std::string(screen) + ": " + PathOf(text.gameObject()) + " \"" + text.text + "\"");
        }
        return found;
    }

    FreshStore store;
    engine::World world;
};

TEST_P(TextFitTest, EveryTextOfEveryScreenFitsItsBoxInEveryLanguage) {
    world.screen().SetSize(GetParam().width, GetParam().height);
    RegisterGame(world);
    std::vector<std::string> overflows;
    for (int language = 1; language <= 10; ++language) {
        const std::string name = MyLanguageHelper::LanguageName(language);
        for (const test_support::GameScreen& screen : test_support::GameScreens()) {
            engine::PlayerPrefs::SetInt("PREF_IS_FIRST_PLAY", 1);
            engine::PlayerPrefs::SetInt(std::string(ComfortSettings::PREF_TEXT_SCALE), GetParam().textScalePercent);
            engine::PlayerPrefs::SetInt(MyLanguageHelper::PREF_LANGUAGE_INDEX, language);
            ASSERT_TRUE(MyLanguageHelper::SetLanguage(name)) << name;
            world.scenes().LoadSceneImmediately(screen.scene);
            test_support::StepFrames(world, 3);
            if (screen.open) screen.open(world);
            test_support::StepFrames(world, 30);
            for (std::string& line : Overflows(screen.name.c_str())) overflows.push_back(name + ", " + std::move(line));
        }
    }
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " texts run over their boxes:\n" << [&] {
        std::string all;
        for (const std::string& line : overflows) all += line + "\n";
        return all;
    }();
}

INSTANTIATE_TEST_SUITE_P(Windows, TextFitTest, ::testing::Values(Size{540, 960}, Size{360, 640}, Size{1280, 720}, Size{1080, 1920},
                                                          Size{540, 960, 125}, Size{540, 960, 150}, Size{360, 640, 150}),
                         [](const ::testing::TestParamInfo<Size>& window) {
                             return std::to_string(window.param.width) + "x" + std::to_string(window.param.height) +
                                    "_text" + std::to_string(window.param.textScalePercent);
                         });

}  // namespace
