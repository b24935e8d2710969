// Question: one quest of the hub as data (data/hub/quests.json): what the player must do (its
// type and target score), the text of the quest panel, the analytics name sent when it starts and
// the coins and diamonds it pays. QuestionData is the run-time record of the active quest.
#pragma once

#include <memory>
#include <string>

#include "foundation/texts/LanguageDirectory.h"
#include "hub_character/Neighbours.h"

namespace hub {

// Held by shared_ptr (scenes and lists own them); the quest manager takes its own handle from a
// plain reference through enable_shared_from_this.
struct Question final : IQuestion, std::enable_shared_from_this<Question> {
    std::string id;                                   // the quest's name in the data file
    foundation::LanguageDirectory questionDescription;  // the panel's text, before the score
    std::string metricaName;                          // sent when the quest starts; may be empty
    int needScore = 1;                                // the target
    QuestionType questionType = QuestionType::Jump;
    int rewardCoin = 0;
    int rewardDiamond = 0;
};

using QuestionPtr = std::shared_ptr<const Question>;

// The active quest: its asset, the score so far and the target copied from the asset.
struct QuestionData {
    QuestionPtr question;
    int currentScore = 0;
    int needScore = 0;
};

}  // namespace hub
