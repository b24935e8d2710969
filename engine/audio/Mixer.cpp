/*
 * Keeps a pool of voices and mixes the active ones into stereo chunk by chunk, advancing the audio
 * clock by the frames written. Entry points take mutex_ before touching voices or listener state,
 * so these may be changed while another thread renders; Find, ComputeGains, MixVoice and
 * CollectFinishedLocked expect it to be held. A slot goes from Free to Active in Play, to Finished
 * in Stop or when its sound ends, and back to Free when collected. An id pairs a slot with a
 * generation that is raised when the voice ends, so old ids stop matching at once.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Voices are mixed in chunks of this many frames; gains move linearly across a chunk so volume
// and placement changes do not click.
constexpr size_t kChunkFrames = 256;
constexpr double kFixedOne = 4294967296.0;  // 1.0 in 32.32 fixed point
constexpr float kFracScale = 1.0f / 4294967296.0f;
}  // namespace

// A count below 64 is raised to 64. Play returns a null id when no slot is free; it does not
// enlarge the pool.
Mixer::Mixer(int voiceCount) : voices_(size_t(std::max(64, voiceCount))) {}

int64_t Mixer::FrameAt(double dspSeconds) { return std::llround(dspSeconds * kMixerSampleRate); }

uint64_t Mixer::StepFor(const AudioClip& clip, float pitch) {
    double p = std::clamp(double(pitch), 0.0, 3.0);
    // Clip frames to advance per output frame, which also converts the sample rate: a 44100 Hz
    // clip at pitch 1 moves 0.91875 frames. As an integer it adds up without rounding, so long
    // loops do not drift.
    return uint64_t(std::llround(p * clip.frequency() / kMixerSampleRate * kFixedOne));
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    // Ids count slots from 1, which leaves 0 for the null id.
    if (id.index == 0 || id.index > voices_.size()) return nullptr;
    Voice& v = voices_[id.index - 1];
    // The generation check refuses an id whose slot now plays another sound. The pointer may be
    // used only while the lock is held.
    return v.state == SlotState::Active && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

// Rendering may run in a device's audio callback, so it only marks voices Finished. The clip is
// released here because dropping the last reference frees its samples, which does not belong in
// that callback.
void Mixer::CollectFinishedLocked() {
    if (!anyFinished_) return;
    for (Voice& v : voices_)
        if (v.state == SlotState::Finished) {
            v.clip.reset();
            v.state = SlotState::Free;
        }
    anyFinished_ = false;
}

void Mixer::CollectFinished() {
    std::lock_guard lock(mutex_);
    CollectFinishedLocked();
}

// ---- voices ------------------------------------------------------------------------------------

VoiceId Mixer::Play(const VoiceStart& start) {
    // An empty clip must not get a voice: the fmod below would yield NaN, and `frames - 1` in
    // MixRun would wrap.
    if (!start.clip || start.clip->samples() == 0) return {};
    std::lock_guard lock(mutex_);
    // Makes slots stopped a moment ago available to the search below.
    CollectFinishedLocked();
    auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.state == SlotState::Free; });
    if (it == voices_.end()) return {};
    Voice& v = *it;
    v.clip = start.clip;
    v.state = SlotState::Active;
    v.loop = start.loop;
    v.mute = start.mute;
    v.paused = false;
    // The gains are left as the slot's last voice had them; MixVoice sets them when it first mixes
    // a voice that has not started.
    v.started = false;
    v.ignoreListenerPause = start.ignoreListenerPause;
    v.volume = std::max(0.0f, start.volume);
    v.spatialBlend = math::Clamp01(start.spatialBlend);
    v.minDistance = start.minDistance;
    v.maxDistance = start.maxDistance;
    v.position = start.position;
    v.startFrame = start.startFrame;
    v.endFrame = start.endFrame;
    double frames = v.clip->samples();
    // A position beyond the end wraps: frame 150 of a 100-frame clip becomes 50.
    double at = std::fmod(std::max(0.0, start.clipFrame), frames);
    v.pos = uint64_t(at * kFixedOne);
    v.step = StepFor(*v.clip, start.pitch);
    return {uint32_t(it - voices_.begin()) + 1, v.generation};
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        // The slot is not free yet: it keeps its clip until collected, though the id is already
        // dead. The sound is cut at once, without a fade.
        v->state = SlotState::Finished;
        ++v->generation;
        anyFinished_ = true;
    }
}

bool Mixer::IsAlive(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

VoiceState Mixer::GetState(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    if (!v) return {};
    // A looping voice that stopped right at its clip's end wraps on its next frame; report it wrapped.
    double frames = v->clip->samples();
    double at = double(v->pos) / kFixedOne;
    if (v->loop && at >= frames) at = std::fmod(at, frames);
    return {true, v->started, v->paused, at};
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->volume = std::max(0.0f, volume);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->step = StepFor(*v->clip, pitch);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

void Mixer::SetMute(VoiceId id, bool mute) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->mute = mute;
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->paused = paused;
}

void Mixer::SetSpatialBlend(VoiceId id, float blend) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->spatialBlend = math::Clamp01(blend);
}

void Mixer::SetPosition(VoiceId id, const Vector3& position) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->position = position;
}

void Mixer::SetDistances(VoiceId id, float minDistance, float maxDistance) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->minDistance = minDistance;
        v->maxDistance = maxDistance;
    }
}

void Mixer::SetEndFrame(VoiceId id, int64_t frame) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->endFrame = frame;
}

void Mixer::SetStartFrame(VoiceId id, int64_t frame) {
    std::lock_guard lock(mutex_);
    // A voice already sounding ignores the new start.
    if (Voice* v = Find(id); v && !v->started) v->startFrame = frame;
}

void Mixer::SetClipFrame(VoiceId id, double clipFrame) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        double frames = v->clip->samples();
        double at = std::fmod(std::max(0.0, clipFrame), frames);
        v->pos = uint64_t(at * kFixedOne);
    }
}

int Mixer::ActiveVoiceCount() const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.state == SlotState::Active; }));
}

// ---- listener ----------------------------------------------------------------------------------

void Mixer::SetListener(const Vector3& position, const Quaternion& rotation) {
    std::lock_guard lock(mutex_);
    listenerPosition_ = position;
    // Kept inverted so that ComputeGains can turn world offsets into the listener's own axes with
    // one product per voice.
    listenerInverseRotation_ = glm::inverse(glm::normalize(rotation));
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = math::Clamp01(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void Mixer::SetListenerPaused(bool paused) {
    std::lock_guard lock(mutex_);
    listenerPaused_ = paused;
}

bool Mixer::listenerPaused() const {
    std::lock_guard lock(mutex_);
    return listenerPaused_;
}

// ---- mixing ------------------------------------------------------------------------------------

// Gains of one voice for the listener as it stands: the plain part (1 - blend) keeps the clip's
// own channels; the spatial part sums them, falls off as minDistance / distance between the two
// distances, and is balanced towards the side of the listener the voice is on.
void Mixer::ComputeGains(const Voice& v, float out[4]) const {
    float volume = v.mute ? 0.0f : v.volume;
    float blend = v.spatialBlend;
    float attenuation = 1, left = 1, right = 1;
    if (blend > 0) {
        Vector3 rel = v.position - listenerPosition_;
        float distance = glm::length(rel);
        // The small floor avoids a zero numerator and divisor when minDistance is 0, and maxD is
        // raised to at least minD because std::clamp requires ordered bounds.
        float minD = std::max(1e-3f, v.minDistance);
        float maxD = std::max(minD, v.maxDistance);
        // With distances 1 and 500, a voice 4 m away gets 0.25, and from 500 m on the gain stays
        // at 0.002.
        attenuation = minD / std::clamp(distance, minD, maxD);
        // A voice practically at the listener has no usable direction, so it stays centred.
        if (distance > 1e-4f) {
            Vector3 local = listenerInverseRotation_ * rel;
            float pan = std::clamp(local.x / distance, -1.0f, 1.0f);
            // Only the far side is lowered: a pan of 0.5 to the right gives left 0.5 and right 1.
            left = std::min(1.0f, 1.0f - pan);
            right = std::min(1.0f, 1.0f + pan);
        }
    }
    float flat = 1.0f - blend;
    float placed = blend * attenuation;
    if (v.clip->channels() == 1) {
        out[0] = volume * (flat + placed * left);
        out[1] = volume * (flat + placed * right);
        out[2] = out[3] = 0;
    } else {
        // The gains form a 2x2 matrix: out[0] and out[1] feed the left output from the clip's left
        // and right, out[2] and out[3] the right output. At blend 0 the cross terms vanish and the
        // stereo image is untouched; at blend 1 both channels enter at half weight, so their sum
        // is no louder than a mono clip.
        out[0] = volume * (flat + placed * left * 0.5f);
        out[1] = volume * placed * left * 0.5f;
        out[2] = volume * placed * right * 0.5f;
        out[3] = volume * (flat + placed * right * 0.5f);
    }
}

namespace {

// Adds one output frame interpolated `frac` of the way from clip frame `a` to clip frame `b`, with
// the gains L, R (mono) or L<-l, L<-r, R<-l, R<-r (stereo).
template <int Channels>
inline void MixFrame(const float* a, const float* b, float frac, float* o, float g0, float g1, float g2, float g3) {
    if constexpr (Channels == 1) {
        float x = a[0] + (b[0] - a[0]) * frac;
        o[0] += x * g0;
        o[1] += x * g1;
    } else {
        float l = a[0] + (b[0] - a[0]) * frac;
        float r = a[1] + (b[1] - a[1]) * frac;
        o[0] += l * g0 + r * g1;
        o[1] += l * g2 + r * g3;
    }
}

}  // namespace

// Mixes output frames [i, end) of a chunk; true when a one-off voice ran past its clip's end.
// Most frames take the inner loop, where both interpolation points lie inside the clip; the last
// frame of the clip interpolates towards frame 0 when looping and towards silence otherwise.
template <int Channels>
bool Mixer::MixRun(Voice& v, float* dst, size_t i, size_t end, const float delta[4]) {
    const float* data = v.clip->data();
    const uint64_t frames = uint64_t(v.clip->samples());
    // Position of the last frame in 32.32 fixed point; anything below it has a following frame
    // inside the clip.
    const uint64_t lastStart = (frames - 1) << 32;
    const uint64_t step = v.step;
    uint64_t pos = v.pos;
    float g0 = v.gains[0], g1 = v.gains[1], g2 = v.gains[2], g3 = v.gains[3];
    const float d0 = delta[0], d1 = delta[1], d2 = delta[2], d3 = delta[3];
    auto ramp = [&] {  // gains move linearly towards their targets through the chunk
        g0 += d0;
        g1 += d1;
        g2 += d2;
        g3 += d3;
    };
    bool ranOut = false;
    while (i < end) {
        if ((pos >> 32) >= frames) {
            if (!v.loop) {
                ranOut = true;
                break;
            }
            // Subtracting the length keeps the overshoot, fraction included, so the loop stays in
            // time. A short clip at high pitch may need several rounds: in a 2-frame clip,
            // position 4 goes to 2 and then to 0.
            pos -= frames << 32;
            continue;
        }
        if (pos < lastStart) {
            size_t run = end - i;
            // Rounds up to the number of output frames that start before lastStart: with 10 units
            // left and a step of 3, (10 + 2) / 3 = 4, at 0, 3, 6 and 9. A step of 0 (pitch 0)
            // holds the position and must not reach the division.
            if (step > 0) run = size_t(std::min<uint64_t>(run, (lastStart - pos + step - 1) / step));
            for (size_t k = 0; k < run; ++k, ++i, pos += step) {
                const float* s = data + (pos >> 32) * Channels;
                MixFrame<Channels>(s, s + Channels, float(pos & 0xffffffffu) * kFracScale, dst + 2 * i, g0, g1, g2, g3);
                ramp();
            }
            continue;
        }
        const float* next = v.loop ? data : data + frames * Channels;
        MixFrame<Channels>(data + (frames - 1) * Channels, next, float(pos & 0xffffffffu) * kFracScale, dst + 2 * i, g0, g1,
                           g2, g3);
        ramp();
        pos += step;
        ++i;
    }
    v.pos = pos;
    // Also true when the clip ended exactly with this run, so the voice finishes now and not a
    // chunk later. A looping voice may be left past its end, and wraps on its next frame.
    return ranOut || (!v.loop && (pos >> 32) >= frames);
}

void Mixer::MixVoice(Voice& v, float* dst, int64_t chunkStart, size_t frames) {
    // A held voice keeps its position but the clock runs on: a start that passes meanwhile takes
    // effect when the voice resumes, and an end that passes finishes it then without another
    // sample.
    if (v.paused || (listenerPaused_ && !v.ignoreListenerPause)) return;
    const int64_t chunkEnd = chunkStart + int64_t(frames);
    size_t begin = 0;
    if (!v.started) {
        if (v.startFrame >= chunkEnd) return;
        // Gives starts single-frame accuracy: frame 1000 in a chunk that begins at 768 leaves the
        // first 232 frames untouched.
        if (v.startFrame > chunkStart) begin = size_t(v.startFrame - chunkStart);
        v.started = true;
        ComputeGains(v, v.gains);  // a voice starts at its gains, without a ramp
    }
    size_t end = frames;
    bool endsHere = false;
    // A negative endFrame means no set end. For a chunk from 768 to 1024, an end at 900 mixes up
    // to offset 132; an end at or before the first frame to mix yields an empty range.
    if (v.endFrame >= 0 && v.endFrame <= chunkEnd) {
        int64_t e = v.endFrame - chunkStart;
        end = e > int64_t(begin) ? size_t(e) : begin;
        endsHere = true;
    }
    float target[4];
    ComputeGains(v, target);
    float delta[4] = {0, 0, 0, 0};
    if (end > begin) {
        float n = float(end - begin);
        for (int k = 0; k < 4; ++k) delta[k] = (target[k] - v.gains[k]) / n;
    }
    bool ranOut = v.clip->channels() == 1 ? MixRun<1>(v, dst, begin, end, delta) : MixRun<2>(v, dst, begin, end, delta);
    // Storing the target itself, not the ramp's sum, keeps float rounding from building up over
    // chunks.
    std::copy(target, target + 4, v.gains);
    if (ranOut || endsHere) {
        v.state = SlotState::Finished;
        ++v.generation;
        anyFinished_ = true;
    }
}

void Mixer::Render(float* out, size_t frames) {
    // Held for the whole buffer, so a setter called meanwhile waits, and its change is heard from
    // the next Render.
    std::lock_guard lock(mutex_);
    size_t done = 0;
    while (done < frames) {
        // A request of 800 frames is mixed as 256, 256, 256 and 32.
        size_t n = std::min(kChunkFrames, frames - done);
        float* dst = out + 2 * done;
        // Voices add to the buffer, so it has to start at zero; with none active the output is
        // silence.
        std::fill(dst, dst + 2 * n, 0.0f);
        int64_t chunkStart = int64_t(mixedFrames_.load(std::memory_order_relaxed));
        for (Voice& v : voices_)
            if (v.state == SlotState::Active) MixVoice(v, dst, chunkStart, n);
        // Listener volume, ramped across the chunk, then a hard limit.
        float g = appliedMasterVolume_;
        float dg = (masterVolume_ - g) / float(n);
        for (size_t i = 0; i < n; ++i, g += dg) {
            dst[2 * i] = std::clamp(dst[2 * i] * g, -1.0f, 1.0f);
            dst[2 * i + 1] = std::clamp(dst[2 * i + 1] * g, -1.0f, 1.0f);
        }
        appliedMasterVolume_ = masterVolume_;
        // The clock advances even when nothing sounds or the listener is paused, so scheduled
        // times keep their meaning. It moves after the chunk is mixed, since chunkStart must stay
        // the same for all voices.
        mixedFrames_.store(uint64_t(chunkStart) + n, std::memory_order_release);
        done += n;
    }
}

}  // namespace engine
