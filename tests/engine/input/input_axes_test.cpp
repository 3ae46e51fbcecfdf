// The named axes and buttons: the pointer's move this frame in tenths of a pixel, and the fire
// buttons from the pointer and from the keys.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/time/clock.h"

namespace {

// Tests send touch or key events, call Frame so that the input takes them in, and only then read
// the axes and buttons.
class InputAxesTest : public ::testing::Test {
protected:
    void Frame() { input.BeginFrame(clock); }

    engine::Clock clock;
    engine::Input input;
};

TEST_F(InputAxesTest, ThePointerAxesAreItsMoveThisFrameAndNothingOnceItStops) {
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    input.PressTouch(0, {100.0f, 100.0f});
    Frame();
    input.MoveTouch(0, {130.0f, 80.0f});
    Frame();
    // The pointer went from (100, 100) to (130, 80): 30 pixels give 3 and -20 give -2.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -2.0f);
    // A frame without a move brings the axis back to zero, so a move is counted once and does not
    // add up.
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    input.PressTouch(1, {0.0f, 0.0f});
    Frame();
    input.MoveTouch(1, {50.0f, 50.0f});
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f) << "a second finger is not the pointer";
}

TEST_F(InputAxesTest, TheFireButtonsAreHeldFromThePointerAndTheKeys) {
    EXPECT_FALSE(input.GetButton("Fire1"));
    input.PressTouch(0, {10.0f, 10.0f});
    Frame();
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetButton("Fire2"));
    input.ReleaseTouch(0, {10.0f, 10.0f});
    Frame();
    Frame();
    EXPECT_FALSE(input.GetButton("Fire1"));
    // No touch is down now: left Control alone holds Fire1 and left Alt holds Fire2.
    input.PressKey(engine::Key::LeftControl);
    input.PressKey(engine::Key::LeftAlt);
    Frame();
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_TRUE(input.GetButton("Fire2"));
    Frame();
    EXPECT_TRUE(input.GetButton("Fire2")) << "held, not just pressed";
    input.ReleaseKey(engine::Key::LeftAlt);
    Frame();
    EXPECT_FALSE(input.GetButton("Fire2"));
    // Left Control is still down here and must not count as Jump.
    EXPECT_FALSE(input.GetButton("Jump"));
}

}  // namespace
