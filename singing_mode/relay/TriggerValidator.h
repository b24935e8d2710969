// TriggerValidator: the trigger relay of a singing-mode object. It hears the engine's trigger
// enter, stay and exit, drops every collider whose layer is not among `validLayers` and passes the
// rest, in component order, to the handlers on its own object (not its children).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "singing_mode/relay/TriggerHandlers.h"

namespace singing {

class TriggerValidator final : public engine::Behaviour {
public:
    uint32_t validLayers = 0;  // bit per layer whose colliders are passed on

    // Collects the handlers once (when the object is created); RefreshHandlers collects again.
    void Initialize();
    void RefreshHandlers();
    bool IsLayerValid(int layer) const { return layer >= 0 && layer < 32 && (validLayers >> layer) & 1u; }

    void Awake() override { Initialize(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Passes(const engine::Collider& other) const;

    // The handlers are components of this object, which outlive none of its callbacks; each is
    // kept beside a handle so a destroyed one is skipped.
    template <class H>
    struct Entry {
        engine::Ref<engine::Component> component;
        H* handler = nullptr;
    };
    std::vector<Entry<ITriggerEnterHandler>> _enterHandlers;
    std::vector<Entry<ITriggerStayHandler>> _stayHandlers;
    std::vector<Entry<ITriggerExitHandler>> _exitHandlers;
    bool _isInitialized = false;
};

}  // namespace singing
