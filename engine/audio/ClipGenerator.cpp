/*
 * Computes mono sample buffers and hands each one to AudioClip::Create. Tone, Chirp and NoiseBurst
 * soften their ends with FadeEdges, whereas the two loops are cut to a length set by the tempo and
 * place each hit or note from its index, so rounding errors do not add up along the loop. Noise is
 * drawn from one seeded generator in a fixed order, so adding or moving a draw changes all the
 * noise after it.
 */
#include "engine/audio/ClipGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Rounds instead of truncating because a float such as 0.005f lies just below its decimal value:
// at 48000 Hz it gives 239.99999, which must become 240 frames, not 239. Negative lengths give 0.
size_t FramesFor(float seconds, int rate) { return size_t(std::max(0.0, std::round(double(seconds) * rate))); }

float Wave(Waveform w, double phase) {  // phase in cycles
    // Keeps the fraction of the cycle, always in [0, 1) through floor, so a phase of -0.25 becomes
    // 0.75.
    double f = phase - std::floor(phase);
    switch (w) {
        case Waveform::Sine: return float(std::sin(kTwoPi * f));
        case Waveform::Square: return f < 0.5 ? 1.0f : -1.0f;
        // Rises from -1 at f = 0 to 1 at f = 0.5 and falls back, crossing 0 at 0.25 and 0.75.
        case Waveform::Triangle: return float(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
        case Waveform::Saw: return float(2 * f - 1);
    }
    return 0;
}

// Short linear fades at both ends so a clip never starts or stops on a step.
void FadeEdges(std::vector<float>& s, int rate, float seconds = 0.005f) {
    // Half the length is the limit, so the two fades cannot overlap in a very short clip. An empty
    // buffer gives n = 0, and the loop with its division is skipped.
    size_t n = std::min(s.size() / 2, FramesFor(seconds, rate));
    for (size_t i = 0; i < n; ++i) {
        float g = float(i) / float(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// Adds a decaying sine (pitch falling from f0 to f1) at `at`: the kick drum.
void AddKick(std::vector<float>& s, size_t at, int rate, float amp) {
    // `at` must not exceed s.size(), since the unsigned subtraction would wrap; DrumLoop checks
    // this. A hit near the end is cut off there, not carried round to the loop's start.
    size_t n = std::min(s.size() - at, FramesFor(0.25f, rate));
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        // Starts at 150 Hz and sinks towards 50 Hz: after 0.1 s it is about 55 Hz.
        double f = 50 + 100 * std::exp(-t * 30);
        // The phase is summed sample by sample because f changes; sin(kTwoPi * f * t) with a
        // moving f would sound at a different pitch.
        phase += f / rate;
        s[at + i] += amp * float(std::sin(kTwoPi * phase) * std::exp(-t * 12));
    }
}

// Adds decaying noise (optionally with a tone body) at `at`: snare and hat.
void AddNoiseHit(std::vector<float>& s, size_t at, int rate, float amp, float seconds, double decay, std::mt19937_64& rng,
                 double toneHz) {
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    size_t n = std::min(s.size() - at, FramesFor(seconds, rate));
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double body = toneHz > 0 ? 0.5 * std::sin(kTwoPi * toneHz * t) : 0.0;
        // With a tone body the sum can reach 1.5 * amp, which is one reason DrumLoop clamps its
        // result.
        s[at + i] += amp * float((noise(rng) + body) * std::exp(-t * decay));
    }
}

}  // namespace

// Twelve notes double the frequency: 81 gives 880 Hz and 60 about 261.6 Hz.
float ClipGenerator::NoteFrequency(int midiNote) { return float(440.0 * std::pow(2.0, (midiNote - 69) / 12.0)); }

AudioClipPtr ClipGenerator::Tone(std::string name, float frequencyHz, float seconds, float amplitude, Waveform waveform,
                                 int sampleRate) {
    std::vector<float> s(FramesFor(seconds, sampleRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * Wave(waveform, double(frequencyHz) * double(i) / sampleRate);
    FadeEdges(s, sampleRate);
    return AudioClip::Create(std::move(name), 1, sampleRate, std::move(s));
}

AudioClipPtr ClipGenerator::Chirp(std::string name, float startHz, float endHz, float seconds, float amplitude,
                                  int sampleRate) {
    std::vector<float> s(FramesFor(seconds, sampleRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Runs from 0 on the first sample to 1 on the last; a clip of a single sample would
        // otherwise divide by zero.
        double u = s.size() > 1 ? double(i) / double(s.size() - 1) : 0.0;
        s[i] = amplitude * float(std::sin(kTwoPi * phase));
        phase += (startHz + (endHz - startHz) * u) / sampleRate;
    }
    FadeEdges(s, sampleRate);
    return AudioClip::Create(std::move(name), 1, sampleRate, std::move(s));
}

AudioClipPtr ClipGenerator::NoiseBurst(std::string name, float seconds, uint64_t seed, float amplitude, int sampleRate) {
    std::vector<float> s(FramesFor(seconds, sampleRate));
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    // Falls to about -60 dB at the end.
    double decay = seconds > 0 ? 6.9 / seconds : 0.0;
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * noise(rng) * float(std::exp(-decay * double(i) / sampleRate));
    // A 1 ms fade in place of the default 5 ms keeps the burst's sharp onset.
    FadeEdges(s, sampleRate, 0.001f);
    return AudioClip::Create(std::move(name), 1, sampleRate, std::move(s));
}

AudioClipPtr ClipGenerator::DrumLoop(std::string name, float bpm, int beats, uint64_t seed, float amplitude,
                                     int sampleRate) {
    // These lower bounds keep the division below finite and the loop at least one beat long.
    bpm = std::max(1.0f, bpm);
    beats = std::max(1, beats);
    const double secondsPerBeat = 60.0 / bpm;
    // At 120 bpm, 8 beats of 0.5 s at 48000 Hz make 192000 frames.
    std::vector<float> s(size_t(std::llround(beats * secondsPerBeat * sampleRate)));
    std::mt19937_64 rng(seed);
    for (int half = 0; half < beats * 2; ++half) {
        size_t at = size_t(std::llround(half * 0.5 * secondsPerBeat * sampleRate));
        // Rounding could place a hit at the very end; stopping here keeps `s.size() - at` valid in
        // the helpers.
        if (at >= s.size()) break;
        // Even half beats fall on a beat and get a drum; odd ones get the hat alone.
        if (half % 2 == 0) {
            int beat = half / 2;
            if (beat % 2 == 0)
                AddKick(s, at, sampleRate, amplitude);
            else
                AddNoiseHit(s, at, sampleRate, amplitude * 0.6f, 0.2f, 25, rng, 190);
        }
        AddNoiseHit(s, at, sampleRate, amplitude * 0.2f, 0.05f, 90, rng, 0);
    }
    // Overlapping hits add up: at amplitude 1 a kick near 1 plus a hat of up to 0.2 would exceed
    // full scale.
    for (float& x : s) x = math::Clamp(x, -1.0f, 1.0f);
    return AudioClip::Create(std::move(name), 1, sampleRate, std::move(s));
}

AudioClipPtr ClipGenerator::MelodyLoop(std::string name, float bpm, const std::vector<int>& notes, float beatsPerNote,
                                       float amplitude, int sampleRate) {
    bpm = std::max(1.0f, bpm);
    const double stepSeconds = std::max(0.01, double(beatsPerNote) * 60.0 / bpm);
    // With no notes the clip is one silent step, not an empty buffer.
    const size_t count = std::max<size_t>(1, notes.size());
    std::vector<float> s(size_t(std::llround(double(count) * stepSeconds * sampleRate)));
    for (size_t n = 0; n < notes.size(); ++n) {
        if (notes[n] < 0) continue;
        size_t at = size_t(std::llround(double(n) * stepSeconds * sampleRate));
        // Each note stays within its own step and the buffer. At 120 bpm and half a beat per note,
        // a step is 0.25 s or 12000 frames at 48000 Hz.
        size_t len = std::min(s.size() - at, size_t(stepSeconds * sampleRate));
        double f = NoteFrequency(notes[n]);
        size_t attack = std::min(len, FramesFor(0.005f, sampleRate));
        for (size_t i = 0; i < len; ++i) {
            double t = double(i) / sampleRate;
            // The pluck decays to e^-4, about 2 % of its peak, by the end of the step whatever the
            // tempo, after a linear attack of up to 5 ms.
            double env = std::exp(-t * 4.0 / stepSeconds) * (i < attack ? double(i) / double(attack) : 1.0);
            // The last 5 ms of a step fade out so the next note (or the loop's start) meets silence.
            size_t left = len - i;
            if (left < attack) env *= double(left) / double(attack);
            double x = std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2 * f * t);
            // Dividing by 1.3, the sum of the two partials' weights, keeps the peak within the
            // amplitude.
            s[at + i] += amplitude * float(x / 1.3 * env);
        }
    }
    return AudioClip::Create(std::move(name), 1, sampleRate, std::move(s));
}

}  // namespace engine
