// Labels that follow the language: told by the scene-wide notice, or, hidden at the time,
// when they show again.
#include "app/localized_label.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ui_factory.h"
#include "app_fixture.h"
#include "engine/scene/game_object.h"

namespace {

// A listener that builds another labelled object while it is told, as a screen rebuilding a
// row might: the notice must not walk into what it is building.
class Rebuilder : public engine::Component, public LanguageListener {
public:
    engine::GameObject* parent = nullptr;
    int told = 0;
    // Each call adds one more row, so the number in a row's name says which notice built it.
    void OnLanguageChanged() override {
        ++told;
        engine::GameObject& row = UiFactory::CreateAnchored(*parent, "Row" + std::to_string(told), {0.5f, 0.5f},
                                                            {0.0f, 0.0f}, {100.0f, 40.0f});
        // The new label follows the language too, and it joins the canvas while the notice is
        // still going round.
        LocalizedLabel::Attach(UiFactory::AddText(row, "", 20, engine::vec4(1.0f)), "Back");
    }
};

class LocalizedLabelTest : public AppTest {
protected:
    // The table member has already pointed the helper at its own folder, so the files must be
    // written there before a language is set.
    LocalizedLabelTest() {
        table.Write("English", R"({"Back":"Back","Title":"Planets"})");
        table.Write("German", R"({"Back":"Zurück","Title":"Planeten"})");
        MyLanguageHelper::SetLanguage("English");
        canvas = &UiFactory::CreateCanvas(world);
    }
    // The text starts empty, so what a test reads from it came through the term.
    engine::Text& Label(engine::GameObject& parent, const char* name, const char* term) {
        engine::GameObject& object = UiFactory::CreateAnchored(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 60.0f});
        return LocalizedLabel::Attach(UiFactory::AddText(object, "", 20, engine::vec4(1.0f)), term);
    }
    // The language changes first, since labels look their text up when they are told.
    void Switch(const char* language) {
        MyLanguageHelper::SetLanguage(language);
        LanguageListener::NotifyAll(world);
        Frames(1);
    }

    TemporaryTable table;
    engine::GameObject* canvas = nullptr;
};

TEST_F(LocalizedLabelTest, ShownLabelsChangeAtOnceAndHiddenOnesWhenTheyShow) {
    engine::Text& title = Label(*canvas, "Title", "Title");
    engine::GameObject& hidden = UiFactory::CreateStretched(*canvas, "Hidden");
    engine::Text& back = Label(hidden, "Back", "Back");
    Frames(1);
    EXPECT_EQ(title.text, "Planets");
    // Hides the label through its parent; the label's own object is not switched off.
    hidden.SetActive(false);
    Switch("German");
    EXPECT_EQ(title.text, "Planeten");
    EXPECT_EQ(back.text, "Back") << "not told while hidden";
    hidden.SetActive(true);
    // No frame runs in between: showing the parent is enough to bring the text up to date.
    EXPECT_EQ(back.text, "Zurück");
    Switch("English");
    EXPECT_EQ(title.text, "Planets");
    EXPECT_EQ(back.text, "Back");
}

TEST_F(LocalizedLabelTest, AListenerBuildingLabelsAsItIsToldIsToldOnce) {
    auto* rebuilder = canvas->AddComponent<Rebuilder>();
    rebuilder->parent = canvas;
    Frames(1);
    Switch("German");
    ASSERT_EQ(rebuilder->told, 1);
    engine::GameObject* row = world.Find("Canvas/Row1");
    ASSERT_NE(row, nullptr);
    // Row1 was built after the language changed, so it has the German text without needing a
    // notice of its own.
    EXPECT_EQ(row->GetComponent<engine::Text>()->text, "Zurück");
    // The second notice reaches Row1 as an ordinary label, while the rebuilder adds Row2.
    Switch("English");
    EXPECT_EQ(rebuilder->told, 2);
    EXPECT_EQ(row->GetComponent<engine::Text>()->text, "Back");
}

}  // namespace
