// AudioSource: plays clips from an object. One main sound (clip, loop, volume, pitch) that can be
// played at once, after a delay or at a set time of the audio clock, paused and sought, plus any
// number of one-shots, each on its own voice with the source's volume and pitch as they were when
// it started. Spatial blend places the sound at the object's position for the active listener.
// Disabling the source (or its object) stops everything it plays.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    bool playOnAwake = true;           // plays `clip` each time the source becomes enabled
    bool ignoreListenerPause = false;  // keeps sounding while the listener is paused (menus)
    float minDistance = 1;             // metres: full volume up to here (spatial sounds)
    float maxDistance = 500;           // metres: attenuation stops falling here

    const AudioClipPtr& clip() const noexcept { return clip_; }
    // A new clip stops the main sound.
    void SetClip(AudioClipPtr clip);
    bool loop() const noexcept { return loop_; }
    void SetLoop(bool loop);
    // Linear gain in [0, 1]; applies to the main sound (one-shots keep theirs).
    float volume() const noexcept { return volume_; }
    void SetVolume(float volume);
    // Playback speed in [0, 3]; applies to the main sound (one-shots keep theirs).
    float pitch() const noexcept { return pitch_; }
    void SetPitch(float pitch);
    // 0: plain stereo; 1: placed at the object. Applies to every sound of the source.
    float spatialBlend() const noexcept { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    // Muted sounds play on in silence. Applies to every sound of the source.
    bool mute() const noexcept { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from the start (or from a position set while stopped), replacing the main
    // sound. Logs a warning and does nothing while the source is disabled.
    void Play();
    // Plays the clip `delaySeconds` from now on the audio clock.
    void PlayDelayed(float delaySeconds);
    // Plays the clip starting exactly at `dspTime` (seconds of the audio clock; a time already
    // gone starts at once).
    void PlayScheduled(double dspTime);
    // Moves the start of a scheduled sound that has not begun.
    void SetScheduledStartTime(double dspTime);
    // Stops the main sound exactly at `dspTime` of the audio clock.
    void SetScheduledEndTime(double dspTime);
    // Stops the main sound and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once on a voice of its own at volume() * volumeScale and pitch().
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    // True while the main sound is booked or sounding and not paused.
    bool isPlaying() const;
    // Play position of the main sound in seconds of the clip; set while stopped, it is where the
    // next Play starts.
    float time() const;
    void SetTime(float seconds);
    // The same in frames of the clip.
    int timeSamples() const;
    void SetTimeSamples(int frames);

    // Engine internals: the system pushes positions of spatial sources after they move.
    void PushPosition();
    uint64_t pushedVersion() const noexcept { return pushedVersion_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem& System();
    Mixer& GetMixer() const;
    VoiceStart MakeStart(const AudioClipPtr& clip, float volume) const;
    void StartMain(int64_t startFrame);
    // True when the source may play `clip` now; else logs why not.
    bool CanPlay(const AudioClipPtr& clip, const char* noClipMessage) const;
    void ForEachVoice(void (Mixer::*fn)(VoiceId, bool), bool value);

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    bool mute_ = false;
    VoiceId main_;
    std::vector<VoiceId> oneShots_;
    double pendingClipFrame_ = 0;  // start position for the next Play
    uint64_t pushedVersion_ = 0;   // transform version last sent to the mixer
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
