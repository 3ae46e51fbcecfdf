/*
 * Checks which feedback calls reach the haptic device, through a callback that records each kind
 * it is given, and which impact strength a purchase amount maps to.
 */
#include "core/haptic_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/constants.h"
#include "prefs_fixture.h"

namespace {

class HapticManagerTest : public FreshPrefsTest {
protected:
    void SetUp() override {
        FreshPrefsTest::SetUp();
        engine::Haptics::SetDevice([this](engine::HapticKind kind) { played.push_back(kind); });
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be unset before the fixture is destroyed.
        engine::Haptics::SetDevice(nullptr);
        FreshPrefsTest::TearDown();
    }
    std::vector<engine::HapticKind> played;
};

TEST_F(HapticManagerTest, ImpactsFollowTheSwitchPlainAndNotificationFeedbackDoNot) {
    HapticManager::Vibrate(ImpactFeedback::Heavy);
    EXPECT_EQ(played, std::vector<engine::HapticKind>{engine::HapticKind::Heavy});
    Constants::SetUseViber(false);
    played.clear();
    HapticManager::Vibrate(ImpactFeedback::Heavy);
    EXPECT_TRUE(played.empty());
    HapticManager::Vibrate();
    HapticManager::Vibrate(NotificationFeedback::Success);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(HapticManagerTest, APurchaseTicksByItsSize) {
    // 5 lies between 1 and 10 yet gives Heavy, so the mapping is not a rising scale of amounts.
    const std::pair<int, ImpactFeedback> cases[] = {
        {1, ImpactFeedback::Light}, {10, ImpactFeedback::Medium}, {100, ImpactFeedback::Heavy}, {5, ImpactFeedback::Heavy}};
    for (const auto& [amount, kind] : cases) EXPECT_EQ(HapticManager::ImpactOfPurchase(amount), kind) << amount;
}

}  // namespace
