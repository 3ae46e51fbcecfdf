// The warp starfield on its own: the ramp's per-frame steps, the flash 2.4 s into the sound
// (also muted), its fade, and a flash that comes once in the drive's life.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/game_sounds.h"
#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/billboard.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "progression/my_warp_drive.h"
#include "tests/support/fresh_store.h"
#include "tests/support/frames.h"

namespace {

using test_support::StepFrames;
using test_support::StepSeconds;

// Holds a hand-wired drive that, unlike the one with buttons, goes to warp by itself as soon as it
// starts.
class WarpDriveTest : public ::testing::Test {
protected:
    // Called by the test and not by the constructor, so the sound setting and a log capture can be
    // in place before the drive starts. The references are set before the frame at the end, which
    // is the one that starts it.
    void Build() {
        galaxy = &world.CreateObject("Galaxy");
        engine::GameObject& shake = world.CreateObject("Shake");
        shake.AddComponent<engine::Animator>()->AddTrigger(MyWarpDrive::ShakeTrigger, [](engine::Animator&) {});
        engine::GameObject& flash = world.CreateObject("Flash");
        flashTexture = flash.AddComponent<engine::Billboard>();
        engine::GameObject& object = world.CreateObject("WarpDrive");
        stars = object.AddComponent<engine::ParticleSystem>();
        stars->playOnAwake = false;
        auto* sound = object.AddComponent<engine::AudioSource>();
        sound->clip = assets::MakeGameSound("WarpDriveStart");
        drive = object.AddComponent<MyWarpDrive>();
        drive->warpDriveStartAudio = sound;
        drive->galaxyGo = galaxy;
        drive->cameraShake = &shake;
        drive->FlashTexture = flashTexture;
        StepFrames(world, 1);  // it starts
    }
    // Frames until the flash shows; the seconds they took.
    double UntilFlash() {
        // The limit is ten seconds. If the flash never comes, the result is 10.0, far outside what
        // the caller accepts.
        int frames = 0;
        while (!drive->screenFlash && frames < 600) {
            StepFrames(world, 1);
            ++frames;
        }
        return frames / 60.0;
    }

    // The store is created before the world and outlives it, so the drive runs and closes against
    // it.
    FreshStore store;
    engine::World world;
    engine::GameObject* galaxy = nullptr;
    engine::Billboard* flashTexture = nullptr;
    engine::ParticleSystem* stars = nullptr;
    MyWarpDrive* drive = nullptr;
};

TEST_F(WarpDriveTest, TheRampStretchesAndSpeedsTheStreaksOnceAFrameFromAFifthOfASecondOn) {
    Build();
    EXPECT_TRUE(drive->atWarp);
    EXPECT_FALSE(stars->isPlaying() && !stars->isPaused()) << "the set-up leaves the stars paused";
    // The ramp begins after 0.2 s, so at 0.25 s it is under way and the steps can be counted from
    // the values taken here.
    StepSeconds(world, 0.25);
    EXPECT_TRUE(stars->isPlaying());
    EXPECT_EQ(stars->emissionRate, 1000.0f);
    const float length = stars->lengthScale;
    const float speed = stars->startSpeed;
    // Five frames lengthen the streaks by 5 x 0.6 = 3 and raise the speed by 5 x 0.05 = 0.25. The
    // steps go by frames, not by seconds, so another frame rate would change the ramp.
    StepFrames(world, 5);
    EXPECT_NEAR(stars->lengthScale - length, 5 * 0.6f, 1e-4f);
    EXPECT_NEAR(stars->startSpeed - speed, 5 * 0.05f, 1e-4f);
    // The length stops growing on the first frame at or past its end value, so it overshoots by
    // less than one step of 0.6. The speed needs far more frames and is still climbing.
    StepFrames(world, 30);
    EXPECT_GE(stars->lengthScale, drive->starEndLength) << "the length is full after 24 frames";
    EXPECT_LT(stars->lengthScale, drive->starEndLength + 0.6f);
    EXPECT_LT(stars->startSpeed, drive->starEndSpeed);
}

// With sound off the warp sound plays muted and its position still brings the flash.
class WarpFlashTest : public WarpDriveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WarpFlashTest, TheFlashComesAtItsPlaceInTheSoundFadesAndComesOnlyOnce) {
    // Set before Build, so the drive finds the setting when it starts its sound.
    Constants::SetUseAudio(GetParam());
    engine::LogCapture log;
    Build();
    const double flashAt = UntilFlash();
    // The flash is timed by the sound's position, which starts with the ramp after 0.2 s, so it
    // comes about 2.6 s in. The same time is expected with the sound muted.
    EXPECT_NEAR(flashAt, 0.2 + MyWarpDrive::FlashAtSoundSeconds, 0.1);
    EXPECT_EQ(drive->warpDriveStartAudio->mute, !GetParam());
    EXPECT_TRUE(drive->screenFlashed);
    EXPECT_FALSE(galaxy->activeSelf());
    EXPECT_EQ(drive->cameraShake->GetComponent<engine::Animator>()->currentState(), MyWarpDrive::ShakeTrigger);
    StepSeconds(world, 1.0);
    EXPECT_TRUE(flashTexture->gameObject().activeSelf());
    EXPECT_NEAR(flashTexture->color.a, 1.0f - 0.2f, 0.02f) << "a fifth of its strength a second";
    // 1.0 + 4.1 = 5.1 s since the flash. At a fifth a second it is gone after five, so it must be
    // hidden by now.
    StepSeconds(world, 4.1);
    EXPECT_FALSE(drive->screenFlash);
    EXPECT_FALSE(flashTexture->gameObject().activeSelf());
    EXPECT_FALSE(log.Contains("Warp Speed!")) << "the ramp held still while the flash was up";
    // About 260 frames of ramp and the five seconds of the flash.
    StepSeconds(world, 2.5);
    EXPECT_TRUE(log.Contains("Warp Speed!"));
    EXPECT_FALSE(drive->finishedWarping) << "its flags are put back";
    // Another ramp: the streaks run again, the flash and the galaxy's hiding do not.
    galaxy->SetActive(true);
    // The galaxy was shown again first, so that hiding it a second time would be noticed. Four
    // seconds are well past the 2.6 s at which the first flash came.
    drive->StartGoToWarp();
    StepSeconds(world, 4.0);
    EXPECT_FALSE(drive->screenFlash);
    EXPECT_TRUE(galaxy->activeSelf());
    // Puts the setting back on, since the run with sound off would otherwise leave it off.
    Constants::SetUseAudio(true);
}

// Runs the test once with sound and once without, and names the runs On and Off instead of by
// index.
INSTANTIATE_TEST_SUITE_P(Sound, WarpFlashTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& sound) { return sound.param ? "On" : "Off"; });

}  // namespace
