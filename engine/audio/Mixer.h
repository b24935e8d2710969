// Mixer: the game's own software mixer. It plays clips on a fixed set of voices, resamples them for
// pitch (linear interpolation), places spatial voices around the listener, and writes float stereo
// at 48 kHz. Its frame counter is the audio clock (dspTime) on which sounds are booked to the
// sample, so music parts booked ahead stay on one grid whatever the frame rate.
//
// Threads: every public method takes the mixer's lock, so the output device may call Render from
// its own thread while the main thread starts, changes and stops voices. Render allocates and
// frees nothing; clips of finished voices are released on the next main-thread call.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

// Output sample rate of the mixer, in Hz.
inline constexpr int kMixerSampleRate = 48000;

// Handle of one voice; it reads as dead once the voice has finished or was stopped.
struct VoiceId {
    uint32_t index = 0;  // slot + 1; 0 is the null id
    uint32_t generation = 0;
    constexpr bool IsNull() const noexcept { return index == 0; }
    constexpr bool operator==(const VoiceId&) const = default;
};

// How a voice starts. Times are frames of the mixer's output (48 kHz) on the audio clock.
struct VoiceStart {
    AudioClipPtr clip;
    float volume = 1;               // linear gain, 0 or more
    float pitch = 1;                // playback speed, clamped to [0, 3]
    bool loop = false;
    bool mute = false;              // plays on in silence
    bool ignoreListenerPause = false;
    float spatialBlend = 0;         // 0: plain stereo; 1: fully placed at `position`
    Vector3 position{0, 0, 0};      // world position, for spatial voices
    float minDistance = 1;          // metres: full volume up to here
    float maxDistance = 500;        // metres: attenuation stops falling here
    int64_t startFrame = -1;        // first output frame; -1 (or a frame already mixed): the next one
    int64_t endFrame = -1;          // output frame at which it stops (exclusive); -1: none
    double clipFrame = 0;           // where in the clip to begin, in clip frames
};

// What the main thread can read back about a voice.
struct VoiceState {
    bool alive = false;    // waiting for its start, playing or paused
    bool started = false;  // its first frame has been mixed
    bool paused = false;
    double clipFrame = 0;  // play position in clip frames
};

class Mixer {
public:
    // `voiceCount` voices play at once (at least 64).
    explicit Mixer(int voiceCount = 128);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // ---- voices (main thread) ------------------------------------------------------------------
    // Starts a voice; a null id when the clip is missing or every voice is busy.
    VoiceId Play(const VoiceStart& start);
    void Stop(VoiceId id);
    bool IsAlive(VoiceId id) const;
    VoiceState GetState(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    void SetMute(VoiceId id, bool mute);
    void SetPaused(VoiceId id, bool paused);
    void SetSpatialBlend(VoiceId id, float blend);
    void SetPosition(VoiceId id, const Vector3& position);
    void SetDistances(VoiceId id, float minDistance, float maxDistance);
    // Output frame at which the voice stops; -1 clears it.
    void SetEndFrame(VoiceId id, int64_t frame);
    // Output frame of the first sample of a voice that has not started yet (-1: the next one).
    void SetStartFrame(VoiceId id, int64_t frame);
    // Moves the play position (clip frames), wrapped into the clip.
    void SetClipFrame(VoiceId id, double clipFrame);
    int voiceCount() const noexcept { return int(voices_.size()); }
    int ActiveVoiceCount() const;
    // Drops the clips of voices that finished since the last call (Play does it too).
    void CollectFinished();

    // ---- listener ------------------------------------------------------------------------------
    void SetListener(const Vector3& position, const Quaternion& rotation);
    // Gain of the whole output, clamped to [0, 1].
    void SetMasterVolume(float volume);
    float masterVolume() const;
    // While paused, voices hold their place and the output is silent (except voices that ignore
    // the listener's pause); the audio clock runs on.
    void SetListenerPaused(bool paused);
    bool listenerPaused() const;

    // ---- clock ---------------------------------------------------------------------------------
    // Frames mixed so far; the next Render starts at this frame.
    uint64_t mixedFrames() const noexcept { return mixedFrames_.load(std::memory_order_acquire); }
    // The audio clock in seconds: mixedFrames() / 48000.
    double dspTime() const noexcept { return double(mixedFrames()) / kMixerSampleRate; }
    // The output frame a clock time falls on: round(seconds * 48000).
    static int64_t FrameAt(double dspSeconds);

    // ---- output (any thread) -------------------------------------------------------------------
    // Writes `frames` stereo frames (left, right interleaved, in [-1, 1]) to `out`.
    void Render(float* out, size_t frames);

private:
    enum class SlotState : uint8_t { Free, Active, Finished };
    struct Voice {
        AudioClipPtr clip;
        SlotState state = SlotState::Free;
        uint32_t generation = 1;
        bool loop = false, mute = false, paused = false, started = false, ignoreListenerPause = false;
        float volume = 1, spatialBlend = 0, minDistance = 1, maxDistance = 500;
        Vector3 position{0, 0, 0};
        int64_t startFrame = -1, endFrame = -1;
        uint64_t pos = 0;   // play position, clip frames in 32.32 fixed point
        uint64_t step = 0;  // advance per output frame, same format
        float gains[4] = {0, 0, 0, 0};  // mono: L, R; stereo: L<-l, L<-r, R<-l, R<-r
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void CollectFinishedLocked();
    static uint64_t StepFor(const AudioClip& clip, float pitch);
    void ComputeGains(const Voice& v, float out[4]) const;
    void MixVoice(Voice& v, float* dst, int64_t chunkStart, size_t frames);
    template <int Channels>
    bool MixRun(Voice& v, float* dst, size_t i, size_t end, const float delta[4]);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::atomic<uint64_t> mixedFrames_{0};
    Vector3 listenerPosition_{0, 0, 0};
    Quaternion listenerInverseRotation_{1, 0, 0, 0};
    float masterVolume_ = 1;
    float appliedMasterVolume_ = 1;
    bool listenerPaused_ = false;
    bool anyFinished_ = false;
};

}  // namespace engine
