// The shop's grids: cells for the records, the highlight following the choice (also on a list
// longer than the screen, whose rows are recycled), the announcement upwards, the equipment
// picture's fit, and list records without a decimal id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "rewards/shop_entity_view_holder.h"
#include "rewards/shop_item_list_view.h"
#include "scenes/game_registry.h"
#include "tests/engine/prefs/temp_dir.h"
#include "tests/support/fresh_store.h"
#include "tests/support/frames.h"

namespace {

// Stands on the shop's root and notes each choice the lists announce upwards. Choices are
// appended, so an unwanted repeat shows up as an extra entry. For equipment it keeps the id and
// not the record.
class ChoiceRecorder : public engine::Component, public ShopChoiceReceiver {
public:
    void ChangeModelMaterial(int index) override { skins.push_back(index); }
    void ChangeModelEquip(const ShopEquipEntity& equipment) override { equipment_.push_back(equipment.id); }
    std::vector<int> skins;
    std::vector<std::string> equipment_;
};

std::vector<ShopSkinEntity> Skins(int count) {
    std::vector<ShopSkinEntity> skins;
    // Ids are text counted from 1, while the last number counts from 0 like the position in the
    // list. The item at position 25 therefore has id 26.
    for (int i = 0; i < count; ++i) skins.push_back({std::to_string(i + 1), "Skin", "UI/Circle", i});
    return skins;
}

class ShopListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGame(world);
        shop = world.Instantiate("Views/ShopCanvas");
        ASSERT_NE(shop, nullptr);
        // The recorder goes on the root, above both lists, because announcements travel up the
        // hierarchy.
        recorder = shop->AddComponent<ChoiceRecorder>();
        test_support::StepFrames(world, 2);
        skins = shop->Find("Panel/Face/SkinList")->GetComponent<ShopSkinListView>();
    }

    // The cell of the live row showing row `row` of the grid.
    engine::GameObject* Cell(int row, int column) {
        // RowFor takes the row of the grid, not the number of a live row object. It gives null for
        // a row that has scrolled out of reach or does not exist, and Cell passes that on.
        engine::GameObject* live = skins->gameObject().GetComponent<engine::RecyclingList>()->RowFor(row);
        return live ? live->Find("Cell_" + std::to_string(column)) : nullptr;
    }
    bool Highlighted(int row, int column) {
        // The cell is used without a null check, so ask only about rows that are live. Tap has the
        // same condition.
        engine::GameObject* select = Cell(row, column)->Find("ItemBtn/SelectImg");
        return select && select->activeSelf();
    }
    void Tap(int row, int column) {
        // Runs the button's listeners directly, without a pointer event or a hit test.
        for (const auto& listener : Cell(row, column)->Find("ItemBtn")->GetComponent<engine::Button>()->onClick) listener();
    }

    // Members are destroyed in reverse order, so the store outlives the world that uses it. The
    // raw pointers below refer to objects the world owns.
    FreshStore store;
    engine::World world;
    engine::GameObject* shop = nullptr;
    ChoiceRecorder* recorder = nullptr;
    ShopSkinListView* skins = nullptr;
};

}  // namespace

TEST_F(ShopListsTest, TappingASkinMovesTheHighlightAndAnnouncesItOnce) {
    skins->InitData(Skins(3));
    test_support::StepFrames(world, 1);
    for (int column = 0; column < 3; ++column) EXPECT_TRUE(Cell(0, column)->Find("ItemBtn")->activeSelf());
    EXPECT_EQ(Cell(1, 0), nullptr) << "three skins fill one row";
    EXPECT_TRUE(Highlighted(0, 0));

    Tap(0, 1);
    EXPECT_TRUE(Highlighted(0, 1));
    EXPECT_FALSE(Highlighted(0, 0));
    // The first skin was highlighted from the start without being announced, so the tapped one is
    // the sole entry.
    EXPECT_EQ(recorder->skins, std::vector<int>{1});
    Tap(0, 1);
    EXPECT_EQ(recorder->skins, std::vector<int>{1}) << "choosing the chosen skin again does nothing";
}

TEST_F(ShopListsTest, OnALongListTheHighlightFollowsTheItemAsRowsAreReused) {
    skins->InitData(Skins(30));
    test_support::StepFrames(world, 1);
    auto* adapter = skins->gameObject().GetComponent<engine::RecyclingList>();
    // Thirty skins in three columns need ten rows. Fewer row objects than that means they are
    // recycled.
    EXPECT_LT(adapter->createdRowCount(), 10) << "rows are made for what can be seen";
    adapter->ScrollTo(8);
    test_support::StepFrames(world, 2);
    ASSERT_NE(Cell(8, 1), nullptr);
    Tap(8, 1);
    // Row 8, column 1 is item 8 x 3 + 1 = 25.
    EXPECT_EQ(recorder->skins, std::vector<int>{25});
    EXPECT_TRUE(Highlighted(8, 1));
    adapter->ScrollTo(0);
    test_support::StepFrames(world, 2);
    // The row object that showed item 25 may now show another item. The highlight has to follow
    // the item's index, so a reused cell must not keep the old mark.
    for (const auto& live : adapter->liveRows()) {
        for (int column = 0; column < 3; ++column) {
            const auto* holder = live.row->Find("Cell_" + std::to_string(column))->GetComponent<ShopEntityViewHolder>();
            EXPECT_EQ(holder->selectImg->activeSelf(), holder->index_ == 25) << "item " << holder->index_;
        }
    }
    // The last row's unused places look empty.
    skins->InitData(Skins(4));
    test_support::StepFrames(world, 1);
    EXPECT_TRUE(Cell(1, 1)->Find("EmptyImg")->activeSelf());
    EXPECT_FALSE(Cell(1, 1)->Find("ItemBtn")->activeSelf());
}

