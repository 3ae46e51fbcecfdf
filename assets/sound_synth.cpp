#include "assets/sound_synth.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "assets/seeded_random.h"

namespace assets {
namespace {

constexpr float kTwoPi = glm::two_pi<float>();

size_t Frames(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kSoundRate); }

// A sine by rotation of a unit vector; renormalised now and then so it neither grows nor fades.
class Oscillator {
public:
    // `startSeconds` sets the phase as if it had been running since 0.
    explicit Oscillator(float hz, double startSeconds = 0.0) {
        SetFrequency(hz);
        const double phase = kTwoPi * static_cast<double>(hz) * startSeconds;
        x_ = std::cos(phase);
        y_ = std::sin(phase);
    }
    void SetFrequency(float hz) {
        const double step = kTwoPi * static_cast<double>(hz) / kSoundRate;
        cos_ = std::cos(step);
        sin_ = std::sin(step);
    }
    float Next() {
        const double x = x_ * cos_ - y_ * sin_;
        y_ = x_ * sin_ + y_ * cos_;
        x_ = x;
        if (++count_ % 4096 == 0) {
            const double length = std::sqrt(x_ * x_ + y_ * y_);
            x_ /= length;
            y_ /= length;
        }
        return static_cast<float>(y_);
    }

private:
    double x_ = 1.0;
    double y_ = 0.0;
    double cos_ = 1.0;
    double sin_ = 0.0;
    unsigned count_ = 0;
};

// Scales the samples so the loudest is at `peak`.
void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    for (float& s : samples) s *= peak / loudest;
}

// A few milliseconds of fade at both ends, so no clip starts or stops with a click.
void SoftEdges(std::vector<float>& samples, size_t channels) {
    const size_t fade = std::min(samples.size() / (2 * channels), Frames(0.004f));
    for (size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        for (size_t c = 0; c < channels; ++c) {
            samples[i * channels + c] *= gain;
            samples[samples.size() - (i + 1) * channels + c] *= gain;
        }
    }
}

// Adds one bell note: inharmonic partials, the higher ones dying sooner.
void AddBell(std::vector<float>& out, size_t start, float hz, float ring, float fullness) {
    struct Partial {
        float ratio, gain, decay;
    };
    const Partial partials[] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 0.6f}, {2.76f, 0.25f * fullness, 0.4f},
                                {5.4f, 0.12f * fullness, 0.25f}, {0.5f, 0.45f * fullness, 1.2f}};
    const size_t length = std::min(Frames(ring), out.size() - std::min(out.size(), start));
    for (const Partial& partial : partials) {
        if (partial.gain <= 0.0f) continue;
        Oscillator tone(hz * partial.ratio);
        const float rate = 5.0f / (ring * partial.decay);
        for (size_t i = 0; i < length; ++i) {
            const float t = static_cast<float>(i) / kSoundRate;
            const float attack = std::min(1.0f, t / 0.004f);
            out[start + i] += tone.Next() * partial.gain * attack * std::exp(-rate * t);
        }
    }
}

// The nearest frequency with a whole number of cycles in `loopSeconds`.
float Looping(float hz, float loopSeconds) { return std::max(1.0f, std::round(hz * loopSeconds)) / loopSeconds; }

// Weight of chord `index` of `count` at loop phase `phase` (0..count): a raised cosine two
// chords wide centred on the chord's middle, wrapping, so neighbouring chords cross-fade.
float ChordWeight(float phase, int index, int count) {
    float distance = std::abs(phase - (static_cast<float>(index) + 0.5f));
    distance = std::min(distance, static_cast<float>(count) - distance);
    return distance >= 1.0f ? 0.0f : 0.5f + 0.5f * std::cos(glm::pi<float>() * distance);
}

}  // namespace

std::vector<float> SynthPluck(float frequency, float seconds, float brightness, std::uint32_t seed) {
    std::vector<float> out(Frames(seconds));
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kSoundRate / std::max(20.0f, frequency))));
    std::vector<float> line(period);
    SeededRandom random(seed);
    for (float& s : line) s = random.Range(-1.0f, 1.0f);
    // A darker attack: smooth the noise burst once per missing bit of brightness.
    for (int pass = 0; pass < static_cast<int>((1.0f - std::clamp(brightness, 0.0f, 1.0f)) * 4.0f); ++pass) {
        for (size_t i = 1; i < period; ++i) line[i] = 0.5f * (line[i] + line[i - 1]);
    }
    const float damping = 0.996f;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t at = i % period;
        const float next = line[(at + 1) % period];
        out[i] = line[at];
        line[at] = damping * 0.5f * (line[at] + next);
    }
    Normalise(out, 0.8f);
    SoftEdges(out, 1);
    return out;
}

