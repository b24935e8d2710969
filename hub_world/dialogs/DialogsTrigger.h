// DialogsTrigger: a character of the hub who talks. Walking up shows the interaction prompt; its
// button opens the dialog page with the character's line and, when the character offers a quest,
// the reward and an accept button. Walking away closes the page. A character set to retire does
// so once its quest is done: its listed objects go and it takes no more interaction.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/controls/Interaction.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_world/quests/Question.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hub {

class DialogsTrigger final : public foundation::Interaction {
public:
    foundation::LanguageDirectory message;        // the line
    QuestionPtr question;                         // the quest offered, or none
    engine::Ref<engine::Transform> target;        // the arrow's target while its quest is active, optional
    bool notQuestion = false;                     // the page shows no reward information
    bool needDisableAfterComplete = false;        // retires once its quest is done
    std::vector<engine::Ref<engine::GameObject>> DestroyObjectsAfterComplete;

    void Action() override;
    void ShowInteraction(engine::Collider& other) override;
    void HideInteraction() override;
    // Retires the character (only with needDisableAfterComplete): its objects are destroyed and
    // the trigger takes no more interaction.
    void DisableDialog();
};

}  // namespace hub
