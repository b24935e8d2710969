// PlayerConveyor: a walkway belt. While the player's character stands in its trigger it is pushed
// along the belt's local `_pushDirection` at `_pushSpeed`; the controller taken at the last entry
// is the one pushed, and any exit lets it go.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "singing_mode/relay/TriggerHandlers.h"

namespace engine {
class CharacterController;
}

namespace singing {

class PlayerConveyor final : public engine::Behaviour,
                             public ITriggerEnterHandler,
                             public ITriggerStayHandler,
                             public ITriggerExitHandler {
public:
    float _pushSpeed = 3;                      // metres per second
    engine::Vector3 _pushDirection{0, 0, 1};   // in the belt's local space
    bool _isActive = true;

    void HandleTriggerEnter(engine::Collider& other) override;
    void HandleTriggerStay(engine::Collider& other) override;
    void HandleTriggerExit(engine::Collider& other) override;
    engine::CharacterController* pushed() const;

private:
    engine::Ref<engine::CharacterController> _playerController;
};

}  // namespace singing
