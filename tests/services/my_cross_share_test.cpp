// The cross-promotion panel shows the maker's apps in turn, wrapping round, and only ever
// builds a store address from an id of digits.
#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "engine/ui/text.h"
#include "services/my_cross_share.h"
#include "services_fixture.h"

namespace {

class CrossShareTest : public ServicesTest {
protected:
    CrossShareTest() {
        engine::GameObject& object = world.CreateObject("CrossShare");
        panel = &world.CreateObject("Panel", &object.transform());
        panel->SetActive(false);
        name = world.CreateObject("Name", &object.transform()).AddComponent<engine::Text>();
        share = object.AddComponent<MyCrossShare>();
        share->crossShareGo = panel;
        share->shareNameText = name;
    }
    engine::GameObject* panel = nullptr;
    engine::Text* name = nullptr;
    MyCrossShare* share = nullptr;
};

}  // namespace

TEST_F(CrossShareTest, EachSetUpShowsTheNextAppAndTheFifthWrapsToTheFirst) {
    ASSERT_EQ(share->shareItems.size(), 5U) << "the build's list of five apps";
    engine::PlayerPrefs::SetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX, 4);
    share->InitShareItems();
    EXPECT_EQ(name->text, share->shareItems[4].name);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX), 0);
    share->InitShareItems();
    EXPECT_EQ(name->text, share->shareItems[0].name);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX), 1);
    share->HideAll();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(CrossShareTest, AStoredIndexBeyondTheListStartsAgainAndOnlyDigitsMakeAnAddress) {
    engine::PlayerPrefs::SetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX, 9);
    share->InitShareItems();
    EXPECT_EQ(name->text, share->shareItems[0].name);
    EXPECT_EQ(MyCrossShare::StorePage("1500000001"), "https://apps.apple.com/app/id1500000001");
    EXPECT_EQ(MyCrossShare::StorePage("15; rm -rf /"), "");
    EXPECT_EQ(MyCrossShare::StorePage(""), "");
}
