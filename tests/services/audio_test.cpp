// Music and one-shot sounds on a headless world, heard through a mixer as a device would.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/game_sounds.h"
#include "core/constants.h"
#include "engine/audio/audio_mixer.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/audio_helpers.h"
#include "services/music_bg_manager.h"
#include "services/my_audio_helper.h"

namespace {

// Each test owns its world and its mixer, so a sound is heard only after a frame has both stepped
// the world and mixed it. Tests call Start first, since music stays null until then.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        assets::RegisterGameSounds(world.resources());
    }
    ~AudioTest() override { engine::PlayerPrefs::SetBackend(nullptr); }

    // Makes the helpers and lets their clips arrive.
    void Start() {
        CreateAudioHelpers(world);
        Frames(3);
        music = MusicBgManager::Find(world);
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(MyAudioHelper::instance);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The step comes before the mix, so the mixer hears what the world holds after that
            // frame's changes.
            world.Step(1.0 / 60);
            mixer.Mix(world, buffer.data(), kFramesPerStep);
        }
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.3 s gives 18.5, cut to 18 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    bool Audible(const char* clip) const { return mixer.IsAudible(clip); }
    void SwitchAudio(bool on) {
        Constants::SetUseAudio(on);
        // The running music is told of the new setting explicitly, and one frame is then mixed so
        // that Audible reflects it.
        music->ApplyAudioSwitch();
        Frames(1);
    }

    static constexpr int kRate = 8000;
    // Integer division gives 133 mixer frames per step, and the buffer holds two floats for each,
    // 266 in all.
    static constexpr int kFramesPerStep = kRate / 60;
    engine::World world;
    engine::AudioMixer mixer{kRate};
    std::vector<float> buffer = std::vector<float>(2 * kFramesPerStep);
    MusicBgManager* music = nullptr;
};

TEST_F(AudioTest, TheMusicStartsQuietAndLoopingOnceItsClipArrives) {
    Start();
    EXPECT_TRUE(Audible("Music"));
    EXPECT_TRUE(music->audioSource->loop);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.3f);
    ASSERT_EQ(music->clips.size(), 1u);
    EXPECT_EQ(music->audioSource->clip, music->clips[0]);
    // It keeps playing past the end of its clip.
    Seconds(music->audioSource->clip->length() + 0.5);
    EXPECT_TRUE(Audible("Music"));
}

TEST_F(AudioTest, TheSwitchSilencesAndRestoresTheMusicAtOnce) {
    Start();
    SwitchAudio(false);
    EXPECT_FALSE(Audible("Music"));
    // A video around a silenced music neither pauses nor resumes it.
    music->resumeMusic();
    // One more mix is needed before the check, because a wrongly resumed source would be heard
    // only in the next frame.
    Frames(1);
    EXPECT_FALSE(Audible("Music"));
    SwitchAudio(true);
    EXPECT_TRUE(Audible("Music"));
}

TEST_F(AudioTest, MusicSwitchedOffAtStartStaysSilentUntilSwitchedOn) {
    // The switch is set before Start, so the music manager already finds it off when it is
    // created.
    Constants::SetUseAudio(false);
    Start();
    EXPECT_FALSE(Audible("Music"));
    SwitchAudio(true);
    EXPECT_TRUE(Audible("Music"));
}

TEST_F(AudioTest, AVideoPausesTheMusicAndItGoesOnWhereItStopped) {
    Start();
    Seconds(1.0);
    music->pauseMusic();
    Frames(1);
    EXPECT_FALSE(Audible("Music"));
    // The position is read once the pause has been through a frame, so it is the point the music
    // has to resume from.
    const float stopped = music->audioSource->time();
    Seconds(1.0);
    music->resumeMusic();
    // This is read before any frame runs, since the next mix would move the position on.
    EXPECT_FLOAT_EQ(music->audioSource->time(), stopped);
    Frames(1);
    EXPECT_TRUE(Audible("Music"));
}

TEST_F(AudioTest, EffectsAtAPointFollowTheSwitchAndGoWhenTheyHavePlayed) {
    Start();
    MyAudioHelper& audio = *MyAudioHelper::instance;
    ASSERT_NE(audio.click_point, nullptr);
    audio.PlayTapPointAudio();
    Frames(1);
    EXPECT_TRUE(Audible("click_point"));
    // The effect plays on an object of its own, named after its clip. That object must be gone
    // once the clip's length has passed.
    EXPECT_NE(world.Find("Audio: click_point"), nullptr);
    Seconds(audio.click_point->length() + 0.1);
    EXPECT_FALSE(Audible("click_point"));
    EXPECT_EQ(world.Find("Audio: click_point"), nullptr);

    // Only the setting changes here, without ApplyAudioSwitch: the effect must look at the switch
    // at the moment it is asked to play, and create no object at all.
    Constants::SetUseAudio(false);
    audio.PlayAchievePlanetAudio();
    Frames(1);
    EXPECT_EQ(world.Find("Audio: achievePlanet"), nullptr);
    EXPECT_FALSE(Audible("achievePlanet"));
}

TEST_F(AudioTest, EffectsOnAnEmitterIgnoreTheSwitchAndFollowTheirEmitter) {
    Start();
    Constants::SetUseAudio(false);
    engine::GameObject& emitter = world.CreateObject("Emitter");
    emitter.transform().SetPosition({3.0f, 0.0f, 0.0f});
    MyAudioHelper& audio = *MyAudioHelper::instance;
    // The sound's object becomes a child of the emitter's transform, which is how it follows the
    // emitter. It is audible although the switch is off.
    engine::AudioSource* source = audio.Play(audio.bubble_audio, emitter.transform(), 0.5f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->transform().parent(), &emitter.transform());
    EXPECT_EQ(source->gameObject().name(), "Audio: bubble_audio");
    Frames(1);
    EXPECT_TRUE(Audible("bubble_audio"));
}

TEST_F(AudioTest, ADelayedEffectStartsLate) {
    Start();
    MyAudioHelper& audio = *MyAudioHelper::instance;
    ASSERT_NE(audio.PlayDelay(audio.win_audio, engine::vec3(0.0f), 0.5f), nullptr);
    // After 18 frames the 0.5 s delay is still running. The second wait brings the total to 0.6 s,
    // past the delay.
    Seconds(0.3);
    EXPECT_FALSE(Audible("win_audio"));
    Seconds(0.3);
    EXPECT_TRUE(Audible("win_audio"));
}

TEST_F(AudioTest, WithoutTheHelperNothingPlaysAndNothingBreaks) {
    EXPECT_FALSE(MyAudioHelper::instance);
    EXPECT_EQ(MusicBgManager::Find(world), nullptr);
    Start();
    world.Destroy(world.Find("Helper"));
    // The frame lets the destruction take effect, after which the static instance must test as
    // false again.
    Frames(1);
    EXPECT_FALSE(MyAudioHelper::instance);
}

}  // namespace