std::vector<float> SynthChime(std::span<const float> notes, float gap, float ring, float fullness) {
    std::vector<float> out(Frames(gap * static_cast<float>(notes.size()) + ring));
    for (size_t i = 0; i < notes.size(); ++i) AddBell(out, Frames(gap * static_cast<float>(i)), notes[i], ring, fullness);
    Normalise(out, 0.8f);
    SoftEdges(out, 1);
    return out;
}

std::vector<float> SynthWhoosh(const Sweep& sweep, std::uint32_t seed) {
    std::vector<float> out(Frames(sweep.seconds));
    SeededRandom random(seed);
    // A state-variable filter; its band-pass output follows the swept centre.
    float low = 0.0f;
    float band = 0.0f;
    const float damping = 2.0f * (1.0f - 0.9f * std::clamp(sweep.resonance, 0.0f, 1.0f));
    const float peak = std::clamp(sweep.peakAt, 0.05f, 0.95f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(std::max<size_t>(1, out.size() - 1));
        const float hz = sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, t);
        const float f = 2.0f * std::sin(glm::pi<float>() * std::min(hz, 0.2f * kSoundRate) / kSoundRate);
        const float high = random.Range(-1.0f, 1.0f) - low - damping * band;
        band += f * high;
        low += f * band;
        const float swell = t < peak ? t / peak : (1.0f - t) / (1.0f - peak);
        out[i] = band * swell * swell;
    }
    Normalise(out, 0.7f);
    SoftEdges(out, 1);
    return out;
}

std::vector<float> SynthGlide(float fromHz, float toHz, float seconds, float vibrato) {
    std::vector<float> out(Frames(seconds));
    Oscillator tone(fromHz);
    Oscillator wobble(7.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(std::max<size_t>(1, out.size() - 1));
        tone.SetFrequency((fromHz + (toHz - fromHz) * t) * (1.0f + vibrato * wobble.Next()));
        const float envelope = std::min(1.0f, t * 20.0f) * (1.0f - t) * (1.0f - t);
        out[i] = tone.Next() * envelope;
    }
    Normalise(out, 0.7f);
    SoftEdges(out, 1);
    return out;
}

std::vector<float> SynthPad(std::span<const std::span<const float>> chords, float secondsPerChord) {
    const int count = static_cast<int>(chords.size());
    const float loop = secondsPerChord * static_cast<float>(count);
    const size_t frames = Frames(loop);
    std::vector<float> out(frames * 2, 0.0f);
    if (frames == 0) return out;
    // A chord sounds from half a chord before its own to half a chord after: only that window is made.
    const auto chordCount = static_cast<size_t>(count);
    const size_t window = std::min(frames, frames * 2 / chordCount);
    for (int c = 0; c < count; ++c) {
        const size_t first = (frames + frames * static_cast<size_t>(c) / chordCount - frames / (2 * chordCount)) % frames;
        std::vector<float> weights(window);
        for (size_t k = 0; k < window; ++k) {
            const size_t i = (first + k) % frames;
            weights[k] = ChordWeight(static_cast<float>(i) / static_cast<float>(frames) * static_cast<float>(count), c, count);
        }
        for (const float note : chords[static_cast<size_t>(c)]) {
            // Two voices a few cents apart, one per side, each with a quiet octave above. Whole
            // cycles per loop make a voice's phase at any frame the same as if it had run from 0.
            const double start = static_cast<double>(first) / kSoundRate;
            Oscillator voices[4] = {Oscillator(Looping(note * 0.997f, loop), start), Oscillator(Looping(note * 1.003f, loop), start),
                                    Oscillator(Looping(note * 2.0f, loop), start), Oscillator(Looping(note * 2.006f, loop), start)};
            for (size_t k = 0; k < window; ++k) {
                const size_t i = (first + k) % frames;
                const float left = voices[0].Next() + 0.18f * voices[2].Next();
                const float right = voices[1].Next() + 0.18f * voices[3].Next();
                out[2 * i] += left * weights[k];
                out[2 * i + 1] += right * weights[k];
            }
        }
    }
    Normalise(out, 0.6f);
    return out;
}

}  // namespace assets
