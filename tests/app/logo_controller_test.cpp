/*
 * Tests the opening logo scene: where it leads, its one-second fade and the language it settles
 * on. The fixture builds the scene by hand, with two empty scenes to go on to. Stored settings
 * must be made before Boot, because the controller has made its choices by the time Boot's single
 * frame is over.
 */
#include "app/logo_controller.h"

#include "app/my_language_helper.h"
#include "core/constants.h"
#include "engine/prefs/player_prefs.h"
#include "tests/app/app_fixture.h"

using engine::PlayerPrefs;

namespace {

class LogoControllerTest : public AppTest {
protected:
    LogoControllerTest() {
        world.scenes().Register("MyLogo", [this](engine::World& w) { BuildLogo(w); });
        world.scenes().Register("MyGalaxy", [](engine::World&) {});
        world.scenes().Register("MyGame", [](engine::World&) {});
        table.Write("English", R"({"hello":"Hello"})");
        table.Write("German", R"({"hello":"Hallo"})");
    }

    void BuildLogo(engine::World& w) {
        engine::GameObject& root = w.CreateObject("Logo");
        logo = root.AddComponent<engine::Image>();
        // Unlike the background's colour, so the fade test can see it being copied. The full alpha
        // must drop when the fade starts.
        logo->color = {0.2f, 0.4f, 0.6f, 1.0f};
        background = w.CreateObject("Background", &root.transform()).AddComponent<engine::Image>();
        background->color = {1.0f, 1.0f, 1.0f, 1.0f};
        text = w.CreateObject("LogoText", &root.transform()).AddComponent<engine::Text>();
        controller = root.AddComponent<LogoController>();
        controller->splashLogo = logo.get();
        controller->bgImg = background.get();
        controller->logoText = text.get();
    }

    void Boot() {
        world.scenes().LoadSceneImmediately("MyLogo");
        Frames(1);
    }

    TemporaryTable table;
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> text;
    engine::Ref<LogoController> controller;
};

TEST_F(LogoControllerTest, FirstRunOpensTheGalaxyMapOnceTheLogoHasFadedIn) {
    Boot();
    EXPECT_EQ(controller->nextScene, "MyGalaxy");
    // With Boot's frame this makes 56 of the fade's 60 frames; the next 30 go past its end.
    Frames(55);
    EXPECT_EQ(world.scenes().activeScene(), "MyLogo");
    Seconds(0.5);
    EXPECT_EQ(world.scenes().activeScene(), "MyGalaxy");
}

TEST_F(LogoControllerTest, LaterRunsGoStraightToTheGame) {
    Constants::NoFirstPlay();
    Boot();
    EXPECT_EQ(controller->nextScene, "MyGame");
    Seconds(1.5);
    EXPECT_EQ(world.scenes().activeScene(), "MyGame");
}

TEST_F(LogoControllerTest, FadesAllThreeInWithTheLogosColour) {
    Boot();
    float previous = -1.0f;
    // Boot has run one frame, so alpha is 1/60 when the loop starts and the frame number is also
    // the count of frames run.
    for (int frame = 1; frame < 60; ++frame) {
        const engine::vec4 color = logo->color;
        EXPECT_NEAR(color.a, frame / 60.0f, 1e-3f) << "frame " << frame;
        EXPECT_GT(color.a, previous);
        previous = color.a;
        for (const engine::vec4 other : {background->color, text->color}) {
            EXPECT_FLOAT_EQ(other.r, 0.2f);
            EXPECT_FLOAT_EQ(other.g, 0.4f);
            EXPECT_FLOAT_EQ(other.b, 0.6f);
            EXPECT_FLOAT_EQ(other.a, color.a);
        }
        Frames(1);
    }
    // The loop ends at 60 frames; two more show that alpha stops at 1 while the scene is still
    // there to be read.
    Frames(2);
    ASSERT_TRUE(logo);
    EXPECT_FLOAT_EQ(logo->color.a, 1.0f);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
}

TEST_F(LogoControllerTest, APlayerWhoNeverChoseALanguageGetsEnglish) {
    // Setting the language does not count as choosing it: without a saved index, the boot goes
    // back to English.
    MyLanguageHelper::SetLanguage("German");
    Boot();
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "English");
    EXPECT_EQ(MyLanguageHelper::GetI2Text("hello"), "Hello");
}

TEST_F(LogoControllerTest, AChosenLanguageIsKept) {
    // The saved index is what marks a choice; the rest is set up as in the test above.
    PlayerPrefs::SetInt(MyLanguageHelper::PREF_LANGUAGE_INDEX, 3);
    MyLanguageHelper::SetLanguage("German");
    Boot();
    EXPECT_EQ(MyLanguageHelper::CurrentLanguage(), "German");
}

}  // namespace
