/*
 * Drives the shop list through clicks and checks both what its rows show and what the game state
 * becomes. A typical test boots the game, changes grades or atoms on the manager, calls
 * RefreshData so that the rows pick the change up, then reads texts, images and balances by object
 * path. Tests that change saved settings or add scene objects do so before Boot, because the game
 * has to start with them. Where a balance difference is compared with an exact price, production
 * is stopped first.
 */
#include <gtest/gtest.h>

#include "app/look.h"
#include "core/game_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/image.h"
#include "game/finish_view_state.h"
#include "game/grey_out_effect.h"
#include "game/shop_list_view_holder.h"
#include "hud_fixture.h"

namespace {

class ShopListTest : public HudFixture {
protected:
    // Rows are reused for other bodies when the list scrolls, so look the holder up by index again
    // after a scroll instead of keeping the reference.
    ShopListViewHolder& Holder(int index) {
        engine::GameObject* row = Object(Row(index));
        EXPECT_NE(row, nullptr) << Row(index);
        return *row->GetComponent<ShopListViewHolder>();
    }
    // Three signs have to agree: the button reacts, the lock is hidden and the video button is
    // hidden. The price is not compared with the balance here.
    bool Buyable(int index) {
        ShopListViewHolder& row = Holder(index);
        return row.mainBtn->interactable && !row.lockImg->activeSelf() && !row.adsUnlockBtn->gameObject().activeSelf();
    }
    // Adding the record changes only the game data as far as this helper is concerned; the refresh
    // that follows makes the row show it.
    void Unlock(int index) {
        manager->AddNewPlanetData(index);
        list->RefreshData();
    }
    std::string Price(int index) { return TextAt(Row(index) + "/AtomView/UpMoneyText"); }
};

TEST_F(ShopListTest, AtTheFirstStartOnlyTheSunIsBuyableAndTheHandPointsAtIt) {
    Boot();
    EXPECT_EQ(TextAt(Row(0) + "/NameText"), "Sun");
    EXPECT_EQ(TextAt(Row(1) + "/NameText"), "Mercury");
    EXPECT_TRUE(Buyable(0));
    EXPECT_EQ(Price(0), "1 ");
    EXPECT_EQ(TextAt(Row(0) + "/ContentText"), "1 /s");
    for (int locked : {1, 2}) {
        ShopListViewHolder& row = Holder(locked);
        EXPECT_FALSE(row.mainBtn->interactable) << locked;
        EXPECT_TRUE(row.lockImg->activeSelf()) << locked;
        EXPECT_FALSE(Shown(Row(locked) + "/AtomView")) << locked;
        // A factor of 1 goes with a locked row; the test for the maximum grade expects 0 once
        // Mercury is unlocked.
        EXPECT_FLOAT_EQ(row.uiEffect->effectFactor, 1.0f) << locked;
    }
    EXPECT_TRUE(Shown(Row(0) + "/GlowImg"));
    EXPECT_TRUE(Shown(Row(0) + "/HandImg"));
    // One tap is enough because the Sun is already the selected body; a row that is not selected
    // needs a first tap to select it.
    Click(Row(0));
    EXPECT_EQ(Sun().grade, 2);
    EXPECT_FALSE(Shown(Row(0) + "/GlowImg"));
    EXPECT_FALSE(Shown(Row(0) + "/HandImg"));
}

TEST_F(ShopListTest, AnotherBodysRowBuysOnlyAtTheSecondTap) {
    Boot();
    StopProduction();
    Unlock(1);
    EXPECT_TRUE(Buyable(1));
    const int atoms = Atoms();
    Click(Row(1));  // flies the camera there
    EXPECT_EQ(manager->GetGradeAtIndex(1), 1);
    // The first tap moves the selection and leaves the grade at 1, so the balance drop checked
    // below belongs to the second tap alone.
    EXPECT_EQ(list->selectedIndex, 1);
    Click(Row(1));
    EXPECT_EQ(manager->GetGradeAtIndex(1), 2);
    EXPECT_EQ(Atoms(), atoms - 8);  // Mercury's first grade costs 8
    // Selecting Mercury took the selection away from the Sun, so the Sun needs two taps again: the
    // first keeps grade 1, the second buys grade 2.
    Click(Row(0));
    EXPECT_EQ(Sun().grade, 1);
    Click(Row(0));
    EXPECT_EQ(Sun().grade, 2);
}

TEST_F(ShopListTest, AnUnaffordablePriceIsRedAndATapOnItDoesNothing) {
    Boot();
    StopProduction();
    // The balance is written directly, so the row keeps its old colour until the refresh.
    manager->nowAllPlanetData.atomNum = 0;
    list->RefreshData();
    const auto* price = Object(Row(0) + "/AtomView/UpMoneyText")->GetComponent<engine::Text>();
    EXPECT_EQ(price->color, Look::Negative());
    EXPECT_EQ(Object(Row(0) + "/AtomView/UpMoneyText/AtomImg")->GetComponent<engine::Image>()->color, Look::Negative());
    // Cleared right before the tap, so an empty list afterwards proves that the refused purchase
    // gave no haptic tick.
    haptics.clear();
    Click(Row(0));
    EXPECT_EQ(Sun().grade, 1);
    EXPECT_EQ(Atoms(), 0);
    EXPECT_TRUE(haptics.empty());
    // The Sun's next grade costs 1 at grade 1, so a single atom is exactly enough to turn the
    // price white again.
    manager->AddAtom(1);
    list->RefreshData();
    EXPECT_EQ(price->color, Look::White());
}

// The bar shows the progress through the current stage; the badge the stages passed.
struct StageCase {
    int grade;
    float fill;
    const char* layers;
};

class StageProgressTest : public ShopListTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageProgressTest, TheSunsRowShowsItsStage) {
    Boot();
    Sun().grade = GetParam().grade;
    list->RefreshData();
    const auto* fill = Object(Row(0) + "/ProgressBg/ProgressValue")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, GetParam().fill);
    EXPECT_EQ(TextAt(Row(0) + "/ProgressBg/LayerBg/LayerNumText"), GetParam().layers);
    EXPECT_EQ(TextAt(Row(0) + "/ProgressBg/GradeText"), std::to_string(GetParam().grade));
}

