// Dialogs: the hub's one dialog page. It shows a character's line; for a character offering a
// quest it also shows the quest's reward (coins, diamonds), the search hint of the umbrella quest
// and an accept button, which hands the quest to the quest manager. The accept button is left out
// while that very quest is the active one. A character without a quest shows no reward at all.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_world/quests/Question.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace hub {

class DialogsTrigger;

class Dialogs final : public engine::Behaviour {
public:
    static constexpr const char* kPageName = "Dialog";

    // The scene's instance, set when its object is created.
    inline static engine::Ref<Dialogs> manager;

    // ---- state --------------------------------------------------------------------------------
    QuestionPtr currentQuestion;
    engine::Ref<DialogsTrigger> currentDialogsTrigger;

    // ---- scene values -------------------------------------------------------------------------
    engine::Ref<engine::GameObject> _dialogPage;
    engine::Ref<engine::Text> _messageView;
    engine::Ref<engine::GameObject> _rewardInfo;
    engine::Ref<engine::GameObject> _coinRewardObj;
    engine::Ref<engine::GameObject> _diamondRewardObj;
    engine::Ref<engine::Text> _coinRewardView;
    engine::Ref<engine::Text> _diamondRewardView;
    engine::Ref<engine::GameObject> _findObjects;  // shown for the umbrella quest
    engine::Ref<engine::GameObject> button_questionAccept;

    void OpenDialog(const foundation::LanguageDirectory& message, QuestionPtr question, bool notQuestion,
                    DialogsTrigger* dialogsTrigger);
    void CloseDialog();
    // The accept button: the remembered quest goes to the quest manager, and the page closes.
    void AcceptQuestion();

    void Awake() override { manager = this; }
};

}  // namespace hub
