/*
 * Moves an agent around the navigation mesh with one endless coroutine, while Update separately
 * passes the agent's speed to the animator. Awake fills in references left unset, then Start
 * launches the coroutine. The two halves share only the agent: Wander sets its destination and
 * stop flag, and Update reads the resulting velocity.
 */
#include "minigames/drevik/Drevik_NPC.h"

#include "engine/core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace minigames {
namespace {

const int kMagnitude = engine::Animator::StringToHash("Magnitude");
const int kIsRunning = engine::Animator::StringToHash("isRunning");
const int kIsGrounded = engine::Animator::StringToHash("isGrounded");

}  // namespace

void Drevik_NPC::Awake() {
    if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
    if (!_animator) _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void Drevik_NPC::Start() {
    if (engine::Animator* a = _animator.Get()) a->SetBool(kIsGrounded, true);
    StartCoroutine(Wander());
}

void Drevik_NPC::Update() {
    engine::NavMeshAgent* agent = _agent.Get();
    engine::Animator* a = _animator.Get();
    if (!agent || !a) return;
    float speed = engine::math::Magnitude(agent->velocity());
    a->SetFloat(kMagnitude, speed);
    a->SetBool(kIsRunning, speed > 0.1f);
}

engine::Routine Drevik_NPC::Wander() {
    while (true) {
        engine::NavMeshAgent* agent = _agent.Get();
        engine::Random& random = engine::Random::Shared();
        // The circle is centred on the present position, not the starting one, so repeated walks
        // can carry the character far from where it began.
        engine::Vector3 point = transform()->GetPosition() + random.InsideUnitSphere() * wanderRadius;
        engine::NavMeshHit hit;
        if (agent && engine::NavMesh::SamplePosition(point, wanderRadius, hit)) {
            agent->isStopped = false;
            agent->SetDestination(hit.position);
            float walked = 0;
            // The remaining distance says nothing useful until the path is computed, hence the
            // pathPending test. The agent is checked again after each frame's wait.
            while (walked < wanderDuration && _agent &&
                   (_agent->pathPending() || _agent->remainingDistance() > _agent->stoppingDistance)) {
                co_await engine::NextFrame();
                walked += Time().deltaTime;
            }
        }
        if (engine::NavMeshAgent* a = _agent.Get()) a->isStopped = true;
        // This pause also follows a failed sample, so the endless loop still yields when no point
        // is found.
        co_await engine::WaitForSeconds(random.Range(pauseDurationRange.x, pauseDurationRange.y));
    }
}

}  // namespace minigames