// The Sun's first stages hold 10, 600 and 811 grades. Grade 11 is one step into the second stage,
// so 1/600 with one stage passed. Grade 610 fills that stage but still counts one passed: the
// badge moves on only with the next grade. Grade 1310 is 1310 - 610 = 700 steps into the third
// stage, with two passed.
INSTANTIATE_TEST_SUITE_P(Grades, StageProgressTest,
                         ::testing::Values(StageCase{5, 5.0f / 10.0f, "0"}, StageCase{11, 1.0f / 600.0f, "1"},
                                           StageCase{610, 1.0f, "1"}, StageCase{1310, 700.0f / 811.0f, "2"}));

TEST_F(ShopListTest, ABodyShownAtItsMaximumSaysMaxAndUnlocksTheNext) {
    Boot();
    // 2088 is the sum of all four stages. Here the last full stage does count as passed, so the
    // badge says 4, unlike at grade 610 where a full stage is not counted yet.
    Sun().grade = 2088;
    Sun().isMaxGrade = true;
    list->RefreshData();
    EXPECT_EQ(Price(0), "MAX");
    EXPECT_EQ(TextAt(Row(0) + "/ProgressBg/LayerBg/LayerNumText"), "4");
    EXPECT_FLOAT_EQ(Object(Row(0) + "/ProgressBg/ProgressValue")->GetComponent<engine::Image>()->fillAmount, 1.0f);
    // The refresh has already added Mercury's record, while its row is checked only after the next
    // redraw.
    ASSERT_EQ(manager->nowAllPlanetData.planetList1.size(), 2u);
    Seconds(1.0);  // the next second's redraw shows it
    EXPECT_TRUE(Buyable(1));
    EXPECT_FLOAT_EQ(Holder(1).uiEffect->effectFactor, 0.0f);
}

// The camera director while it plays a completed body's sequence.
class FinishSequence : public engine::Component, public FinishViewState {
public:
    // Starts true so that the sequence is already running when the game boots; the test sets it to
    // false to end the sequence.
    bool rotating = true;
    bool IsAutoRotating() const override { return rotating; }
};

TEST_F(ShopListTest, DuringTheFinishSequenceTheNextBodyWaitsForTheNextRedraw) {
    engine::GameObject& camera = world.CreateObject("Director");
    // The object is created before Boot, so it must survive the scene load to be there when the
    // list looks for a running sequence.
    world.DontDestroyOnLoad(camera);
    auto* sequence = camera.AddComponent<FinishSequence>();
    Boot();
    Sun().grade = 2088;
    Sun().isMaxGrade = true;
    list->RefreshData();
    // Two seconds cover more than one redraw, which shows that the unlock is held back for as long
    // as the sequence rotates.
    Seconds(2.0);
    EXPECT_EQ(manager->nowAllPlanetData.planetList1.size(), 1u);
    sequence->rotating = false;
    Seconds(1.0);
    EXPECT_EQ(manager->nowAllPlanetData.planetList1.size(), 2u);
}

TEST_F(ShopListTest, AtMoneyLevelTwoAPriceOf5000AtomsOfTheGalaxyCostsNothing) {
    engine::PlayerPrefs::SetInt(GameData::MONEY_NUM_LEVEL, 2);
    Boot();
    StopProduction();
    Sun().grade = 495;  // ten grades from 495 cost (495 + 505) * 10 / 2
    Click("Canvas/BottomContainer/Face/X10Btn");
    EXPECT_EQ(Price(0), "5000 ");
    EXPECT_EQ(Object(Row(0) + "/AtomView/UpMoneyText")->GetComponent<engine::Text>()->color, Look::White());
    // Taken after the size button and just before the purchase, so an unchanged balance beside ten
    // new grades shows that the purchase was free.
    const int atoms = Atoms();
    Click(Row(0));
    EXPECT_EQ(Sun().grade, 505);
    EXPECT_EQ(Atoms(), atoms);
}

