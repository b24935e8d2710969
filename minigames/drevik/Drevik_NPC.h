// Drevik_NPC: a bystander of the tower scene. It walks to random points of the navigation mesh
// within `wanderRadius`, gives up on one after `wanderDuration` seconds, rests a moment and goes
// on; its animator hears its speed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace minigames {

class Drevik_NPC : public engine::Behaviour {
public:
    float wanderRadius = 10;
    float wanderDuration = 5;
    engine::Vector2 pauseDurationRange{0.5f, 2};
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Animator> _animator;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Wander();
};

}  // namespace minigames
