// HSObject: a prop of the hide-and-seek map a hider can turn into. Its trigger volume lists it with
// every character standing inside (a bot tries its disguise at once); its outline is the real
// player's highlight of the nearest prop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class Outline;
}

namespace minigames {

class HSObject : public engine::Behaviour {
public:
    engine::Ref<engine::Outline> outline;  // the highlight
    bool outlineState = false;             // the highlight as last set
    engine::Prefab morphObject;            // the disguise shape of this prop

    // Switches the highlight (a change only).
    void OutlineState(bool state);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace minigames
