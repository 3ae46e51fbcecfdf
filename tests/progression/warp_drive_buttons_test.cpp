// The warp played by hand: nothing before the starfield is set up, the primary button's
// warp with its start and middle sounds and the flash at speed 10, the secondary button's
// ending with its sound, and an ending that cuts a climbing ramp short.
#include <gtest/gtest.h>

#include "assets/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/billboard.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "progression/warp_drive.h"
#include "tests/support/frames.h"

namespace {

using test_support::StepFrames;
using test_support::StepSeconds;

// Wires a drive by hand instead of loading a scene, so a test can watch the particle systems,
// sounds and shake it controls.
class WarpDriveButtonsTest : public ::testing::Test {
protected:
    // The references are filled in before the first frame is stepped, because that frame starts
    // the drive. Neither particle system plays on its own, so whatever they do comes from the
    // drive. The shake's trigger has an empty action; registering it is enough for currentState()
    // to show that it fired.
    WarpDriveButtonsTest() {
        engine::GameObject& shake = world.CreateObject("Shake");
        shake.AddComponent<engine::Animator>()->AddTrigger(WarpDrive::ShakeTrigger, [](engine::Animator&) {});
        engine::GameObject& object = world.CreateObject("WarpDrive");
        stars = object.AddComponent<engine::ParticleSystem>();
        stars->playOnAwake = false;
        warpFX = world.CreateObject("WarpFX").AddComponent<engine::ParticleSystem>();
        warpFX->playOnAwake = false;
        drive = object.AddComponent<WarpDrive>();
        drive->warpDriveStartAudio = Sound(object, "WarpDriveStart");
        drive->warpDriveMiddleAudio = Sound(object, "WarpDriveMiddle");
        drive->warpDriveEndAudio = Sound(object, "WarpDriveEnd");
        drive->warpFX = warpFX;
        drive->cameraShake = &shake;
        drive->FlashTexture = world.CreateObject("Flash").AddComponent<engine::Billboard>();
        StepFrames(world, 1);
    }
    // Gives each sound a source of its own, so one can be stopped or timed while another plays.
    // The clip is really set, as the tests compare the play position with its length.
    engine::AudioSource* Sound(engine::GameObject& object, const char* name) {
        auto* source = object.AddComponent<engine::AudioSource>();
        source->clip = assets::MakeGameSound(name);
        return source;
    }
    // Holds the key for one frame and releases it for another. Each press therefore costs two
    // frames, which the expected times and speeds below allow for.
    void Press(engine::Key key) {
        world.input().PressKey(key);
        StepFrames(world, 1);
        world.input().ReleaseKey(key);
        StepFrames(world, 1);
    }
    void Warp() { Press(engine::Key::LeftControl); }  // the primary button
    void End() { Press(engine::Key::LeftAlt); }       // the secondary button
    // Frames until `done` holds (at most a minute); the seconds they took.
    template <typename Done>
    double Until(Done done) {
        // Reaching the limit is not reported here: the loop just ends, and the checks after the
        // call have to notice that the condition never came true.
        int frames = 0;
        while (!done() && frames < 3600) {
            StepFrames(world, 1);
            ++frames;
        }
        return frames / 60.0;
    }

