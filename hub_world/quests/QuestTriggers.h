// The hub's plain quest volumes, each fed by the real player walking in (bots change nothing):
// QuestionTrigger adds its points to a quest of its type (the hay cart under the tower scores the
// leap of faith), GoToHillTrigger scores the hill top and tells the analytics every time, and
// TriggerInWorld only tells the analytics its name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "hub_character/Neighbours.h"

namespace engine {
class Collider;
}

namespace hub {

class QuestionTrigger final : public engine::Behaviour {
public:
    QuestionType questionType = QuestionType::LeapOfFaith;
    int questionAdd = 1;

    void OnTriggerEnter(engine::Collider& other) override;
};

class GoToHillTrigger final : public engine::Behaviour {
public:
    static constexpr const char* kMetricaName = "GoToHillComplete";

    void OnTriggerEnter(engine::Collider& other) override;
};

class TriggerInWorld final : public engine::Behaviour {
public:
    std::string metricaName;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
