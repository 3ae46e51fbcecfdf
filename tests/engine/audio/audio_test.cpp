/*
 * Checks audio sources on two paths: stepping the world moves a source's play time, and pulling
 * frames from the mixer yields samples. The clip and the mixer both run at 1000 Hz, so at pitch 1
 * one output frame uses up one clip sample. The output is interleaved stereo, and a mono clip
 * sounds in both channels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // A quarter-second clip at 1000 Hz sample rate holding a constant 0.5.
        clip = AudioClip::Create("tone", std::vector<float>(250, 0.5f), 1, 1000);
        source = world.CreateObject("Speaker").AddComponent<AudioSource>();
        source->clip = clip;
    }
    std::vector<float> Mix(int frames) {
        // Two floats per frame. The fill of 7.0 lies outside the clipped range, so a sample the
        // mixer left unwritten would fail the checks, even those for silence.
        std::vector<float> out(static_cast<size_t>(frames * 2), 7.0f);
        mixer.Mix(world, out.data(), frames);
        return out;
    }
    World world;
    std::shared_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
    AudioMixer mixer{1000};
};

TEST_F(AudioTest, ClipLengthAndPlayStateFollowTheClock) {
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.Step(0.1);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
    source->Pause();
    world.Step(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
    source->UnPause();
    world.Step(0.2);
    EXPECT_FALSE(source->isPlaying());  // ran off the end
    source->loop = true;
    source->pitch = 2.0f;
    source->Play();
    // Play starts over from 0, and 0.2 s at pitch 2 covers 0.4 s of clip. Less one loop of 0.25 s,
    // that leaves 0.15 s.
    world.Step(0.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.15f, 1e-5f);
}

TEST_F(AudioTest, MixerPlaysTheClipOnceAtItsVolumeThenSilence) {
    source->volume = 0.5f;
    source->Play();
    const auto first = Mix(200);
    EXPECT_FLOAT_EQ(first[0], 0.25f);
    EXPECT_FLOAT_EQ(first[1], 0.25f);
    const auto rest = Mix(100);
    // 200 of the 250 samples are already used, so frame 49 plays the last one and frame 50 is
    // silent.
    EXPECT_FLOAT_EQ(rest[2 * 49], 0.25f);
    EXPECT_FLOAT_EQ(rest[2 * 50], 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioTest, StopPauseMuteAndDisableSilenceTheMix) {
    source->loop = true;
    source->Play();
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.5f);
    source->mute = true;
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.0f);
    source->mute = false;
    source->Pause();
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.0f);
    source->UnPause();
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.5f);
    // Disabling ends playback as well as silencing it, unlike mute.
    source->SetEnabled(false);
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TwoSourcesAddUpAndTheSumIsClipped) {
    auto* second = world.CreateObject("Second").AddComponent<AudioSource>();
    second->clip = AudioClip::Create("loud", std::vector<float>(250, 0.9f), 1, 1000);
    source->Play();
    second->Play();
    // 0.5 + 0.9 = 1.4, held at 1.0.
    EXPECT_FLOAT_EQ(Mix(1)[0], 1.0f);
    second->volume = 0.2f;
    EXPECT_NEAR(Mix(1)[0], 0.5f + 0.18f, 1e-6f);
}

TEST_F(AudioTest, LoopingVoiceWrapsAndPitchSpeedsItUp) {
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100.0f;
    source->clip = AudioClip::Create("ramp", ramp, 1, 1000);
    source->loop = true;
    source->pitch = 2.0f;
    source->Play();
    const auto out = Mix(60);
    // Frame 10 reads sample 20, whose ramp value is 20 / 100.
    EXPECT_NEAR(out[2 * 10], 0.20f, 1e-5f);
    EXPECT_NEAR(out[2 * 55], 0.10f, 1e-5f);  // 110 frames in: wrapped to 10
}

}  // namespace
}  // namespace engine
