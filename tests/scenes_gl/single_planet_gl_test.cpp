// The single-planet game's HUD drawn for real over its planet, in English and in Japanese:
// every text of the HUD shows (drawing it changes the pixels of its rect), the planet shows
// between the balance and the part rows (hiding it changes the pixels there), and the frame is
// saved next to the test.
#include <gtest/gtest.h>

#include <string>

#include "core/all_planet_data.h"
#include "core/game_data.h"
#include "core/single_planet_entity.h"
#include "tests/scenes_gl/scene_gl_fixture.h"

namespace {

struct PlanetCase {
    int languageIndex;
    const char* name;
    const char* partsTitle;
};

// The scene's window with the planet's own pixels told apart from the HUD's.
class PlanetGlFixture : public SceneGlFixture {
protected:
    // Pixels of a rect that hiding the planet changes.
    int PlanetPixelsIn(const engine::UiRect& rect) {
        const std::vector<std::uint8_t> shown = Draw();
        engine::GameObject* planet = world.Find("MainContainer/Planet");
        EXPECT_NE(planet, nullptr);
        if (!planet) return 0;
        planet->SetActive(false);
        const std::vector<std::uint8_t> hidden = Draw();
        planet->SetActive(true);
        int changed = 0;
        for (int y = std::max(0, static_cast<int>(rect.min.y)); y < std::min(kHeight, static_cast<int>(rect.max.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(rect.min.x)); x < std::min(kWidth, static_cast<int>(rect.max.x)); ++x) {
                const size_t at = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
                int difference = 0;
                for (size_t c = 0; c < 3; ++c) difference += std::abs(shown[at + c] - hidden[at + c]);
                if (difference > 60) ++changed;
            }
        }
        return changed;
    }
};

class SinglePlanetGlTest : public PlanetGlFixture, public ::testing::WithParamInterface<PlanetCase> {
protected:
    void SetUp() override {
        Boot(GetParam().languageIndex, "MyPlanet", [] {
            // A planet with three of its four layers begun.
            SinglePlanetEntity record = SinglePlanetEntity::Default();
            record.grades = {12, 4, 1, 0};
            record.moneyNum = 12345;
            record.name = "Gaia";
            GameData::SaveSPData(record);
        });
    }

    // Pixels of the middle of the window that the planet's model changes.
    int PlanetPixels() {
        return PlanetPixelsIn({{kWidth / 4.0f, kHeight / 3.0f}, {kWidth * 3.0f / 4.0f, kHeight * 2.0f / 3.0f}});
    }
};

TEST_P(SinglePlanetGlTest, TheHudShowsItsTextsOverThePlanet) {
    EXPECT_EQ(TextAt("Canvas/BottomContainer/Face/Title").text, GetParam().partsTitle);
    for (const char* path :
         {"Canvas/MainView/NamePlate/PlanetNameText", "Canvas/MainView/Balance/AtomText",
          "Canvas/MainView/Balance/ProductSpeedText", "Canvas/MainView/NamePlate/RenameBtn/Text",
          "Canvas/BottomContainer/Face/Title", "Canvas/BottomContainer/Face/PartList/Part1/NameText",
          "Canvas/BottomContainer/Face/PartList/Part4/NameText", "Canvas/BottomContainer/Face/PartList/Part1/GradeText",
          "Canvas/BottomContainer/Face/PartList/Part2/BuyBtn/Text", "Canvas/MainView/BonusBarBtn/Text",
          "Canvas/MainView/LeftColumn/BoostBtn/Caption"}) {
        engine::Text& text = TextAt(path);
        EXPECT_GT(TextPixels(text), 40) << path << " \"" << text.text << "\" is blank";
    }
    // A planet at least a tenth of the middle of the window.
    EXPECT_GT(PlanetPixels(), kWidth * kHeight / 8 / 10);
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/single_planet_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
}

INSTANTIATE_TEST_SUITE_P(Languages, SinglePlanetGlTest,
                         testing::Values(PlanetCase{1, "English", "Parts"}, PlanetCase{7, "Japanese", "パーツ"}),
                         [](const testing::TestParamInfo<PlanetCase>& c) { return std::string(c.param.name); });

// With the next galaxy open on the map the way on shows above the part rows, and nothing of the
// HUD runs into its neighbour: the production line stays clear of the time machine, the side
// buttons of the planet's rows and the way on, and the planet, every layer built, of both.
class SinglePlanetLayoutGlTest : public PlanetGlFixture {
protected:
    void SetUp() override {
        Boot(1, "MyPlanet", [] {
            AllPlanetData record;
            for (int i = 0; i < GameData::BodyCountOf(1); ++i) record.planetList1.push_back({i, "Body", 10, true});
            engine::PlayerPrefs::SetString(GameData::ALL_GAME_DATA, engine::ToJson(record));
            // Every layer built: the planet at its largest.
            SinglePlanetEntity planet = SinglePlanetEntity::Default();
            planet.grades = planet.maxGrades;
            GameData::SaveSPData(planet);
        });
    }
    engine::UiRect RectOf(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::RectTransform>()->ScreenRect() : engine::UiRect{};
    }
};

TEST_F(SinglePlanetLayoutGlTest, NothingRunsIntoItsNeighbour) {
    const std::vector<std::string> parts = {
        "Canvas/MainView/TopBar",          "Canvas/MainView/NamePlate",
        "Canvas/MainView/Balance/AtomText", "Canvas/MainView/Balance/ProductSpeedText",
        "Canvas/MainView/BonusBarBtn",     "Canvas/MainView/LeftColumn/BoostBtn",
        "Canvas/MainView/LeftColumn/ClickFireBtn", "Canvas/MainView/RightColumn/WheelBtn",
        "Canvas/MainView/RightColumn/SatelliteBtn", "Canvas/MainView/NextGalaxyBtn",
        "Canvas/BottomContainer"};
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::UiRect a = RectOf(parts[i]);
        EXPECT_GT(a.size().x, 0.0f) << parts[i];
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const engine::UiRect b = RectOf(parts[j]);
            const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
            EXPECT_TRUE(apart) << parts[i] << " runs into " << parts[j];
        }
    }
    EXPECT_GT(TextPixels(TextAt("Canvas/MainView/NextGalaxyBtn/NextBtn/Text")), 40);
    // The whole planet stays between the time machine and the way on.
    EXPECT_EQ(PlanetPixelsIn(RectOf("Canvas/MainView/BonusBarBtn")), 0);
    EXPECT_EQ(PlanetPixelsIn(RectOf("Canvas/MainView/NextGalaxyBtn")), 0);
    const std::string file = std::string(ORRERY_SCREENSHOT_DIR) + "/single_planet_next_galaxy.png";
    EXPECT_TRUE(engine::WritePng(file, kWidth, kHeight, Draw())) << file;
}

}  // namespace
