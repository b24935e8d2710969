/*
 * Leads a found animal home and completes its quest step. The trigger sets isStart, which lets
 * Update request a route and poll the agent until Arrived holds. Arrival then shows the dog,
 * switches the animal off and adds the score.
 */
#include "hub_world/quests/QuestionAnimal.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/kit/UISound.h"
#include "foundation/pickups/HideTrigger.h"
#include "foundation/save/YG2.h"
#include "hub_world/quests/QuestionManager.h"

namespace hub {

void SetDog::Set() {
    if (engine::GameObject* dog = _dog.Get()) dog->SetActive(true);
    YG::YG2::MetricaSend(kMetricaName);
}

bool QuestionAnimal::Arrived(bool pathPending, float remainingDistance, float stoppingDistance, bool hasPath, float speed) {
    return !pathPending && remainingDistance <= stoppingDistance && (!hasPath || speed == 0.0f);
}

void QuestionAnimal::OnTriggerEnter(engine::Collider& other) {
    // isStart is not cleared here, so touching the animal again neither replays the sound nor
    // restarts the walk.
    if (isStart || !foundation::HideTrigger::IsRealPlayer(other)) return;
    isStart = true;
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayPop(true);
}

void QuestionAnimal::Update() {
    if (!isStart) return;
    engine::NavMeshAgent* walker = agent.Get();
    const engine::Transform* home = target.Get();
    if (!walker || !home) return;
    // Asked again whenever the home has moved. Asking at the goal itself would start a fresh route
    // every frame, always pending, and the pup would never count as home.
    const engine::Vector3 goal = home->GetPosition();
    // The distance is measured from the last requested goal, not from last frame's, so slow drift
    // adds up: two steps of 0.06 in one direction give 0.12, which is over 0.1 and asks again.
    if (!_routeAsked || engine::math::Distance(goal, _askedGoal) > kGoalMoved) {
        // Keeps the result of the request, so one that was refused is repeated on the next frame.
        _routeAsked = walker->SetDestination(goal);
        _askedGoal = goal;
    }
    if (!Arrived(walker->pathPending(), walker->remainingDistance(), walker->stoppingDistance, walker->hasPath(),
                 engine::math::Magnitude(walker->velocity())))
        return;
    if (SetDog* dog = _setDog.Get()) dog->Set();
    gameObject()->SetActive(false);
    if (QuestionManager* quests = QuestionManager::instance.Get()) quests->AddQuestionScore(QuestionType::FindAnimal, 1, true);
}

}  // namespace hub
