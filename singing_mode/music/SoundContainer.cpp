/*
 * Keeps the list of emitters that belong to a zone and tells SoundManager when the player or an
 * emitter comes or goes. The list is kept whether or not the player is inside; _isActive decides
 * if a newcomer is also passed to the manager at once. Booking and playing are left to the
 * manager.
 */
#include "singing_mode/music/SoundContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "singing_mode/music/SoundEmitter.h"
#include "singing_mode/music/SoundManager.h"

namespace singing {

void SoundContainer::Awake() {
    // An emitter may have been registered before this runs, so Holds keeps it from being listed
    // twice.
    for (SoundEmitter* e : gameObject()->GetComponentsInChildren<SoundEmitter>(true))
        if (!Holds(e)) _emitters.emplace_back(e);
}

bool SoundContainer::Holds(const SoundEmitter* emitter) const {
    return std::any_of(_emitters.begin(), _emitters.end(), [&](const auto& e) { return e.Get() == emitter; });
}

std::vector<SoundEmitter*> SoundContainer::Emitters() const {
    std::vector<SoundEmitter*> out;
    for (const auto& e : _emitters)
        if (SoundEmitter* emitter = e.Get()) out.push_back(emitter);
    return out;
}

void SoundContainer::HandleTriggerEnter(engine::Collider& other) { InternalEnter(other); }
void SoundContainer::HandleTriggerExit(engine::Collider& other) { InternalExit(other); }

void SoundContainer::InternalEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (!go) return;
    // The emitter test comes before the layer test, so an object carrying an emitter joins the
    // zone whatever its layer is.
    if (auto* emitter = go->GetComponent<SoundEmitter>()) {
        RegisterDynamicAudio(emitter);
        engine::Log::Info("1", this);
        return;
    }
    if (engine::Layers::LayerToName(go->layer) != "Player") return;
    _isActive = true;
    std::vector<SoundEmitter*> list = Emitters();
    if (SoundManager* manager = SoundManager::Instance())
        manager->EnterZone(this, &list, zoneBpm, startNewSessionOnEnter, cycleLengthBeats);
}

void SoundContainer::InternalExit(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go)
        if (auto* emitter = go->GetComponent<SoundEmitter>()) {
            UnregisterDynamicAudio(emitter);
            return;
        }
    _isActive = false;
    if (SoundManager* manager = SoundManager::Instance()) manager->ExitZone(this);
}

void SoundContainer::RegisterDynamicAudio(SoundEmitter* emitter) {
    if (!emitter) return;
    if (!Holds(emitter)) _emitters.emplace_back(emitter);
    // With the player outside, the emitter is only remembered; the next EnterZone receives it with
    // the whole list.
    if (_isActive)
        if (SoundManager* manager = SoundManager::Instance())
            manager->RegisterEmitterInZone(this, emitter, zoneBpm, startNewSessionOnEnter, cycleLengthBeats);
}

void SoundContainer::UnregisterDynamicAudio(SoundEmitter* emitter) {
    if (!emitter || !Holds(emitter)) return;
    std::erase_if(_emitters, [&](const auto& e) { return e.Get() == emitter; });
    if (SoundManager* manager = SoundManager::Instance()) manager->UnregisterEmitterInZone(this, emitter);
}

}  // namespace singing
