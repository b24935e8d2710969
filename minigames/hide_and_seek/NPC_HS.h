// NPC_HS: the brain of a hide-and-seek bot, on top of its navigation agent. A hider alternates a
// moving phase (a fresh hiding point every few seconds, inside the zone area during a game, else
// near itself) with a still phase. The seeker chases the nearest uncaught character within
// `detectionRadius`, catches it within 2 m, and jumps (a scripted arc with the agent off) to reach
// targets above, below or cut off; with nobody near it wanders round a random uncaught hider.
// Which role a bot plays is its Player's `isSeeker`, read every frame.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Renderer;
}  // namespace engine

namespace hub {
class Player;
}

namespace minigames {

class NPC_HS : public engine::Behaviour {
public:
    static constexpr float CATCH_DISTANCE = 2;  // metres
    static constexpr float TARGET_ABOVE = 2;    // a target this much higher is jumped to
    static constexpr float BOT_ABOVE = 1;       // a bot this much higher jumps down to its target

    engine::Ref<hub::Player> target;  // the seeker's quarry
    float radius = 10;                // hiding points round the bot without a zone area; mesh search
    float moveInterval = 3;           // seconds to the next hiding point; redrawn after each
    float defaultMoveInterval = 3;    // `moveInterval` as set, taken at the start
    engine::Ref<engine::Renderer> sphereRenderer;  // the zone area during a game
    float timer = 0;
    engine::Ref<hub::Player> _player;
    engine::Ref<engine::Animator> _animator;
    float jumpHeight = 2;    // metres at the top of the arc
    float jumpDuration = 1;  // seconds
    float jumpDistance = 3;  // read by no step
    float minJumpDistance = 1;
    uint32_t groundLayer = ~0u;  // layer mask of the ground rays
    engine::Ref<engine::NavMeshAgent> agent;
    bool isJumping = false;
    engine::Vector3 jumpStartPosition{0}, jumpEndPosition{0};
    double jumpStartTime = 0;
    float minHideTime = 5, maxHideTime = 10;
    float hideTime = 0;
    float minStayTime = 10, maxStayTime = 15;
    float stayTime = 0;
    float currentHideTimer = 0, currentStayTimer = 0;
    bool isHiding = true;  // the moving phase (false: still)
    float detectionRadius = 10;
    float chaseRadius = 15;  // drawn in the editor only
    float wanderRadius = 5;
    float wanderTimer = 0;
    float wanderInterval = 1.5f;
    float maxJumpHeight = 5;
    float maxJumpDistance = 10;
    uint32_t obstacleLayer = 0;  // read by no step
    float minHeightToJumpDown = 2;
    float jumpDownDistance = 3;
    bool isInitialized = false;

    void GenerateRandomHideTime();
    void GenerateRandomStayTime();

    // The steps, for the per-frame brain and for tests.
    void FindNearestTarget();
    void WanderNearHider();
    // Starts a jump to `point`; ignored while one is under way.
    void JumpTo(engine::Vector3 point);
    // Carries a jump on; lands it at its end.
    void JumpStep();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HidingStep(float dt);
    void SeekingStep(float dt);
    void ChooseHidingPoint();
    bool TargetReachable() const;
    void TryJumpTowardTarget();
    void TryJumpDownToTarget();
    bool IsHighAboveGround() const;
    void JumpDownFromHeight();
    bool advancedThisFrame_ = false;
};

}  // namespace minigames
