/*
 * Drives the touch recogniser with simulated fingers and compares the events it raises. The
 * fixture subscribes to all five events and writes each one as a short text into a single list, so
 * a test checks kind, position and order together. Touches are queued on the world's input and
 * take effect when a frame is stepped, which is why nearly every press, move or release is
 * followed by one.
 */
#include "camera/global_touch_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "camera_test_world.h"

namespace {

using engine::vec2;
using engine::vec3;

// Every event of the recogniser, in the order raised, as short texts.
class GlobalTouchManagerTest : public CameraWorldTest {
protected:
    GlobalTouchManagerTest() {
        const auto at = [this](const char* kind) {
            return [this, kind](vec3 p) { events.push_back(fmt::format("{} {:.0f},{:.0f}", kind, p.x, p.y)); };
        };
        // The subscriptions come before the recogniser is built, so nothing it raises can be
        // missed, and they are kept as members to last for the whole test.
        down = GlobalTouchManager::TouchDownEvent.Subscribe(at("down"));
        // Directions have parts below 1, so they are written with two decimals where positions are
        // rounded to whole pixels.
        move = GlobalTouchManager::TouchMoveEvent.Subscribe([this](vec3 d) { events.push_back(fmt::format("move {:.2f},{:.2f}", d.x, d.y)); });
        up = GlobalTouchManager::TouchUpEvent.Subscribe([this] { events.push_back("up"); });
        single = GlobalTouchManager::SingleTapEvent.Subscribe(at("single"));
        twice = GlobalTouchManager::DoubleTapEvent.Subscribe(at("double"));
        recogniser = &BuildComponent<GlobalTouchManager>("TouchManager");
        Frames(1);
    }

    // Keeps the tap events only and drops their positions, leaving just the rhythm to compare.
    std::vector<std::string> Taps() const {
        std::vector<std::string> taps;
        for (const auto& e : events) {
            if (e.rfind("single", 0) == 0 || e.rfind("double", 0) == 0) taps.push_back(e.substr(0, e.find(' ')));
        }
        return taps;
    }

    std::vector<std::string> events;
    TouchEvent<vec3>::Subscription down, move, single, twice;
    TouchEvent<>::Subscription up;
    GlobalTouchManager* recogniser = nullptr;
};

struct TapRhythm {
    double gapSeconds;  // from one release to the next
    std::vector<std::string> taps;
};

class TapRhythmTest : public GlobalTouchManagerTest, public ::testing::WithParamInterface<TapRhythm> {};

TEST_P(TapRhythmTest, TheSecondTapIsADoubleOnlyInsideItsWindow) {
    const TapRhythm& rhythm = GetParam();
    // Adding 0.5 before the cut rounds to the nearest frame, so a quotient just under a whole
    // number does not lose one.
    const int gapFrames = static_cast<int>(rhythm.gapSeconds / test_support::kFrame + 0.5);
    for (size_t i = 0; i < rhythm.taps.size(); ++i) {
        world.input().PressTouch(0, OnView());
        Frames(1);
        world.input().ReleaseTouch(0, OnView());
        Frames(1);
        // The next press and release are two frames of the gap.
        if (gapFrames > 2) Frames(gapFrames - 2);
    }
    EXPECT_EQ(Taps(), rhythm.taps);
}

// At 0.3 s the second tap is a double and the third starts over as a single, so one tap never
// counts towards two doubles. At 0.7 s the second tap comes too late, and at 0.03 s too soon.
INSTANTIATE_TEST_SUITE_P(Gaps, TapRhythmTest,
                         ::testing::Values(TapRhythm{0.3, {"single", "double", "single"}},
                                           TapRhythm{0.7, {"single", "single"}},
                                           TapRhythm{0.03, {"single", "single"}}));

TEST_F(GlobalTouchManagerTest, AFingerOnTheInterfaceRaisesNothing) {
    BuildCanvasWithButton();
    Tap(OnButton());
    EXPECT_TRUE(events.empty());

    // Begun on the view and lifted over the button: neither touch up nor a tap.
    world.input().PressTouch(0, OnView());
    Frames(1);
    world.input().MoveTouch(0, OnButton());
    Frames(1);
    world.input().ReleaseTouch(0, OnButton());
    Frames(1);
    // The size is asserted first because the next line reads element 0. Sliding onto the button
    // raised no move either.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "down 400,700");
}

TEST_F(GlobalTouchManagerTest, ADragRaisesDirectionsAndEndsAsATapWhereItWasLifted) {
    world.input().PressTouch(0, {100.0f, 100.0f});
    Frames(1);
    world.input().MoveTouch(0, {130.0f, 140.0f});
    Frames(1);
    Frames(30);  // a long rest raises nothing
    world.input().ReleaseTouch(0, {130.0f, 140.0f});
    Frames(1);
    // The finger moves by (30, 40), a length of 50, so the direction is (0.6, 0.8). The tap is
    // reported at the lifting point, not where the press began.
    EXPECT_EQ(events, (std::vector<std::string>{"down 100,100", "move 0.60,0.80", "up", "single 130,140"}));
    // The last direction is still there after the rest and the release.
    EXPECT_EQ(recogniser->mouseDelta, vec3(0.6f, 0.8f, 0.0f));
}

TEST_F(GlobalTouchManagerTest, DisablingItWithAFingerDownRaisesTouchUpOnce) {
    world.input().PressTouch(0, OnView());
    Frames(1);
    // Disabling ends the touch at once. The release that follows adds no second touch up and no
    // tap.
    recogniser->SetEnabled(false);
    world.input().ReleaseTouch(0, OnView());
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"down 400,700", "up"}));
}

TEST_F(GlobalTouchManagerTest, TheInstanceIsTheLiveRecogniser) {
    EXPECT_EQ(GlobalTouchManager::GetInstance(), recogniser);
    world.Destroy(&recogniser->gameObject());
    // A frame is stepped after Destroy before the instance is expected to be gone.
    Frames(1);
    EXPECT_EQ(GlobalTouchManager::GetInstance(), nullptr);
}

TEST_F(GlobalTouchManagerTest, PinchingScalesTheChosenModelWithinItsLimits) {
    engine::GameObject& model = world.CreateObject("Model");
    recogniser->ChooseSelectedMode(&model);
    world.input().PressTouch(0, {100.0f, 100.0f});
    world.input().PressTouch(1, {200.0f, 100.0f});
    Frames(1);
    recogniser->DoModelScale();  // the pair is only remembered
    EXPECT_EQ(model.transform().localScale(), vec3(1.0f));
    world.input().MoveTouch(1, {400.0f, 100.0f});  // 200 pixels wider: +2 per axis, clamped to 2
    Frames(1);
    recogniser->DoModelScale();
    // The scale moves only part of the way: 1 + 2 is clamped to 2, and 0.4 of the step from 1 to 2
    // gives 1.4.
    EXPECT_FLOAT_EQ(model.transform().localScale().x, 1.4f);
    world.input().MoveTouch(1, {101.0f, 100.0f});  // 299 pixels narrower: below the limit, no change
    Frames(1);
    recogniser->DoModelScale();
    // The second pinch asks for 1.4 - 2.99, which is below the lower limit, so it is dropped
    // instead of being clamped.
    EXPECT_FLOAT_EQ(model.transform().localScale().y, 1.4f);
}

}  // namespace
