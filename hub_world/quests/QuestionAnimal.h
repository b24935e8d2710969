// QuestionAnimal: the pup lost in the hub's maze. Once the real player finds it, it walks by
// itself (a navigation agent) to its home; there it disappears, the dog waiting at home shows, and
// the lost-pup quest scores. SetDog is the home's side: it shows the dog and tells the analytics.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace hub {

class SetDog final : public engine::Behaviour {
public:
    static constexpr const char* kMetricaName = "MazeComplete";

    engine::Ref<engine::GameObject> _dog;  // shown when the pup is home

    void Set();
};

class QuestionAnimal final : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> target;  // where it walks
    bool isStart = false;                   // found: walking home
    engine::Ref<SetDog> _setDog;

    // Home: no route pending, within the stopping distance, and either no route left or standing
    // completely still.
    static bool Arrived(bool pathPending, float remainingDistance, float stoppingDistance, bool hasPath, float speed);

    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

private:
    static constexpr float kGoalMoved = 0.1f;  // metres the home moves before a new route
    bool _routeAsked = false;
    engine::Vector3 _askedGoal{0, 0, 0};
};

}  // namespace hub
