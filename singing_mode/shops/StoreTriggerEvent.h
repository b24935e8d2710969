// StoreTriggerEvent: the sale store's trigger area. Anything the relay passes on (the player)
// entering or leaving raises the static entry or exit event; the store opens and closes on them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "singing_mode/relay/TriggerHandlers.h"

namespace singing {

class StoreTriggerEvent final : public engine::Behaviour, public ITriggerEnterHandler, public ITriggerExitHandler {
public:
    static inline engine::Event<> OnEnter;
    static inline engine::Event<> OnExit;

    void HandleTriggerEnter(engine::Collider&) override { OnEnter.Invoke(); }
    void HandleTriggerExit(engine::Collider&) override { OnExit.Invoke(); }
};

}  // namespace singing
