/*
 * Runs the idle hint against the world clock and compares each show and hide with an expected
 * time. RecordingHandTip on the canvas takes the helper's calls, and ExpectChanges checks the list
 * so far, which keeps growing through a test.
 */
#include "camera/no_touch_helper.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ui_factory.h"
#include "camera_test_world.h"
#include "game/touch_hand_tip.h"

namespace {

// Remembers when (in whole frames) the hint was shown and hidden.
class RecordingHandTip : public engine::Component, public TouchHandTip {
public:
    void SetTouchHandTipActive(bool active) override {
        changes.push_back({active, static_cast<double>(world().clock().time())});
    }
    struct Change {
        bool shown;
        double time;
    };
    std::vector<Change> changes;
};

class NoTouchHelperTest : public CameraWorldTest {
protected:
    NoTouchHelperTest() {
        hint = UiFactory::CreateCanvas(world).AddComponent<RecordingHandTip>();
        helper = &BuildComponent<NoTouchHelper>("NoTouchHelper");
        Frames(1);
    }
    void ExpectChanges(const std::vector<std::pair<bool, double>>& expected) const {
        // The sizes must match before the loop indexes both lists. The tolerance of 0.1 seconds
        // below absorbs rounding to whole frames.
        ASSERT_EQ(hint->changes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(hint->changes[i].shown, expected[i].first) << i;
            EXPECT_NEAR(hint->changes[i].time, expected[i].second, 0.1) << i;
        }
    }
    RecordingHandTip* hint = nullptr;
    NoTouchHelper* helper = nullptr;
};

TEST_F(NoTouchHelperTest, TheHintComesAfter15IdleSecondsThenEvery30) {
    // The hint shows at 15, hides three seconds later at 18, and returns 30 seconds after that, at
    // 48.
    Seconds(50.0);
    ExpectChanges({{true, 15.0}, {false, 18.0}, {true, 48.0}});
}

TEST_F(NoTouchHelperTest, AnyTouchAndAWatchedAdPutItOff) {
    Seconds(12.0);
    BuildCanvasWithButton();
    Tap(OnButton());  // buttons count too
    Seconds(2.0);
    EXPECT_TRUE(hint->changes.empty());
    Seconds(10.0);
    ExpectChanges({{true, 22.0}});  // ten idle seconds after the touch
    Seconds(4.0);
    // Called at about 28.1, it restarts the 30 seconds. Otherwise the hint would return at 25 + 30
    // = 55, within the next wait; now it comes at 58.1.
    helper->AdsCallback();
    Seconds(29.0);
    ExpectChanges({{true, 22.0}, {false, 25.0}});
    Seconds(2.0);
    ExpectChanges({{true, 22.0}, {false, 25.0}, {true, 58.1}});
}

}  // namespace
