// The statistics screen drawn over the HUD: pushed by the HUD's button, every line shows its
// name and its value, the counts are the ones played, and the frame is saved next to the test.
#include <gtest/gtest.h>

#include <string>

#include "core/game_data_manager.h"
#include "engine/platform/png_writer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "tests/scenes_gl/scene_gl_fixture.h"

namespace {

constexpr int kEnglish = 1;
constexpr const char* kPanel = "Canvas/StatisticsView/Panel/Face/";

class StatisticsGlTest : public SceneGlFixture {
protected:
    void SetUp() override { Boot(kEnglish); }
};

TEST_F(StatisticsGlTest, TheStatisticsShowEveryLineOverTheHud) {
    auto* production = world.Find("MainContainer")->GetComponent<GameDataManager>();
    production->PayTap(true);
    production->PayTap(true);
    world.Find("Canvas/MainView/LeftColumn/StatisticsBtn")->GetComponent<engine::Button>()->Click();
    Settle();
    EXPECT_EQ(TextAt(std::string(kPanel) + "Taps/ValueText").text, "2");
    EXPECT_EQ(TextAt(std::string(kPanel) + "Body_0/NameText").text, "Sun");
    for (const char* row : {"TimePlayed", "Taps", "Purchases", "Videos", "BestProduction", "AtomsEarned", "Galaxy_1",
                            "Production", "Boost", "Satellites", "Body_0"}) {
        for (const char* part : {"NameText", "ValueText"}) {
            engine::Text& text = TextAt(std::string(kPanel) + row + "/" + part);
            EXPECT_GT(TextPixels(text), 30) << row << "/" << part << " \"" << text.text << "\" is blank";
        }
    }
    EXPECT_GT(TextPixels(TextAt(std::string(kPanel) + "TitleText")), 40);
    const std::string out = std::string(ORRERY_SCREENSHOT_DIR) + "/statistics_view.png";
    EXPECT_TRUE(engine::WritePng(out, kWidth, kHeight, Draw())) << out;
}

}  // namespace