    // The log capture is created before the world, so it also hears what the drive writes while
    // the fixture is being built.
    engine::LogCapture log;
    engine::World world;
    engine::ParticleSystem* stars = nullptr;
    engine::ParticleSystem* warpFX = nullptr;
    WarpDrive* drive = nullptr;
};

// Both presses fall into the set-up and are dropped, not kept for later: a second afterwards there
// is still no warp. When the set-up ends, the stars are left paused and white.
TEST_F(WarpDriveButtonsTest, TheButtonsDoNothingWhileTheStarfieldIsSetUp) {
    EXPECT_TRUE(drive->creatingStarfield);
    EXPECT_EQ(stars->startSpeed, 3.0f);
    Warp();
    End();
    StepSeconds(world, 1.0);
    EXPECT_FALSE(drive->atWarp) << "no warp of its own either";
    StepSeconds(world, 2.0);
    EXPECT_FALSE(drive->creatingStarfield);
    EXPECT_TRUE(stars->isPaused());
    EXPECT_EQ(stars->startColor, engine::vec4(1.0f));
}

// Follows one whole warp in order; each wait starts where the previous one ended, so the times
// measured are between events, not from the press.
TEST_F(WarpDriveButtonsTest, AWarpRunsOnItsThreeSoundsFromThePrimaryToTheSecondaryButton) {
    StepSeconds(world, WarpDrive::SetUpSeconds);
    Warp();
    EXPECT_TRUE(drive->atWarp);
    const double startAt = Until([&] { return drive->warpDriveStartAudio->isPlaying(); });
    // The ramp begins 0.2 s after the press and the sound StartSoundDelay later. Two frames had
    // already passed inside Press, so they are taken off.
    EXPECT_NEAR(startAt, 0.2 + WarpDrive::StartSoundDelay - 2.0 / 60.0, 0.05) << "a tenth of a second after the ramp begins";
    EXPECT_FALSE(drive->warpDriveStartAudio->mute) << "no sound setting mutes it";
    EXPECT_FALSE(drive->warpDriveMiddleAudio->isPlaying());
    const double flashAt = Until([&] { return drive->screenFlash; });
    EXPECT_NEAR(stars->startSpeed, WarpDrive::FlashAtSpeed, 0.06f) << "the flash comes at speed 10, after " << flashAt << " s";
    EXPECT_TRUE(drive->screenFlashed);
    EXPECT_TRUE(warpFX->isEmitting());
    EXPECT_EQ(drive->cameraShake->GetComponent<engine::Animator>()->currentState(), WarpDrive::ShakeTrigger);
    EXPECT_NEAR(stars->lengthScale, 35.0f, 0.6f) << "its streaks stretch to 35";
    const double middleAt = Until([&] { return drive->warpDriveMiddleAudio->isPlaying(); });
    // The start sound must be within two frames of its end when the middle one is first heard, so
    // the two neither overlap noticeably nor leave a gap.
    EXPECT_GE(drive->warpDriveStartAudio->time(), drive->warpDriveStartAudio->clip->length() - 2.0f / 60.0f)
        << "the middle sound follows the whole start sound";
    EXPECT_LT(middleAt, 1.0);
    // The log line marks the end of the ramp. The warp stays on after it, since only the secondary
    // button ends it.
    Until([&] { return log.Contains("Warp Speed!"); });
    EXPECT_TRUE(drive->atWarp) << "full warp holds until the secondary button";

    End();
    EXPECT_TRUE(drive->endingWarp);
    EXPECT_TRUE(log.Contains("Ending Warp"));
    EXPECT_FALSE(drive->warpDriveMiddleAudio->isPlaying());
    EXPECT_TRUE(drive->warpDriveEndAudio->isPlaying());
    EXPECT_EQ(stars->emissionRate, 400.0f);
    EXPECT_EQ(stars->startLifetime, 4.0f);
    // The speed falls by 0.15 a frame and the ending finishes on the first frame at or below 1.5.
    // It can undershoot by less than one step, hence the range from 1.35 to 1.5.
    Until([&] { return drive->finishedWarping; });
    EXPECT_LE(stars->startSpeed, 1.5f);
    EXPECT_GT(stars->startSpeed, 1.5f - 0.15f);
    // Just over a second later the effect and the shake are off, while the streaks keep their
    // length. The warp counts as over only once they have shrunk back to their starting length.
    StepSeconds(world, 1.05);
    EXPECT_FALSE(warpFX->isEmitting());
    EXPECT_EQ(drive->cameraShake->GetComponent<engine::Animator>()->currentState(), "Idle");
    EXPECT_NEAR(stars->lengthScale, 35.0f, 0.6f) << "the streaks hold for three seconds";
    Until([&] { return !drive->atWarp; });
    EXPECT_LE(stars->lengthScale, drive->starStartLength);
    EXPECT_TRUE(stars->isPaused());
    EXPECT_FALSE(drive->endingWarp);

    Warp();
    EXPECT_TRUE(drive->atWarp) << "at rest again, the primary button warps again";
    StepSeconds(world, 3.0);
    // The flag that the flash was shown is not cleared with the others, so a second warp goes
    // without it.
    EXPECT_FALSE(drive->screenFlash) << "the flash comes once in the drive's life";
}

// The ending starts from full speed even though the ramp had not got that far, so the speed jumps
// up once before it falls.
TEST_F(WarpDriveButtonsTest, TheSecondaryButtonDuringTheRampEndsItAtOnceFromFullSpeed) {
    StepSeconds(world, WarpDrive::SetUpSeconds);
    Warp();
    StepSeconds(world, 1.0);
    // The ramp must still be below the flash speed here, or the later check that no flash came
    // would prove nothing.
    ASSERT_LT(stars->startSpeed, 10.0f);
    End();
    EXPECT_TRUE(drive->endingWarp);
    // Press ran two frames of the ending, so the speed is 2 x 0.15 = 0.3 below starEndSpeed.
    EXPECT_NEAR(stars->startSpeed, drive->starEndSpeed - 2 * 0.15f, 1e-3f) << "down from full speed";
    float last = stars->startSpeed;
    // A ramp still running beside the ending would add speed in some frame. Checking each frame
    // for a rise catches that, where a look at the final speed might not.
    for (int i = 0; i < 60; ++i) {
        StepFrames(world, 1);
        EXPECT_LE(stars->startSpeed, last) << "the ramp no longer pushes it up";
        last = stars->startSpeed;
    }
    EXPECT_FALSE(drive->screenFlash);
    // Waits for the whole ending, so a middle sound or a log line left over from the cut ramp
    // would have had time to turn up.
    Until([&] { return !drive->atWarp; });
    EXPECT_FALSE(drive->warpDriveMiddleAudio->isPlaying()) << "the cut ramp's middle sound never comes";
    EXPECT_FALSE(log.Contains("Warp Speed!"));
}

}  // namespace
