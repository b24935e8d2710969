// NPC: a hub wandering bot. It walks on the navigation mesh between random points (inside its
// wander area's bounds, or around itself) and answers the real player's three emotes: fun (a short
// effect), aggressive (it ignores every emote for a minute) and friendly (it follows the player for
// 15 s). Every accepted emote shows its effect over the bot, plays its interface sound and blocks
// the next emote for 5 s.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Renderer;
class Transform;
}  // namespace engine

namespace hub {

class NPC : public engine::Behaviour {
public:
    static constexpr float kMethodCooldown = 5;       // seconds after any accepted emote
    static constexpr float kAggressiveCooldown = 60;  // seconds of ignoring emotes
    static constexpr float kFollowSeconds = 15;
    static constexpr float kEffectSeconds = 1.5f;

    float radius = 10;        // wander radius (no area) and the mesh search radius
    float moveInterval = 3;   // the current wait before the next wander point
    float defaultMoveInterval = 3;  // the configured wait, kept when the scene starts
    engine::Ref<engine::Renderer> sphereRenderer;  // optional wander area: its world bounds
    engine::Ref<engine::NavMeshAgent> agent;       // taken from the bot when the scene starts
    float timer = 0;
    bool isAggressiveCooldown = false;
    bool isFollowingPlayer = false;
    bool isMethodCooldown = false;
    engine::Ref<engine::Transform> playerTransform;  // the real player's, from the registry
    engine::RoutineHandle followPlayerCoroutine;
    engine::RoutineHandle aggressiveCooldownCoroutine;
    engine::Ref<engine::Animator> _animator;  // optional
    bool canInteraction = true;  // the emote panel offers this bot
    engine::Prefab _fun, _aggressive, _love;  // the reaction effects
    engine::Ref<engine::Transform> _point;     // where the effects appear, over the bot

    void Fun();
    void Aggressive();
    void Friendly();
    void MoveToRandomPoint();
    void StopFollowingPlayer();
    void UpdateAnimator();

    void Start() override;
    void Update() override;

private:
    engine::Routine MethodCooldown();
    engine::Routine AggressiveCooldown();
    engine::Routine FollowPlayer();
    void ShowEffect(const engine::Prefab& effect);
    float NextInterval();
};

}  // namespace hub