class LastBodyTest : public ShopListTest {
protected:
    // The save is written in the constructor, which runs before the test body, so Boot finds it in
    // the store.
    LastBodyTest() {
        // Galaxy 1 built up to Neptune, which was just unlocked.
        AllPlanetData data;
        data.level = 5;
        data.atomNum = 1000;
        for (int i = 0; i < 9; ++i) {
            // Index 8 is Neptune, at grade 1 and not finished. The eight bodies before it are at
            // their maximum and flagged so, which is the state in which the last body has its
            // turn.
            const bool last = i == 8;
            data.planetList1.push_back(PlanetData{i, std::string(GameData::PLANETS_NAME[static_cast<size_t>(i)]),
                                                  last ? 1 : GameData::GetPlanetGradeMax(i), !last});
        }
        GameData::SaveDataWhenLeave(data);
    }
};

TEST_F(LastBodyTest, TheLastBodyWantsOneVideoAndStaysUnlockedAfterARestart) {
    FakeAds& ads = AddAds();
    ads.ready = false;
    Boot();
    Seconds(1.0);  // the list scrolls down to the current row
    ShopListViewHolder& neptune = Holder(8);
    EXPECT_TRUE(neptune.lockImg->activeSelf());
    EXPECT_TRUE(neptune.adsUnlockBtn->gameObject().activeSelf());
    EXPECT_FALSE(neptune.mainBtn->interactable);
    // Two taps, because the second one is what buys on an ordinary row. The grade staying at 1
    // shows that the video lock stops both.
    Click(Row(8));
    Click(Row(8));
    EXPECT_EQ(manager->GetGradeAtIndex(8), 1);

    Click(Row(8) + "/AdsLockBtn");  // no video yet: ask for one
    EXPECT_EQ(ads.fills, 1);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_FALSE(GameData::IsGalaxyLastPlanetUnlocked(1));

    ads.ready = true;
    Click(Row(8) + "/AdsLockBtn");
    // Comparing the whole list also proves that exactly one video was shown, and for this
    // placement.
    EXPECT_EQ(ads.shown, std::vector<std::string>{"UnlockPlanet"});
    EXPECT_TRUE(GameData::IsGalaxyLastPlanetUnlocked(1));
    EXPECT_TRUE(Buyable(8));

    // Starting again checks that the unlock comes from the store and not from objects of the first
    // run.
    Reload();
    Seconds(1.0);
    EXPECT_TRUE(Buyable(8));
    EXPECT_EQ(Price(8), "144 ");
}

TEST_F(ShopListTest, RowsReusedForOtherBodiesShowThoseBodiesNamesAndLooks) {
    Boot();
    for (int i = 1; i < 9; ++i) manager->AddNewPlanetData(i);
    list->RefreshData();
    list->contentPanel->ScrollTo(8);
    Frames(2);
    for (int i : {6, 7, 8}) {
        EXPECT_EQ(TextAt(Row(i) + "/NameText"), std::string(GameData::PLANETS_NAME[static_cast<size_t>(i)])) << i;
    }
    // At most five row objects serve nine bodies, so the rows at the end of the list cannot all be
    // new ones.
    EXPECT_LE(list->contentPanel->createdRowCount(), 5);
    // Scrolling back checks the other direction: the Sun's row must not keep a name or a lock from
    // a body it showed in between.
    list->contentPanel->ScrollTo(0);
    Frames(2);
    EXPECT_EQ(TextAt(Row(0) + "/NameText"), "Sun");
    EXPECT_TRUE(Buyable(0));
}

}  // namespace

namespace {

TEST_F(ShopListTest, APurchaseTicksByItsSizeOnceForTheGradeAndOnceForTheButton) {
    Boot();
    StopProduction();
    // Enough atoms that the price does not limit the purchases below, whichever size is chosen.
    manager->AddAtom(2000000000);
    struct Case {
        const char* size;
        std::vector<engine::HapticKind> ticks;
    };
    using engine::HapticKind;
    for (const Case& purchase : {Case{"X1Btn", {HapticKind::Light, HapticKind::Light}},
                                 Case{"X10Btn", {HapticKind::Medium, HapticKind::Medium}},
                                 Case{"XMaxBtn", {HapticKind::Heavy, HapticKind::Heavy}}}) {
        Click(std::string("Canvas/BottomContainer/Face/") + purchase.size);
        // Drops whatever the size button itself produced, so only the ticks of the purchase are
        // compared.
        haptics.clear();
        Click(Row(0));
        EXPECT_EQ(haptics, purchase.ticks) << purchase.size;
    }
    // Ten asked for with five left: the grade takes five (heavy), the button still says ten.
    Sun().grade = GameData::GetPlanetGradeMax(0) - 5;
    Click("Canvas/BottomContainer/Face/X10Btn");
    haptics.clear();
    Click(Row(0));
    EXPECT_EQ(Sun().grade, GameData::GetPlanetGradeMax(0));
    EXPECT_EQ(haptics, (std::vector<HapticKind>{HapticKind::Heavy, HapticKind::Medium}));
}

}  // namespace