TEST_F(ShopListsTest, TheEquipmentTabAnnouncesTheChosenRecord) {
    auto* equipment = shop->Find("Panel/Face/EquipList")->GetComponent<ShopEquipListView>();
    // Calls the tab's first listener, then gives the list two frames to open and load its records.
    shop->Find("Panel/Face/EquipTab")->GetComponent<engine::Button>()->onClick.front()();
    test_support::StepFrames(world, 2);
    // Stops the test here if the file gave too few records, since position 2 is used next.
    ASSERT_GE(equipment->count(), 3) << "the equipment list file was read";
    equipment->ClickSelectItemAt(2);
    EXPECT_EQ(recorder->equipment_, std::vector<std::string>{equipment->Data[2].id});
}

TEST(ShopEquipPictureTest, APictureKeepsItsShapeInsideTheCellsImage) {
    struct Case {
        engine::vec2 picture, image, shown;
    };
    // The smaller of the two ratios scales both sides: 200 x 100 in 120 x 120 takes 0.6 and
    // becomes 120 x 60. Small pictures are enlarged, so 64 x 64 in 120 x 90 becomes 90 x 90. A
    // picture without a size has no ratio and gets the whole image.
    for (const Case& c : {Case{{200, 100}, {120, 120}, {120, 60}}, Case{{100, 200}, {120, 120}, {60, 120}},
                          Case{{64, 64}, {120, 90}, {90, 90}}, Case{{0, 0}, {120, 120}, {120, 120}}}) {
        const engine::vec2 shown = ShopEquipEntityViewHolder::FitPicture(c.picture, c.image);
        EXPECT_FLOAT_EQ(shown.x, c.shown.x);
        EXPECT_FLOAT_EQ(shown.y, c.shown.y);
    }
}

TEST(ShopListFileTest, RecordsWithoutADecimalIdAreLeftOut) {
    FreshStore store;
    engine::World world;
    RegisterGame(world);
    const engine::testing::TempDir temp;
    const auto& folder = temp.path();
    std::filesystem::create_directories(folder / "ShopItems");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before the list reads it.
    std::ofstream(folder / "ShopItems" / "odd.json")
        << R"({"data":[{"id":"1","name":"A"},{"id":"x2","name":"B"},{"id":"","name":"C"},{"id":"4","name":"D"}]})";
    world.resources().SetDataDirectory(folder);
    engine::GameObject& object = world.CreateObject("List");
    auto* list = object.AddComponent<ShopSkinListView>();
    // The name has no extension and is set before the first frame, when the list loads its
    // records.
    list->jsonTextAsset = "ShopItems/odd";
    test_support::StepFrames(world, 1);
    std::vector<std::string> ids;
    for (const auto& skin : list->Data) ids.push_back(skin.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "4"}));
}

TEST_F(ShopListsTest, AChoiceSoundsOnTheListsPlayerAndDisablingTheListSilencesIt) {
    skins->InitData(Skins(3));
    test_support::StepFrames(world, 2);  // the pluck arrives from its loader
    ASSERT_NE(skins->audioSource, nullptr);
    // The first skin is already chosen and tapping it would be silent, so the second is tapped.
    Tap(0, 1);
    ASSERT_NE(skins->currentClip, nullptr);
    EXPECT_TRUE(skins->currentClip->isPlaying());
    ASSERT_NE(skins->currentClip->clip, nullptr);
    EXPECT_EQ(skins->currentClip->clip->name, "click_point");
    // isPlaying could be true whether or not the sound was restarted. The play counter tells the
    // two apart.
    const std::uint32_t play = skins->audioSource->playGeneration();
    Tap(0, 1);
    EXPECT_EQ(skins->audioSource->playGeneration(), play) << "the chosen skin again: no sound";
    skins->gameObject().SetActive(false);
    EXPECT_EQ(skins->currentClip, nullptr);
    EXPECT_FALSE(skins->audioSource->isPlaying());
    EXPECT_EQ(skins->audioSource->clip, nullptr) << "the clip is let go";
}

TEST_F(ShopListsTest, WithAudioOffAChoiceMakesNoSound) {
    engine::PlayerPrefs::SetInt("PREF_USE_AUDIO", 0);
    skins->InitData(Skins(3));
    test_support::StepFrames(world, 2);
    Tap(0, 2);
    // The setting silences the sound alone; the choice is still announced.
    EXPECT_EQ(recorder->skins, std::vector<int>{2});
    EXPECT_EQ(skins->currentClip, nullptr);
    EXPECT_FALSE(skins->audioSource->isPlaying());
}
