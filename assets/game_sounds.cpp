/*
 * Holds a table that pairs each clip name with a channel count and a function that synthesises its
 * samples. Loading a path strips the folder, finds the name in the table and runs only that
 * recipe, so listing the names costs no synthesis. Nothing is cached here: each MakeGameSound call
 * makes its samples afresh.
 */
#include "assets/game_sounds.h"

#include <array>
#include <functional>
#include <string>

#include "assets/seeded_random.h"
#include "assets/sound_synth.h"

namespace assets {
namespace {

// Notes of the pad and the chimes (Hz): the music sits in D major, the chimes above it.
constexpr float kD3 = 146.83f, kFs3 = 185.00f, kA3 = 220.00f, kB3 = 246.94f, kD4 = 293.66f, kE4 = 329.63f,
                kFs4 = 369.99f, kA4 = 440.00f, kD5 = 587.33f, kFs5 = 739.99f, kA5 = 880.00f, kD6 = 1174.66f,
                kB2 = 123.47f, kG2 = 98.00f, kA2 = 110.00f, kE3 = 164.81f;

std::vector<float> Music() {
    static constexpr std::array<float, 4> kTonic{kD3, kA3, kE4, kFs4};
    static constexpr std::array<float, 4> kRelative{kB2, kFs3, kA3, kD4};
    static constexpr std::array<float, 4> kSubdominant{kG2, kD3, kB3, kFs4};
    static constexpr std::array<float, 4> kSuspended{kA2, kE3, kB3, kD4};
    // The spans only view the note arrays, which are static and so outlive them.
    const std::array<std::span<const float>, 4> chords{kTonic, kRelative, kSubdominant, kSuspended};
    return SynthPad(chords, 4.0f);
}

std::vector<float> LayerChime() {
    static constexpr std::array<float, 3> kNotes{kD5, kFs5, kA5};
    return SynthChime(kNotes, 0.09f, 1.1f, 0.2f);
}

std::vector<float> BodyChime() {
    static constexpr std::array<float, 5> kNotes{kA4, kD5, kFs5, kA5, kD6};
    return SynthChime(kNotes, 0.11f, 2.2f, 1.0f);
}

// channels must agree with the sample layout that make returns, since the clip is created from
// both.
struct Recipe {
    std::string_view name;
    int channels;
    std::function<std::vector<float>()> make;
};

const std::array<Recipe, 11>& Recipes() {
    // Built on first use, once, even if several threads ask together. The noise-based sounds take
    // their seeds from their names, so renaming one alters its sound.
    static const std::array<Recipe, 11> kRecipes{{
        {"Music", 2, Music},
        {"click_point", 1, [] { return SynthPluck(kA5, 0.22f, 0.5f, PathSeed("click_point")); }},
        {"bubble_audio", 1, [] { return SynthGlide(320.0f, 900.0f, 0.12f, 0.0f); }},
        {"win_audio", 1, LayerChime},
        {"achievePlanet", 1, BodyChime},
        {"whoosh", 1, [] { return SynthWhoosh({0.9f, 250.0f, 2400.0f, 0.45f, 0.45f}, PathSeed("whoosh")); }},
        {"cut_hand", 1, [] { return SynthWhoosh({0.09f, 5000.0f, 2500.0f, 0.2f, 0.2f}, PathSeed("cut_hand")); }},
        {"ouch_voice", 1, [] { return SynthGlide(520.0f, 260.0f, 0.28f, 0.03f); }},
        {"WarpDriveStart", 1, [] { return SynthWhoosh({3.0f, 120.0f, 3200.0f, 0.6f, 0.8f}, PathSeed("WarpDriveStart")); }},
        {"WarpDriveMiddle", 1, [] { return SynthWhoosh({2.0f, 900.0f, 1100.0f, 0.5f, 0.5f}, PathSeed("WarpDriveMiddle")); }},
        {"WarpDriveEnd", 1, [] { return SynthWhoosh({1.5f, 2800.0f, 150.0f, 0.6f, 0.15f}, PathSeed("WarpDriveEnd")); }},
    }};
    return kRecipes;
}

// Copies the names out of the table so the two lists cannot drift apart. The size 11 is repeated
// in each array type; raising it without adding a recipe would leave a blank name with an empty
// function.
std::array<std::string_view, 11> Names() {
    std::array<std::string_view, 11> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = Recipes()[i].name;
    return names;
}

}  // namespace

std::span<const std::string_view> GameSoundNames() {
    // Kept static because the returned span points into it after the call ends.
    static const std::array<std::string_view, 11> kNames = Names();
    return kNames;
}

std::shared_ptr<engine::AudioClip> MakeGameSound(std::string_view name) {
    for (const Recipe& recipe : Recipes()) {
        if (recipe.name == name) return engine::AudioClip::Create(std::string(name), recipe.make(), recipe.channels, kSoundRate);
    }
    return nullptr;
}

void RegisterGameSounds(engine::Resources& resources) {
    resources.RegisterFactory(std::string(kSoundFolder), [](std::string_view path) -> std::shared_ptr<engine::Asset> {
        // substr drops the folder, so the path must begin with it. An unknown name passes through
        // as null.
        return MakeGameSound(path.substr(kSoundFolder.size()));
    });
}

}  // namespace assets
