// SoundContainer: a music zone. While the player stands in its trigger, the backing loop and the
// singers placed under it, and every creature with an emitter that stands or is put down inside,
// play on the SoundManager's beat clock; leaving cancels the zone's sounds. Contacts come through
// the trigger relay on the same object (the player's and the creatures' layers).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "singing_mode/relay/TriggerHandlers.h"

namespace singing {

class SoundEmitter;

class SoundContainer final : public engine::Behaviour, public ITriggerEnterHandler, public ITriggerExitHandler {
public:
    double zoneBpm = 120;
    bool startNewSessionOnEnter = true;
    double cycleLengthBeats = 16;

    void HandleTriggerEnter(engine::Collider& other) override;
    void HandleTriggerExit(engine::Collider& other) override;
    // An emitter joins the zone (and sings at once while the player is inside).
    void RegisterDynamicAudio(SoundEmitter* emitter);
    // An emitter leaves the zone; one it never held changes nothing.
    void UnregisterDynamicAudio(SoundEmitter* emitter);
    bool isActive() const noexcept { return _isActive; }
    bool Holds(const SoundEmitter* emitter) const;

    void Awake() override;

private:
    void InternalEnter(engine::Collider& other);
    void InternalExit(engine::Collider& other);
    std::vector<SoundEmitter*> Emitters() const;

    std::vector<engine::Ref<SoundEmitter>> _emitters;
    bool _isActive = false;
};

}  // namespace singing
