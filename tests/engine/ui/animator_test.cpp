/*
 * Checks an animator that scales a panel and fades its image: triggers play named clips, a new
 * trigger takes over from the one playing, an idle clip loops, and disabling puts the rest pose
 * back. The fixture builds the panel and its triggers; tests step the world at 60 frames a second
 * and read the scale.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        GameObject& object = world.CreateObject("Panel");
        image = object.AddComponent<Image>();
        animator = object.AddComponent<Animator>();
        animator->AddTrigger("OnEnter", Animator::PopIn(0.25f, 0.3f));
        animator->AddTrigger("OnExit", Animator::ScaleTo(0.0f, 0.2f));
        animator->AddTrigger("Fade", Animator::Fade(0.0f, 1.0f, 0.2f));
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.Step(1.0 / 60.0);
    }
    float Scale() const { return animator->transform().localScale().x; }

    World world;
    Image* image = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysItsClipAndANewTriggerReplacesIt) {
    animator->SetTrigger("OnEnter");
    // The clip's first pose, 0.25, applies at once, without waiting for a Step.
    EXPECT_NEAR(Scale(), 0.25f, 1e-6f);
    EXPECT_EQ(animator->currentState(), "OnEnter");
    Run(0.15);
    EXPECT_GT(Scale(), 0.25f);
    EXPECT_LT(Scale(), 1.0f);
    Run(0.25);
    EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
    animator->SetTrigger("OnExit");
    Run(0.1);
    animator->SetTrigger("Fade");  // the exit tween stops where it is
    const float stopped = Scale();
    Run(0.3);
    EXPECT_EQ(Scale(), stopped);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, IdleLoopsWhileEnabledAndDisablingRestoresTheRestPose) {
    animator->SetIdle(Animator::Pulse(1.2f, 0.5f));
    // One pulse lasts 0.5 s: the peak of 1.2 comes at 0.25 s and the scale is back at 1 by 0.5 s.
    Run(0.25);
    EXPECT_NEAR(Scale(), 1.2f, 1e-3f);
    Run(0.25);
    EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
    // Moves the scale off its rest value, so that the check after disabling shows a real reset.
    Run(0.1);
    animator->SetEnabled(false);
    EXPECT_EQ(Scale(), 1.0f);
    Run(0.2);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(AnimatorTest, TriggerSetWhileDisabledPlaysOnEnable) {
    animator->SetEnabled(false);
    animator->SetTrigger("OnEnter");
    // Time spent disabled does not count: the clip starts from 0.25 on enabling.
    Run(0.5);
    EXPECT_EQ(Scale(), 1.0f);
    animator->SetEnabled(true);
    EXPECT_NEAR(Scale(), 0.25f, 1e-6f);
    Run(0.4);
    EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownTriggerIsIgnored) {
    animator->SetTrigger("Nope");
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(world.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace engine
