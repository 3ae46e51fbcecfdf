/*
 * Plays the diamonds-to-atoms dialog through clicks and checks both balances afterwards. Each test
 * opens it with a chosen number of diamonds and a chosen production, then steps the amount with
 * plus and minus and confirms. The cases cover the normal exchange, a balance near its upper
 * bound, no production, and too few diamonds for one step.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/game_data.h"
#include "game/popup_dialog.h"
#include "hud_fixture.h"

namespace {

constexpr const char* kFace = "Canvas/ConversionView/Panel/Face/";

class ConversionViewTest : public HudFixture {
protected:
    // The stored record produces `production` atoms a second.
    void Open(int diamonds, int production) {
        // The diamonds and the effect template are in place before the scene boots. Production is
        // stopped so that the exchange alone moves the atoms, and the new grade is saved before
        // the click that opens the dialog.
        Constants::SetDiamondCount(diamonds);
        RegisterCollectEffect();
        Boot();
        StopProduction();
        Sun().grade = production;
        manager->SaveDataOnce();
        Click("Canvas/MainView/LeftColumn/ConversionBtn");
        Frames(1);
        Seconds(PopupDialog::PopSeconds + 0.05);
    }
    void Press(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) Click(std::string(kFace) + button);
    }
};

TEST_F(ConversionViewTest, PlusStopsAtTheBalanceMinusAtZeroAndTenDiamondsOfFiftyAtomsMake5000) {
    Open(25, 50);
    EXPECT_EQ(TextAt(std::string(kFace) + "Title"), "Diamonds to atoms");
    Press("MinusBtn");
    EXPECT_EQ(TextAt(std::string(kFace) + "DiamondText"), "0");
    Press("PlusBtn", 3);
    // Each press adds 10 diamonds; a third would need 30 of the 25 owned, so the amount stays at
    // 20. Ten diamonds buy 10 x 10 s x 50 = 5000 atoms, twenty buy 10K.
    EXPECT_EQ(TextAt(std::string(kFace) + "DiamondText"), "20");
    EXPECT_EQ(TextAt(std::string(kFace) + "AtomText"), "10K");
    Press("MinusBtn");
    EXPECT_EQ(TextAt(std::string(kFace) + "AtomText"), "5000 ");
    const int before = Atoms();
    Press("ConversionBtn");
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/ConversionView"));
    EXPECT_EQ(Atoms() - before, 5000);
    EXPECT_EQ(Constants::GetDiamondCount(), 15);
    EXPECT_EQ(TextAt("Canvas/MainView/TopBar/DiamondView/DiamondText"), "15");
}

TEST_F(ConversionViewTest, ALargeConversionSaturatesTheBalanceInsteadOfWrappingIntoALoss) {
    // 1000 diamonds of 10 s of the whole Sun's production go far past the balance's bound (a
    // grade beyond the Sun's maximum would be repaired when the record is read).
    Open(1000, GameData::GetPlanetGradeMax(0));
    manager->nowAllPlanetData.atomNum = 2'147'000'000;
    Press("PlusBtn", 100);
    Press("ConversionBtn");
    // Only 483,646 atoms of room were left, and the balance stops there while all 1000 diamonds
    // are spent.
    EXPECT_EQ(Atoms(), 2147483646);
    EXPECT_EQ(Constants::GetDiamondCount(), 0);
}

TEST_F(ConversionViewTest, WithoutProductionNoDiamondIsTakenForNothing) {
    Open(30, 0);
    Press("PlusBtn");
    Press("ConversionBtn");
    EXPECT_EQ(Constants::GetDiamondCount(), 30);
    // A completed exchange closes the dialog, so an open one shows that this was refused.
    EXPECT_TRUE(Shown("Canvas/ConversionView"));
}

TEST_F(ConversionViewTest, TooFewDiamondsLeaveTheButtonsDisabled) {
    Open(5, 50);
    Press("PlusBtn");
    EXPECT_EQ(TextAt(std::string(kFace) + "DiamondText"), "0");
    Press("ConversionBtn");
    EXPECT_EQ(Constants::GetDiamondCount(), 5);
}

}  // namespace
