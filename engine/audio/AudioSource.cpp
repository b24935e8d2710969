/*
 * Turns calls on a source into voices of the world's mixer and keeps only their ids: one for the
 * main sound and a list for one-shots. Setters store the value first and then pass it to the
 * voices already started, so the stored settings also shape the next sound through MakeStart. An
 * id can outlast its voice, since the mixer ends voices by itself; such an id is ignored there
 * because its generation no longer matches.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Looks the system up on first use and caches it, so a null system_ means nothing has needed the
// mixer yet; Stop and PushPosition test for that.
AudioSystem& AudioSource::System() {
    if (!system_) system_ = &world().GetSystem<AudioSystem>();
    return *system_;
}

// The const_cast lets const queries such as timeSamples fill the cached system pointer.
Mixer& AudioSource::GetMixer() const { return const_cast<AudioSource*>(this)->System().mixer(); }

void AudioSource::OnEnable() {
    System().Register(this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    System().Unregister(this);
}

// ---- settings ----------------------------------------------------------------------------------

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves a running sound and a pending start position alone.
    if (clip == clip_) return;
    if (!main_.IsNull()) GetMixer().Stop(main_);
    main_ = {};
    // A position chosen for the old clip has no meaning in the new one, so the next Play begins at
    // frame 0.
    pendingClipFrame_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (!main_.IsNull()) GetMixer().SetLoop(main_, loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = math::Clamp01(volume);
    if (!main_.IsNull()) GetMixer().SetVolume(main_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    if (!main_.IsNull()) GetMixer().SetPitch(main_, pitch_);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = math::Clamp01(blend);
    Mixer& m = GetMixer();
    if (!main_.IsNull()) m.SetSpatialBlend(main_, spatialBlend_);
    for (VoiceId id : oneShots_) m.SetSpatialBlend(id, spatialBlend_);
    // While the blend is 0, PushPosition notes the transform's version without sending anything,
    // so the late update alone could take an outdated voice position for current. Pushing here
    // brings the voices up to date when the blend rises above 0.
    PushPosition();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ForEachVoice(&Mixer::SetMute, mute);
}

void AudioSource::ForEachVoice(void (Mixer::*fn)(VoiceId, bool), bool value) {
    Mixer& m = GetMixer();
    if (!main_.IsNull()) (m.*fn)(main_, value);
    for (VoiceId id : oneShots_) (m.*fn)(id, value);
}

// ---- playing -----------------------------------------------------------------------------------

VoiceStart AudioSource::MakeStart(const AudioClipPtr& clip, float volume) const {
    // Covers what main sounds and one-shots share. Loop, start frame and clip position keep their
    // defaults for one-shots, and StartMain fills them in for the main sound.
    VoiceStart s;
    s.clip = clip;
    s.volume = volume;
    s.pitch = pitch_;
    s.mute = mute_;
    s.ignoreListenerPause = ignoreListenerPause;
    s.spatialBlend = spatialBlend_;
    s.position = transform()->GetPosition();
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    return s;
}

bool AudioSource::CanPlay(const AudioClipPtr& clip, const char* noClipMessage) const {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", this);
        return false;
    }
    if (!clip) {
        Log::Warning(noClipMessage, this);
        return false;
    }
    return true;
}

// Shared path of Play, PlayDelayed and PlayScheduled. startFrame is an absolute frame of the
// mixer's clock; Play passes -1, which lies before every chunk and so starts the voice in the next
// one mixed.
void AudioSource::StartMain(int64_t startFrame) {
    if (!CanPlay(clip_, "Audio source has no clip to play")) return;
    Mixer& m = GetMixer();
    // Stopping comes before starting because Mixer::Play first collects finished slots: a source
    // can restart its sound even when all the other voices are taken.
    if (!main_.IsNull()) m.Stop(main_);
    VoiceStart s = MakeStart(clip_, volume_);
    s.loop = loop_;
    s.startFrame = startFrame;
    s.clipFrame = pendingClipFrame_;
    // The pending position serves one start only; a later Play begins at frame 0 unless a new
    // position is set.
    pendingClipFrame_ = 0;
    main_ = m.Play(s);
    if (main_.IsNull()) Log::Warning("All audio voices are busy; the sound was dropped", this);
    pushedVersion_ = transform()->worldVersion();
}

void AudioSource::Play() { StartMain(-1); }

void AudioSource::PlayDelayed(float delaySeconds) {
    // At clock time 2.0 a delay of 0.5 gives 2.5 s, which is frame 120000 at 48 kHz. A negative
    // delay counts as 0.
    StartMain(Mixer::FrameAt(GetMixer().dspTime() + std::max(0.0f, delaySeconds)));
}

void AudioSource::PlayScheduled(double dspTime) { StartMain(Mixer::FrameAt(dspTime)); }

void AudioSource::SetScheduledStartTime(double dspTime) {
    if (!main_.IsNull()) GetMixer().SetStartFrame(main_, Mixer::FrameAt(dspTime));
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    if (!main_.IsNull()) GetMixer().SetEndFrame(main_, Mixer::FrameAt(dspTime));
}

void AudioSource::Stop() {
    if (!system_) return;  // never played
    Mixer& m = GetMixer();
    if (!main_.IsNull()) m.Stop(main_);
    for (VoiceId id : oneShots_) m.Stop(id);
    main_ = {};
    oneShots_.clear();
    pendingClipFrame_ = 0;
}

void AudioSource::Pause() {
    if (!main_.IsNull()) GetMixer().SetPaused(main_, true);
}

void AudioSource::UnPause() {
    if (!main_.IsNull()) GetMixer().SetPaused(main_, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot was called with no clip")) return;
    Mixer& m = GetMixer();
    // Ids of one-shots that ended by themselves are cleared out whenever a new one is played,
    // which keeps the list from growing with every sound.
    std::erase_if(oneShots_, [&](VoiceId id) { return !m.IsAlive(id); });
    // The scale has no upper limit: volume 0.5 with scale 3 gives a gain of 1.5, and the mixer
    // limits only the final sum.
    VoiceId id = m.Play(MakeStart(clip, volume_ * std::max(0.0f, volumeScale)));
    if (id.IsNull()) {
        Log::Warning("All audio voices are busy; the sound was dropped", this);
        return;
    }
    oneShots_.push_back(id);
    pushedVersion_ = transform()->worldVersion();
}

// ---- state -------------------------------------------------------------------------------------

bool AudioSource::isPlaying() const {
    if (main_.IsNull()) return false;
    VoiceState s = GetMixer().GetState(main_);
    // Just the voice's own pause counts, so a source held by the listener's pause still reports
    // true.
    return s.alive && !s.paused;
}

float AudioSource::time() const {
    if (!clip_) return 0;
    return float(double(timeSamples()) / clip_->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    // Seconds are converted at the clip's own rate, not the mixer's: 0.5 s of a 44100 Hz clip is
    // frame 22050.
    SetTimeSamples(int(std::lround(double(std::max(0.0f, seconds)) * clip_->frequency())));
}

int AudioSource::timeSamples() const {
    if (!clip_) return 0;
    if (!main_.IsNull()) {
        VoiceState s = GetMixer().GetState(main_);
        if (s.alive) return int(s.clipFrame);
    }
    // Once the voice has ended, this is 0 unless a position was set after the last start.
    return int(pendingClipFrame_);
}

void AudioSource::SetTimeSamples(int frames) {
    if (!clip_) return;
    // Limits the position to the last frame, so 150 in a clip of 100 frames becomes 99; the mixer
    // itself would wrap it to 50. The inner max keeps the upper bound at 0 for an empty clip.
    double at = std::clamp(double(frames), 0.0, double(std::max(0, clip_->samples() - 1)));
    if (!main_.IsNull() && GetMixer().IsAlive(main_))
        GetMixer().SetClipFrame(main_, at);
    else
        pendingClipFrame_ = at;
}

void AudioSource::PushPosition() {
    pushedVersion_ = transform()->worldVersion();
    if (spatialBlend_ <= 0 || !system_) return;
    Mixer& m = GetMixer();
    Vector3 p = transform()->GetPosition();
    if (!main_.IsNull()) m.SetPosition(main_, p);
    for (VoiceId id : oneShots_) m.SetPosition(id, p);
}

}  // namespace engine
