// ClipGenerator: sounds made by code, for interface blips, placeholder effects and the music loops
// of scenes that have no recorded audio. All clips are mono at 48 kHz unless a rate is given;
// amplitudes are peak values in [0, 1].
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

class ClipGenerator {
public:
    // A steady tone of `frequencyHz` for `seconds`, with 5 ms fades at both ends (no clicks).
    static AudioClipPtr Tone(std::string name, float frequencyHz, float seconds, float amplitude = 0.5f,
                             Waveform waveform = Waveform::Sine, int sampleRate = 48000);
    // A sine sweeping linearly from `startHz` to `endHz` over `seconds` (rising whoosh, falling blip).
    static AudioClipPtr Chirp(std::string name, float startHz, float endHz, float seconds, float amplitude = 0.5f,
                              int sampleRate = 48000);
    // White noise that decays exponentially to silence over `seconds` (hits, puffs). Seeded, so
    // the same seed gives the same clip.
    static AudioClipPtr NoiseBurst(std::string name, float seconds, uint64_t seed = 1, float amplitude = 0.5f,
                                   int sampleRate = 48000);
    // A seamless drum loop of `beats` beats at `bpm`: kick on even beats, snare on odd beats,
    // closed hat on every half beat. Its length is exactly beats * 60 / bpm seconds.
    static AudioClipPtr DrumLoop(std::string name, float bpm, int beats = 8, uint64_t seed = 1, float amplitude = 0.5f,
                                 int sampleRate = 48000);
    // A seamless melody loop: one plucked note per step of `beatsPerNote` beats at `bpm`. Notes
    // are MIDI note numbers (60 = middle C); a negative number is a rest.
    static AudioClipPtr MelodyLoop(std::string name, float bpm, const std::vector<int>& notes, float beatsPerNote = 0.5f,
                                   float amplitude = 0.4f, int sampleRate = 48000);

    // Frequency of a MIDI note number in Hz (69 = 440 Hz).
    static float NoteFrequency(int midiNote);
};

}  // namespace engine
