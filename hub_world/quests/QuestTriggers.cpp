/*
 * Turns the real player's entry into a volume into quest points, an analytics event or both.
 * Nothing here remembers an earlier entry, so walking in again counts again.
 */
#include "hub_world/quests/QuestTriggers.h"

#include "foundation/pickups/HideTrigger.h"
#include "foundation/save/YG2.h"
#include "hub_world/quests/QuestionManager.h"

namespace hub {
namespace {

void Score(QuestionType type, int points) {
    // Points are dropped when there is no quest manager. The last argument lets a completed quest
    // hide the guiding arrow.
    if (QuestionManager* quests = QuestionManager::instance.Get()) quests->AddQuestionScore(type, points, true);
}

}  // namespace

void QuestionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (foundation::HideTrigger::IsRealPlayer(other)) Score(questionType, questionAdd);
}

void GoToHillTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!foundation::HideTrigger::IsRealPlayer(other)) return;
    Score(QuestionType::GoToHill, 1);
    YG::YG2::MetricaSend(kMetricaName);
}

void TriggerInWorld::OnTriggerEnter(engine::Collider& other) {
    if (foundation::HideTrigger::IsRealPlayer(other)) YG::YG2::MetricaSend(metricaName);
}

}  // namespace hub
