/*
 * Books sounds ahead of time on the audio clock, in beats counted from _sessionStartDsp. Entering
 * a zone starts a session if none runs and gives its emitters plans that hold their next due
 * beats; Update then books what falls due up to a moving horizon and advances the plans. Loops
 * play on the single shared loopSource, with _loopOwnerZone naming the zone they belong to. _plans
 * and planOrder_ change together, and ExitZone clears a zone's share of all this state.
 */
#include "singing_mode/music/SoundManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "singing_mode/music/SoundContainer.h"
#include "singing_mode/music/SoundEmitter.h"

namespace singing {
namespace {

constexpr double kMinCycle = 0.001;
constexpr double kDefaultCycle = 16;
constexpr double kDuplicateGap = 1e-6;
constexpr double kMinInterval = 1e-9;

uint64_t KeyOf(const engine::Object* o) { return o ? o->GetObjectId().Packed() : 0; }
const char* Bool(bool b) { return b ? "True" : "False"; }
std::string NameOf(const SoundContainer* zone) { return zone ? zone->gameObject()->name : std::string(); }
std::string ClipName(const SoundEmitter& e) { return e.clip ? e.clip->name() : std::string(); }

}  // namespace

// ---- plans ------------------------------------------------------------------------------------

SoundManager::EmitterPlan SoundManager::EmitterPlan::Build(const SoundEmitter& e, double currentBeat, double cycleLen) {
    EmitterPlan plan;
    // A cycle near zero would break the division below and keep Update's loop from moving past its
    // horizon, so 16 beats stand in.
    if (cycleLen <= kMinCycle) cycleLen = kDefaultCycle;
    plan.cycleLen = cycleLen;
    if (!e.oneShotBeats.empty()) {
        std::vector<double> sorted;
        for (double b : e.oneShotBeats)
            if (b >= 0) sorted.push_back(b);
        std::sort(sorted.begin(), sorted.end());
        // Beats closer than a millionth to their predecessor are dropped: 4, 4, 8 becomes 4, 8.
        for (size_t i = 0; i < sorted.size(); ++i)
            if (i == 0 || sorted[i] - sorted[i - 1] > kDuplicateGap) plan.stepBeats.push_back(sorted[i]);
        for (double s : plan.stepBeats) {
            // Finds the first repeat not before currentBeat: step 4 in a cycle of 16 at beat 21
            // gives k = 2 and is due at 36. The floor of 0 keeps a step from coming before its own
            // first beat, so step 20 at beat 1 stays at 20 instead of falling back to 4.
            double k = std::max(0.0, std::ceil((currentBeat - s) / cycleLen));
            double due = s + k * cycleLen;
            // Rounding in the division can leave the result just short of the current beat.
            if (due < currentBeat) due += cycleLen;
            plan.nextStepDue.push_back(due);
        }
    }
    if (e.useIntervals && !e.intervals.empty()) {
        plan.intervals = e.intervals;
        for (double v : plan.intervals) {
            double iv = std::max(kMinInterval, v);
            // The offset is a phase, not a starting point, so k may be negative here. Offset 1 and
            // interval 4 at beat 6 give 9; offset 8 and interval 4 at beat 1 give 4.
            plan.nextDue.push_back(e.intervalOffsetBeats + iv * std::ceil((currentBeat - e.intervalOffsetBeats) / iv));
        }
    }
    return plan;
}

// ---- set-up and queries -------------------------------------------------------------------------

void SoundManager::Awake() {
    // The first manager stays; a later one destroys its own object and must return before it takes
    // over instance_.
    if (SoundManager* other = instance_.Get(); other && other != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
    // The zone that taking an emitter out of, before any zone was entered, does nothing to.
    engine::GameObject* empty = world().CreateGameObject("No Zone", transform());
    empty->SetActive(false);
    placeholder_ = empty->AddComponent<SoundContainer>();
    lastActiveZone_ = placeholder_;
}

void SoundManager::OnDestroy() {
    // A surplus manager being destroyed must not clear the reference to the one in use.
    if (instance_.Get() == this) instance_.Reset();
}

double SoundManager::DspNow() const {
    auto* audio = world().FindSystem<engine::AudioSystem>();
    return audio ? audio->dspTime() : 0;
}

double SoundManager::CurrentBeat() const { return CurrentBeat(DspNow()); }

SoundContainer* SoundManager::LastActiveZone() const { return lastActiveZone_.Get(); }
SoundContainer* SoundManager::loopOwnerZone() const { return _loopOwnerZone.Get(); }

void SoundManager::Line(const std::string& text) const {
    if (debugLogs) engine::Log::Info(text, this);
}

SoundManager::ZoneState& SoundManager::Zone(SoundContainer* zone) {
    if (ZoneState* z = FindZone(zone)) return *z;
    zones_.push_back({});
    zones_.back().zone = zone;
    return zones_.back();
}

SoundManager::ZoneState* SoundManager::FindZone(const SoundContainer* zone) {
    for (ZoneState& z : zones_)
        if (z.zone.Get() == zone) return &z;
    return nullptr;
}

const SoundManager::ZoneState* SoundManager::FindZone(const SoundContainer* zone) const {
    for (const ZoneState& z : zones_)
        if (z.zone.Get() == zone) return &z;
    return nullptr;
}

bool SoundManager::IsActiveZone(const SoundContainer* zone) const {
    const ZoneState* z = FindZone(zone);
    return z && z->active;
}

SoundContainer* SoundManager::OwnerZone(const SoundEmitter* emitter) const {
    auto it = _ownerZone.find(KeyOf(emitter));
    return it == _ownerZone.end() ? nullptr : it->second.Get();
}

const SoundManager::EmitterPlan* SoundManager::PlanOf(const SoundEmitter* emitter) const {
    auto it = _plans.find(KeyOf(emitter));
    return it == _plans.end() ? nullptr : &it->second.plan;
}

size_t SoundManager::ScheduledCount(const SoundContainer* zone) const {
    const ZoneState* z = FindZone(zone);
    return z ? z->scheduled.size() : 0;
}

double SoundManager::GetZoneCycleFor(const SoundEmitter* emitter) const {
    const ZoneState* z = emitter ? FindZone(OwnerZone(emitter)) : nullptr;
    // A null owner can match an entry in zones_ whose Ref has gone empty, so the owner is tested
    // again before that entry's cycle is used.
    return z && OwnerZone(emitter) ? z->cycle : kDefaultCycle;
}

bool SoundManager::LoopPlaying() const {
    engine::AudioSource* source = loopSource.Get();
    return source && source->isPlaying();
}

// ---- the clock ----------------------------------------------------------------------------------

void SoundManager::StartSessionWithoutLoop(double newBpm) {
    if (newBpm > 0) bpm = newBpm;
    _lastScheduledBeat = 0;
    _newScheduledKeys.clear();
    _sessionActive = true;
    // The start lies safetyLeadSec in the future, which leaves time to hand sounds to the audio
    // clock before they are due.
    _sessionStartDsp = DspNow() + safetyLeadSec;
    Line(fmt::format("[SM] StartSessionWithoutLoop: bpm={}, sessionStartDsp={:.4f}", bpm, _sessionStartDsp));
}

void SoundManager::StartNewSession(double newBpm, SoundEmitter* loop) {
    if (newBpm > 0) bpm = newBpm;
    _lastScheduledBeat = 0;
    _newScheduledKeys.clear();
    _sessionActive = true;
    _sessionStartDsp = DspNow() + safetyLeadSec;
    engine::AudioSource* source = loopSource.Get();
    if (!source) {
        engine::Log::Error("[SM] loopSource not assigned!", this);
        return;
    }
    source->Stop();
    source->SetClip(loop ? loop->clip : nullptr);
    source->SetLoop(true);
    source->SetSpatialBlend(0);
    source->PlayScheduled(_sessionStartDsp);
    _loopOwnerZone = OwnerZone(loop);
    // The beat count has just gone back to 0, so due beats worked out on the old clock no longer
    // apply; each plan is rebuilt from beat 0 with its own zone's cycle.
    for (Key key : planOrder_) {
        PlanEntry& entry = _plans[key];
        if (SoundEmitter* e = entry.emitter.Get()) entry.plan = EmitterPlan::Build(*e, 0, GetZoneCycleFor(e));
    }
    Line(fmt::format("[SM] StartNewSession: bpm={}, sessionStartDsp={:.4f}, loop='{}'", bpm, _sessionStartDsp,
                     loop ? ClipName(*loop) : std::string()));
}

void SoundManager::StartLoopAlignedToNextWholeBeat(SoundEmitter* loop) {
    // Whole beats exist only within a session, so one is started first at the present tempo.
    if (!_sessionActive) StartSessionWithoutLoop(bpm);
    // The next whole beat (or this one when the clock stands on it); a clock still before its
    // beat 0 gives 0.
    int64_t n = int64_t(std::ceil((DspNow() - _sessionStartDsp) / SecPerBeat()));
    engine::AudioSource* source = loopSource.Get();
    if (!source) {
        engine::Log::Error("[SM] loopSource not assigned!", this);
        return;
    }
    // With a session start of 10 s and 0.5 s per beat, a clock at 11.2 s is at beat 2.4, so n is 3
    // and the beat falls at 11.5 s, before the lead is added.
    double at = _sessionStartDsp + double(n) * SecPerBeat() + safetyLeadSec;
    source->Stop();
    source->SetClip(loop ? loop->clip : nullptr);
    source->SetLoop(true);
    source->SetSpatialBlend(0);
    source->PlayScheduled(at);
    _loopOwnerZone = OwnerZone(loop);
    Line(fmt::format("[SM] StartLoopAlignedToNextWholeBeat: loop='{}' startAtBeat={} dsp={:.4f}",
                     loop ? ClipName(*loop) : std::string(), n, at));
}

// ---- zones --------------------------------------------------------------------------------------

void SoundManager::EnterZone(SoundContainer* zone, const std::vector<SoundEmitter*>* emitters, double zoneBpm,
                             bool startNewSession, double cycleLen) {
    if (!zone) return;
    ZoneState& z = Zone(zone);
    // Only a zone that was inactive is reset; a repeated entry keeps its emitters and clips, and
    // registering them again is then stopped by the clip check.
    if (!z.active) {
        z.active = true;
        z.cycle = cycleLen > kMinCycle ? cycleLen : kDefaultCycle;
        z.emitters.clear();
        z.clips.clear();
    }
    lastActiveZone_ = zone;
    Line(fmt::format("[SM] EnterZone: {} | emitters={} | startNew={} | zoneBpm={} | cycle={}", NameOf(zone),
                     emitters ? emitters->size() : 0, Bool(startNewSession), zoneBpm, z.cycle));
    SoundEmitter* loop = nullptr;
    if (emitters)
        for (SoundEmitter* e : *emitters)
            if (e && e->isLoop && e->clip) {
                loop = e;
                break;
            }
    // The tempo is taken only when a session begins. Entering a second zone at 90 bpm while one
    // runs at 120 joins the clock at 120.
    double tempo = zoneBpm > 0 ? zoneBpm : bpm;
    if (!_sessionActive) {
        if (startNewSession && loop)
            StartNewSession(tempo, loop);
        else
            StartSessionWithoutLoop(tempo);
    } else if (loop && (!_loopOwnerZone || !LoopPlaying())) {
        // A loop that is still playing for some zone is left alone; the newcomer starts only when
        // no zone owns the loop or the source has stopped.
        StartLoopAlignedToNextWholeBeat(loop);
    }
    double cycle = z.cycle;
    if (emitters)
        for (SoundEmitter* e : *emitters) RegisterEmitterInZone(zone, e, zoneBpm, startNewSession, cycle);
}

void SoundManager::RegisterEmitterInZone(SoundContainer* zone, SoundEmitter* emitter, double zoneBpm, bool startNewSession,
                                         double cycleLen) {
    if (!zone || !emitter || !emitter->clip) return;
    ZoneState& z = Zone(zone);
    // A usable length from the caller wins, then the zone's own, then 16: passing 0 to a zone with
    // a cycle of 8 keeps 8.
    z.cycle = cycleLen > kMinCycle ? cycleLen : z.cycle > kMinCycle ? z.cycle : kDefaultCycle;
    int clipId = emitter->clip->GetInstanceID();
    // A clip has one voice per zone, so a second emitter with the same clip gets no plan and no
    // owner entry.
    if (z.clips.count(clipId)) {
        Line("[SM] Skip duplicate clip '" + ClipName(*emitter) + "' in zone " + NameOf(zone));
        return;
    }
    z.clips.insert(clipId);
    z.emitters.emplace_back(emitter);
    // The owner must be set before a session or loop starts below, because both look it up to fill
    // _loopOwnerZone.
    _ownerZone[KeyOf(emitter)] = zone;
    double tempo = zoneBpm > 0 ? zoneBpm : bpm;
    if (!_sessionActive) {
        if (emitter->isLoop && startNewSession)
            StartNewSession(tempo, emitter);
        else
            StartSessionWithoutLoop(tempo);
    }
    if (emitter->isLoop && (!_loopOwnerZone || !LoopPlaying())) StartLoopAlignedToNextWholeBeat(emitter);
    Key key = KeyOf(emitter);
    // An emitter that already has a plan keeps it, along with how far its due beats have advanced.
    if (_plans.count(key)) return;
    // Planning begins at the current beat, so a late arrival does not catch up on beats that have
    // passed.
    _plans[key] = {emitter, EmitterPlan::Build(*emitter, CurrentBeat(), z.cycle)};
    planOrder_.push_back(key);
    Line(fmt::format("[SM] Registered plan '{}' in zone {} (loop={})", emitter->gameObject()->name, NameOf(zone),
                     Bool(emitter->isLoop)));
}

void SoundManager::UnregisterEmitterInZone(SoundContainer* zone, SoundEmitter* emitter) {
    if (!zone || !emitter) return;
    if (ZoneState* z = FindZone(zone)) {
        std::erase_if(z->emitters, [&](const engine::Ref<SoundEmitter>& e) { return e.Get() == emitter; });
        if (emitter->clip) z->clips.erase(emitter->clip->GetInstanceID());
    }
    Key key = KeyOf(emitter);
    // The key leaves both containers, since Update walks planOrder_ and its _plans[key] would
    // create an empty entry for a missing one. Sounds already booked are not cancelled here and
    // play out.
    _plans.erase(key);
    std::erase(planOrder_, key);
    _ownerZone.erase(key);
}

void SoundManager::ExitZone(SoundContainer* zone) {
    ZoneState* z = zone ? FindZone(zone) : nullptr;
    if (!z || !z->active) return;
    Line("[SM] ExitZone: " + NameOf(zone));
    // Booked sounds go first, including any that are sounding now, so nothing of the zone is heard
    // after its plans are gone.
    CancelScheduledForZone(zone);
    z = FindZone(zone);
    for (const auto& ref : z->emitters) {
        // The key comes from the Ref's id and not from the emitter, which may no longer exist.
        Key key = ref.Id().Packed();
        _plans.erase(key);
        std::erase(planOrder_, key);
        _ownerZone.erase(key);
    }
    z->emitters.clear();
    z->clips.clear();
    z->cycle = kDefaultCycle;
    z->active = false;
    if (_loopOwnerZone.Get() == zone) {
        if (engine::AudioSource* source = loopSource.Get()) source->Stop();
        _loopOwnerZone.Reset();
        SoundEmitter* next = nullptr;
        // The zone's own plans are already erased, so a loop found here belongs to another zone.
        // The earliest registered one takes over.
        for (Key key : planOrder_)
            if (SoundEmitter* e = _plans[key].emitter.Get(); e && e->isLoop) {
                next = e;
                break;
            }
        if (next)
            StartLoopAlignedToNextWholeBeat(next);
        else if (_plans.empty())
            _sessionActive = false;
    }
}

void SoundManager::CancelScheduledForZone(SoundContainer* zone) {
    ZoneState* z = FindZone(zone);
    if (!z || z->scheduled.empty()) return;
    Line(fmt::format("[SM] CancelScheduledForZone: {} cancelCount={}", NameOf(zone), z->scheduled.size()));
    // Sources that have played out and been destroyed are still listed, so empty Refs are passed
    // over; the logged count includes them.
    for (const auto& ref : z->scheduled)
        if (engine::AudioSource* source = ref.Get()) {
            source->Stop();
            world().Destroy(source);
        }
    z->scheduled.clear();
}

// ---- booking ------------------------------------------------------------------------------------

bool SoundManager::TryScheduleOneShot(SoundEmitter& emitter, double beat, double& dspAt) {
    // With a session start of 10 s and 0.5 s per beat, beat 12 is booked for 16 s.
    dspAt = _sessionStartDsp + SecPerBeat() * beat;
    double rounded = std::nearbyint(beat * 1e6) / 1e6;
    // The key joins clip and beat, rounded to a millionth so that tiny floating-point differences
    // still match. Two emitters sharing a clip and both due on beat 12 in the same Update
    // therefore sound once.
    std::string key = fmt::format("{}@{}", emitter.clip->GetInstanceID(), rounded);
    if (!_newScheduledKeys.insert(key).second) return false;
    // Each shot has a source of its own, so a clip can overlap its previous shot without cutting
    // it off.
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetLoop(false);
    source->SetClip(emitter.clip);
    source->SetSpatialBlend(0);
    source->PlayScheduled(dspAt);
    // Listing the source under its owner is what lets CancelScheduledForZone stop it when the
    // player leaves.
    if (SoundContainer* owner = OwnerZone(&emitter)) Zone(owner).scheduled.emplace_back(source);
    // The delay runs from booking, not from the start of the sound, so the extra 3 s must cover
    // the wait. A 2 s clip booked 1 s ahead ends after 3 s and its source goes after 5 s.
    world().Destroy(source, emitter.clip->length() + 3.0f);
    Line(fmt::format("[SM] OneShot '{}' beat={:.3f} dspAt={:.4f}", ClipName(emitter), beat, dspAt));
    return true;
}

void SoundManager::Update() {
    if (!_sessionActive) return;
    // The look-ahead is in seconds and becomes beats here: 1 s at 0.5 s per beat reaches 2 beats
    // past the current one.
    double horizon = CurrentBeat() + lookAheadSec / SecPerBeat();
    // Keys guard against doubles within one Update only; between updates _lastScheduledBeat does
    // that work.
    _newScheduledKeys.clear();
    int count = 0;
    double at = 0;
    for (Key key : planOrder_) {
        PlanEntry& entry = _plans[key];
        SoundEmitter* e = entry.emitter.Get();
        // Loops hold a plan so that ExitZone can find a successor, but they sound through
        // loopSource and are never booked as shots.
        if (!e || !e->clip || e->isLoop) continue;
        EmitterPlan& plan = entry.plan;
        for (size_t i = 0; i < plan.stepBeats.size() && i < plan.nextStepDue.size(); ++i)
            while (plan.nextStepDue[i] <= horizon) {
                // Beats up to the last horizon were dealt with earlier and are skipped, even for
                // an emitter that has just joined.
                if (plan.nextStepDue[i] > _lastScheduledBeat && TryScheduleOneShot(*e, plan.nextStepDue[i], at)) ++count;
                // The due beat advances whether or not a shot was booked; otherwise the loop would
                // not end.
                plan.nextStepDue[i] += plan.cycleLen;
            }
        for (size_t i = 0; i < plan.intervals.size() && i < plan.nextDue.size(); ++i) {
            double step = plan.intervals[i];
            // A step of zero or less would never carry the beat past the horizon; written this
            // way, the test also rejects NaN.
            if (!(step > kMinInterval)) continue;
            double beat = plan.nextDue[i];
            while (beat <= horizon) {
                if (beat > _lastScheduledBeat && TryScheduleOneShot(*e, beat, at)) ++count;
                beat += step;
            }
            // Due beat 9 with step 4 and horizon 14 books 9 and 13 and stores 17 for a later
            // update.
            plan.nextDue[i] = beat;
        }
    }
    if (count > 0) Line(fmt::format("[SM] Scheduled {} events up to beat {:.3f}", count, horizon));
    // Successive windows meet without overlap: after horizon 10, an update reaching 10.2 books
    // only beats above 10 and up to 10.2.
    _lastScheduledBeat = horizon;
}

}  // namespace singing
