// ArrowTarget: the floor marker that guides the real player to the nearest tile of the target
// colour. It glides at its own height toward its target at `speed` metres per second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace minigames {

class ArrowTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> targetBody;  // the visible marker
    float speed = 2;
    bool lockY = false;

    // Under the real player, at the marker's own height.
    void SetSpawnPosition();
    void SetTarget(engine::Transform* newTarget);
    void ArrowState(bool state);

    void Start() override;
    void Update() override;
};

}  // namespace minigames
