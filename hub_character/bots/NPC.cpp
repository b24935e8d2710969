/*
 * Moves a wandering bot and lets emotes interrupt it. Update takes one of three paths: chase the
 * player, sit out a cooldown, or count down to the next random point. The emotes start coroutines
 * that raise a flag, wait and lower it again, and those flags are what Update and the next emote
 * check.
 */
#include "hub_character/bots/NPC.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "foundation/kit/UISound.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"

namespace hub {

using engine::Log;

// Between half and all of the configured wait: 3 gives 1.5 to 3 s, so bots do not set off in step.
float NPC::NextInterval() { return engine::Random::Shared().Range(0.5f * defaultMoveInterval, defaultMoveInterval); }

void NPC::Start() {
    // The configured wait must be saved before moveInterval is overwritten, because NextInterval
    // draws from the saved value.
    defaultMoveInterval = moveInterval;
    moveInterval = NextInterval();
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (!playerTransform)
        for (const auto& ref : PlayersManager::GetAllPlayers())
            if (Player* p = ref.Get(); p && p->thisRealPlayer) playerTransform = p->transform();
    MoveToRandomPoint();
}

void NPC::Update() {
    // Must come before the cooldown check: Friendly starts the 5 s cooldown too, and the bot has
    // to follow during it.
    if (isFollowingPlayer) {
        if (engine::NavMeshAgent* a = agent.Get())
            if (const engine::Transform* target = playerTransform.Get()) a->SetDestination(target->GetPosition());
        UpdateAnimator();
        return;
    }
    // The timer stands still here and goes on from its old value: at 2 s of a 3 s wait, the next
    // point comes 1 s after the cooldown.
    if (isAggressiveCooldown || isMethodCooldown) return;
    timer += Time().deltaTime;
    if (timer >= moveInterval) {
        MoveToRandomPoint();
        moveInterval = NextInterval();
        timer = 0;
    }
    UpdateAnimator();
}

void NPC::MoveToRandomPoint() {
    engine::Random& random = engine::Random::Shared();
    engine::Vector3 point;
    if (const engine::Renderer* area = sphereRenderer.Get()) {
        const engine::Bounds box = area->bounds();
        const engine::Vector3 lo = box.min(), hi = box.max();
        point = {random.Range(lo.x, hi.x), random.Range(lo.y, hi.y), random.Range(lo.z, hi.z)};
    } else {
        point = transform()->GetPosition() + random.InsideUnitSphere() * radius;
    }
    engine::NavMeshHit hit;
    // The random point may lie off the mesh, so the nearest mesh position within radius is used.
    // If there is none, the agent keeps its old destination until the next try.
    if (engine::NavMesh::SamplePosition(point, radius, hit)) {
        if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(hit.position);
    } else {
        Log::Warning("Не удалось найти точку на NavMesh в пределах радиуса", this);
    }
}

void NPC::UpdateAnimator() {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    const engine::NavMeshAgent* a = agent.Get();
    const float speed = a ? glm::length(a->velocity()) : 0;
    animator->SetBool("isGrounded", true);
    animator->SetFloat("Magnitude", speed);
    animator->SetBool("isWalking", speed > 0);
}

void NPC::Fun() {
    // A refused emote leaves before the cooldown, effect and sound, so it cannot lengthen a
    // running cooldown.
    if (isAggressiveCooldown || isMethodCooldown) return;
    StartCoroutine(MethodCooldown());
    Log::Info("Fun method called - no effect", this);
    ShowEffect(_fun);
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlaySound(sound->_funSound, false);
}

void NPC::Aggressive() {
    if (isAggressiveCooldown || isMethodCooldown) return;
    // Following has to end first, since Update's follow branch ignores cooldowns and the offended
    // bot would go on chasing.
    StopFollowingPlayer();
    StartCoroutine(MethodCooldown());
    Log::Info("Aggressive method called - bot is ignoring commands for 1 minute", this);
    aggressiveCooldownCoroutine = StartCoroutine(AggressiveCooldown());
    ShowEffect(_aggressive);
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlaySound(sound->_aggressiveSound, false);
}

void NPC::Friendly() {
    // Refusing while already following keeps a second FollowPlayer from running beside the first.
    if (isAggressiveCooldown || isFollowingPlayer || isMethodCooldown) return;
    StartCoroutine(MethodCooldown());
    Log::Info("Friendly method called - bot will follow player for 15 seconds", this);
    followPlayerCoroutine = StartCoroutine(FollowPlayer());
    ShowEffect(_love);
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlaySound(sound->_loveSound, false);
}

void NPC::StopFollowingPlayer() {
    if (!isFollowingPlayer) return;
    if (followPlayerCoroutine) StopCoroutine(followPlayerCoroutine);
    followPlayerCoroutine = {};
    isFollowingPlayer = false;
    // Without a new point the agent would still head for the player's last position.
    MoveToRandomPoint();
}

void NPC::ShowEffect(const engine::Prefab& effect) {
    engine::Transform* point = _point.Get();
    if (!effect || !point) return;
    engine::GameObject* shown = world().Instantiate(effect, point->GetPosition(), engine::math::kIdentity);
    if (!shown) return;
    // Parented to the point so that the effect travels with the bot.
    shown->transform()->SetParent(point, true);
    world().Destroy(shown, kEffectSeconds);
}

engine::Routine NPC::MethodCooldown() {
    isMethodCooldown = true;
    co_await engine::WaitForSeconds(kMethodCooldown);
    isMethodCooldown = false;
    Log::Info("Method cooldown ended", this);
}

engine::Routine NPC::AggressiveCooldown() {
    isAggressiveCooldown = true;
    co_await engine::WaitForSeconds(kAggressiveCooldown);
    // The shorter method cooldown has ended long before this, so this flag alone blocks the bot
    // for the last 55 s.
    isAggressiveCooldown = false;
    Log::Info("Aggressive cooldown ended", this);
}

engine::Routine NPC::FollowPlayer() {
    isFollowingPlayer = true;
    co_await engine::WaitForSeconds(kFollowSeconds);
    // Clearing the handle first keeps StopFollowingPlayer from stopping the very coroutine that is
    // calling it.
    followPlayerCoroutine = {};  // this routine ends by itself
    StopFollowingPlayer();
    Log::Info("Following player ended", this);
}

}  // namespace hub
