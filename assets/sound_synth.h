#pragma once
// The game's sound generators. No recorded audio ships with the game: every clip is made from
// these, deterministically (seeded noise, fixed recipes), as float samples in [-1, 1] at
// kSoundRate. Oscillators advance by rotation rather than calling sin per sample, which keeps
// the whole set cheap enough to make on a loader thread at start-up.
#include <cstdint>
#include <span>
#include <vector>

namespace assets {

inline constexpr int kSoundRate = 44100;

// A plucked string (Karplus-Strong): `brightness` 0..1 keeps more of the attack's overtones.
std::vector<float> SynthPluck(float frequency, float seconds, float brightness, std::uint32_t seed);

// Bell notes struck one after another, `gap` seconds apart, each ringing out over `ring`
// seconds; `fullness` 0..1 adds the lower octave and more of the bell's partials.
std::vector<float> SynthChime(std::span<const float> notes, float gap, float ring, float fullness);

// Noise through a band-pass filter that sweeps from one centre frequency to another, swelling
// in and fading out: flights, warps, snips.
struct Sweep {
    float seconds = 1.0f;
    float fromHz = 300.0f;
    float toHz = 3000.0f;
    float resonance = 0.5f;  // 0 wide .. 1 narrow
    float peakAt = 0.5f;     // where the swell is loudest, 0..1 of the length
};
std::vector<float> SynthWhoosh(const Sweep& sweep, std::uint32_t seed);

// A tone that glides from one pitch to another while it decays: bubbles and small voices.
std::vector<float> SynthGlide(float fromHz, float toHz, float seconds, float vibrato);

// The ambient pad: chords of soft detuned voices that cross-fade into each other, stereo
// (interleaved left/right), looping without a seam: every frequency is rounded to a whole
// number of cycles per loop and the fades wrap around.
std::vector<float> SynthPad(std::span<const std::span<const float>> chords, float secondsPerChord);

}  // namespace assets
