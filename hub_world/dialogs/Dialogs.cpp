/*
 * Fills the shared dialog page from what a character passes in, and remembers the quest and its
 * trigger for the accept button. OpenDialog shows or hides each optional part on every call,
 * because the page would otherwise keep the look of the character before. AcceptQuestion then
 * hands the remembered pair to the quest manager.
 */
#include "hub_world/dialogs/Dialogs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/texts/UTF.h"
#include "hub_world/dialogs/DialogsTrigger.h"
#include "hub_world/quests/QuestionManager.h"

namespace hub {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// A reward part: shown with "x" and the amount when there is one.
void ShowReward(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::Text>& view, int amount) {
    // An amount of zero or less hides the part and leaves its old text unchanged.
    Show(object, amount > 0);
    if (amount > 0)
        if (engine::Text* text = view.Get()) text->SetText("x" + std::to_string(amount));
}

}  // namespace

void Dialogs::OpenDialog(const foundation::LanguageDirectory& message, QuestionPtr question, bool notQuestion,
                         DialogsTrigger* dialogsTrigger) {
    currentQuestion = std::move(question);
    currentDialogsTrigger = dialogsTrigger;
    Show(_dialogPage, true);
    if (engine::Text* view = _messageView.Get()) view->SetText(foundation::UTF::ReadLanguageDirectory(message));
    Show(_findObjects, false);

    if (const Question* q = currentQuestion.get()) {
        Show(_findObjects, q->questionType == QuestionType::FindUmbrella);
        const QuestionManager* quests = QuestionManager::instance.Get();
        // Compares the quest pointers, not their contents: the button is hidden only when the
        // active entry holds this same quest object.
        const bool active = quests && quests->currentQuestion && quests->currentQuestion->question == currentQuestion;
        Show(button_questionAccept, !active);
        Show(_rewardInfo, q->rewardCoin > 0 || q->rewardDiamond > 0);
        ShowReward(_coinRewardObj, _coinRewardView, q->rewardCoin);
        ShowReward(_diamondRewardObj, _diamondRewardView, q->rewardDiamond);
    } else {
        // A character with nothing to offer shows no reward, not the one of the character before.
        Show(button_questionAccept, false);
        Show(_rewardInfo, false);
        Show(_coinRewardObj, false);
        Show(_diamondRewardObj, false);
    }
    // Comes last so that it overrides the rewards shown above; the accept button and the search
    // hint stay as already set.
    if (notQuestion) {
        Show(_rewardInfo, false);
        Show(_coinRewardObj, false);
        Show(_diamondRewardObj, false);
    }
}

// Hides the page only: the quest and trigger stay remembered until the next OpenDialog replaces
// them.
void Dialogs::CloseDialog() { Show(_dialogPage, false); }

void Dialogs::AcceptQuestion() {
    // Without a quest or a manager nothing is handed over, but the page still closes.
    if (currentQuestion)
        if (QuestionManager* quests = QuestionManager::instance.Get())
            quests->AddQuestion(currentQuestion, currentDialogsTrigger.Get());
    CloseDialog();
}

}  // namespace hub
