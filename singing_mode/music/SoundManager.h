// SoundManager: the singing mode's beat clock and look-ahead scheduler. The clock has a tempo and
// the audio-clock time of beat 0, so beat b sounds at `_sessionStartDsp` + b × 60 / bpm. Music
// zones hand it their emitters while the player is inside; every frame it books, up to
// `lookAheadSec` ahead, each due one-shot as a short-lived source started on the audio clock, so
// every part stays on one grid whatever the frame rate. One looping source plays the backing loop
// of the zone that owns it. Leaving a zone cancels its booked sounds at once. The game's pause does
// not touch it (the pause mutes by volume; the grid holds).
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace singing {

class SoundContainer;
class SoundEmitter;

class SoundManager final : public engine::Behaviour {
public:
    static SoundManager* Instance() { return instance_.Get(); }

    bool debugLogs = true;
    engine::Ref<engine::AudioSource> loopSource;
    double bpm = 120;
    double lookAheadSec = 0.75;
    double safetyLeadSec = 0.03;

    struct EmitterPlan {
        std::vector<double> stepBeats;
        double cycleLen = 16;
        std::vector<double> nextStepDue;
        std::vector<double> intervals;
        std::vector<double> nextDue;

        static EmitterPlan Build(const SoundEmitter& e, double currentBeat, double cycleLen);
    };

    void EnterZone(SoundContainer* zone, const std::vector<SoundEmitter*>* emitters, double zoneBpm, bool startNewSession,
                   double cycleLen);
    void ExitZone(SoundContainer* zone);
    void RegisterEmitterInZone(SoundContainer* zone, SoundEmitter* emitter, double zoneBpm, bool startNewSession,
                               double cycleLen);
    void UnregisterEmitterInZone(SoundContainer* zone, SoundEmitter* emitter);
    void StartNewSession(double newBpm, SoundEmitter* loop);
    void StartSessionWithoutLoop(double newBpm);
    void StartLoopAlignedToNextWholeBeat(SoundEmitter* loop);
    bool TryScheduleOneShot(SoundEmitter& emitter, double beat, double& dspAt);
    void CancelScheduledForZone(SoundContainer* zone);
    double GetZoneCycleFor(const SoundEmitter* emitter) const;
    double CurrentBeat() const;
    double CurrentBeat(double dspNow) const { return (dspNow - _sessionStartDsp) / SecPerBeat(); }
    double BeatToDsp(double beat) const { return _sessionStartDsp + SecPerBeat() * beat; }
    double SecPerBeat() const { return 60.0 / bpm; }

    // The zone entered last; a placeholder before any (taking an emitter out of it does nothing).
    SoundContainer* LastActiveZone() const;
    bool sessionActive() const noexcept { return _sessionActive; }
    double sessionStartDsp() const noexcept { return _sessionStartDsp; }
    SoundContainer* loopOwnerZone() const;
    const EmitterPlan* PlanOf(const SoundEmitter* emitter) const;
    size_t ScheduledCount(const SoundContainer* zone) const;
    bool IsActiveZone(const SoundContainer* zone) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Key = uint64_t;  // an object's packed id: identity that never resolves to a new object
    struct ZoneState {
        engine::Ref<SoundContainer> zone;
        std::vector<engine::Ref<SoundEmitter>> emitters;
        std::unordered_set<int> clips;  // clip instance ids
        std::vector<engine::Ref<engine::AudioSource>> scheduled;
        double cycle = 16;
        bool active = false;
    };
    struct PlanEntry {
        engine::Ref<SoundEmitter> emitter;
        EmitterPlan plan;
    };

    double DspNow() const;
    ZoneState& Zone(SoundContainer* zone);
    ZoneState* FindZone(const SoundContainer* zone);
    const ZoneState* FindZone(const SoundContainer* zone) const;
    SoundContainer* OwnerZone(const SoundEmitter* emitter) const;
    void Line(const std::string& text) const;
    bool LoopPlaying() const;

    inline static engine::Ref<SoundManager> instance_;
    double _sessionStartDsp = 0;
    bool _sessionActive = false;
    std::vector<ZoneState> zones_;                 // every zone known, active ones first to enter
    std::vector<Key> planOrder_;                   // `_plans` in insertion order
    std::unordered_map<Key, PlanEntry> _plans;
    std::unordered_map<Key, engine::Ref<SoundContainer>> _ownerZone;
    engine::Ref<SoundContainer> _loopOwnerZone;
    double _lastScheduledBeat = 0;
    std::unordered_set<std::string> _newScheduledKeys;
    engine::Ref<SoundContainer> lastActiveZone_;
    engine::Ref<SoundContainer> placeholder_;
};

}  // namespace singing
