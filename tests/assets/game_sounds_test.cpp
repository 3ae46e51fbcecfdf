/*
 * Checks the generated sounds by their samples, without playing them. Most tests walk the list of
 * names, so a newly listed clip is covered at once by the limits on length, loudness and
 * repeatability. Effects must begin and end near silence, while the music is exempt because it
 * loops and is tested at its seam instead. The last test reaches the clips through the resource
 * registry, where an unknown name must give null.
 */
#include "assets/game_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// An empty clip has peak 0 and so fails the audibility check. A NaN sample never wins the
// comparison and goes unnoticed here, which is why the caller tests for finite values separately.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(GameSoundsTest, EveryClipIsAudibleInRangeAndTheSameEachTime) {
    for (const std::string_view name : assets::GameSoundNames()) {
        const auto clip = assets::MakeGameSound(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 20.0f) << name;
        EXPECT_GT(Peak(clip->samples), 0.3f) << name;
        EXPECT_LE(Peak(clip->samples), 1.0f) << name;
        EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](float s) { return std::isfinite(s); })) << name;
        EXPECT_EQ(assets::MakeGameSound(name)->samples, clip->samples) << name;
    }
}

TEST(GameSoundsTest, EffectsStartAndEndWithoutAClick) {
    for (const std::string_view name : assets::GameSoundNames()) {
        if (name == "Music") continue;
        const auto clip = assets::MakeGameSound(name);
        EXPECT_LT(std::abs(clip->samples.front()), 0.01f) << name;
        EXPECT_LT(std::abs(clip->samples.back()), 0.01f) << name;
    }
}

TEST(GameSoundsTest, TheMusicIsStereoAndLoopsWithoutASeam) {
    const auto music = assets::MakeGameSound("Music");
    ASSERT_EQ(music->channels, 2);
    const std::vector<float>& s = music->samples;
    // The step from the last frame back to the first is no bigger than the steps inside.
    float largest = 0.0f;
    // Samples alternate left and right, so a step within one channel spans two entries; comparing
    // neighbours would measure the difference between the sides.
    for (size_t i = 2; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 2]));
    for (size_t channel = 0; channel < 2; ++channel) {
        // For channel 0 this compares s[0] with s[size - 2], the left samples of the first and
        // last frames.
        EXPECT_LE(std::abs(s[channel] - s[s.size() - 2 + channel]), largest) << channel;
    }
    // Both sides sound, and they are not the same.
    EXPECT_NE(s[1000], s[1001]);
}

TEST(GameSoundsTest, TheSoundFolderServesClipsByNameAndNothingElse) {
    engine::Resources resources;
    assets::RegisterGameSounds(resources);
    const auto tap = resources.Load<engine::AudioClip>("Audio/click_point");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->name, "click_point");
    EXPECT_EQ(assets::MakeGameSound("no_such_sound"), nullptr);
    EXPECT_EQ(resources.Load<engine::AudioClip>("Audio/no_such_sound"), nullptr);
}

}  // namespace
