/*
 * Runs the single active quest from offer to reward, and drives the panel, arrow, trampolines and
 * cut-scene that go with it. AddQuestion installs a quest, AddQuestionScore raises its score, and
 * reaching the target calls CompleteQuestion, which pays and may call AddQuestion again for the
 * next vehicle. currentQuestion is the shared state: while it is empty, scoring does nothing and
 * the panel is hidden. Triggers elsewhere reach the manager through instance, which Awake sets.
 */
#include "hub_world/quests/QuestionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/AdBreakTargets.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/texts/UTF.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/InputsManager.h"
#include "hub_world/dialogs/DialogsTrigger.h"
#include "hub_world/quests/Battot.h"
#include "hub_world/world/Arrow.h"
#include "services/ads/AdvManager.h"

namespace hub {
namespace {

// Whether the vehicle a finding quest asks for is owned already (false for every other quest).
bool VehicleOwned(QuestionType type) {
    const YG::PlayerData& data = YG::YG2::saves.playerData;
    switch (type) {
        case QuestionType::FindUmbrella: return data.parachuteEquiped;
        case QuestionType::FindBicycle: return data.bicycleEquiped;
        case QuestionType::FindPogoStick: return data.pogoStickEquiped;
        default: return false;
    }
}

void PointArrow(engine::Transform* target) {
    if (Arrow* arrow = Arrow::instance.Get()) arrow->SetTarget(target);
}

}  // namespace

void QuestionManager::Awake() { instance = this; }

void QuestionManager::Start() {
    // The interstitial scheduler lives across loads; a scene started on its own has none.
    if (!_advManager) _advManager = services::AdvManager::instance;
    UpdateUI();
}

// ---- offering -------------------------------------------------------------------------------------

void QuestionManager::AddQuestion(const IQuestion& offered, bool /*withDialog*/) {
    // Two ways to fail end in the same error: the object is not a Question, or it is one that no
    // shared_ptr owns, for which lock() returns null.
    const auto* question = dynamic_cast<const Question*>(&offered);
    QuestionPtr held = question ? question->weak_from_this().lock() : nullptr;
    if (!held) {
        engine::Log::Error("A quest was offered that is not one of the hub's quests; it is not started", this);
        return;
    }
    AddQuestion(std::move(held), nullptr);
}

void QuestionManager::AddQuestion(QuestionPtr question, DialogsTrigger* dialogs) {
    if (!question) {
        engine::Log::Error("A quest was offered without its data; nothing starts", this);
        return;
    }
    // A vehicle that is owned needs no finding. The offer is refused before anything of the active
    // quest moves: it keeps its dialog (which pays out and retires it later) and the arrow keeps
    // showing its way. The offering character still retires.
    if (VehicleOwned(question->questionType)) {
        if (dialogs) {
            dialogs->DisableDialog();
            dialogs->SetEnabled(false);
        }
        return;
    }

    // Stored even when null, so a quest started without a dialog cannot close the previous quest's
    // dialog on completion.
    currentDialogs = dialogs;
    if (dialogs) {
        if (engine::Transform* target = dialogs->target.Get()) PointArrow(target);
        else Arrow::HideArrow();
    }
    // Comes after the dialog's target so that the pogo target wins. A quest of another type
    // without a dialog leaves the arrow as it is.
    if (question->questionType == QuestionType::FindPogoStick) PointArrow(_pogoTarget.Get());

    // Replaces any quest still active, and its score is lost. The target is copied, so scoring
    // compares against this record and not the asset.
    currentQuestion = QuestionData{question, 0, question->needScore};
    if (!question->metricaName.empty()) YG::YG2::MetricaSend(question->metricaName);
    // Called for every type: a trampoline quest draws its first marks, and any other quest clears
    // marks left from before.
    SetStateBattotQuestion(question->questionType == QuestionType::JumpBattot);
    // The flag is raised before the coroutine starts, so a repeated offer of the bicycle quest
    // while it is set does not start a second run over the same cameras.
    if (question->questionType == QuestionType::FindBicycle && !catscenePlaying) {
        catscenePlaying = true;
        StartCatscene();
    }
    questionLoad = true;
    UpdateUI();
}

// ---- scoring --------------------------------------------------------------------------------------

void QuestionManager::AddQuestionScore(QuestionType type, int score, bool needCheckArrow) {
    if (!currentQuestion) return;
    if (currentQuestion->question->questionType == type) {
        currentQuestion->currentScore += score;
        // Overshooting also completes: at 4 of 5, adding 3 gives 7. After this call
        // currentQuestion may be empty or already hold the next quest, so nothing from before it
        // may be reused.
        if (currentQuestion->currentScore >= currentQuestion->needScore) CompleteQuestion(needCheckArrow);
    }
    // Runs even when the active quest is of another type or the last one has just completed;
    // UpdateBattotQuestion then ends by clearing the marks, because startMissionBattot is false.
    if (type == QuestionType::JumpBattot) UpdateBattotQuestion();
    UpdateUI();
}

void QuestionManager::SubstractionQuestionScore(QuestionType type, int scoreMinus) {
    // The score stops at 0, so a wrong landing at 0 costs nothing, and losing points never ends
    // the quest.
    if (!currentQuestion) return;
    if (currentQuestion->question->questionType == type)
        currentQuestion->currentScore = std::max(0, currentQuestion->currentScore - scoreMinus);
    UpdateUI();
}

std::string QuestionManager::RewardHeader(const std::string& languageCode) {
    if (languageCode == "ru") return "Вы получили награду:";
    if (languageCode == "en") return "You have received a reward:";
    if (languageCode == "tr") return "Odulu aldiniz:";
    return {};
}

std::string QuestionManager::RewardMessage(const std::string& languageCode, int rewardCoin, int rewardDiamond) {
    // A reward of 0 contributes no text. For "en" with 100 coins and no diamonds, the result is
    // the header, a line break, then 100 with the coin sprite; with both at 0 it is empty, which
    // the caller takes as no notice.
    const std::string coins = rewardCoin > 0 ? std::to_string(rewardCoin) + foundation::text::TextToSprite("\U0001F601") : "";
    const std::string diamonds =
        rewardDiamond > 0 ? std::to_string(rewardDiamond) + foundation::text::TextToSprite("\U0001F602") : "";
    if (coins.empty() && diamonds.empty()) return {};
    return RewardHeader(languageCode) + "\n" + coins + " " + diamonds;
}

void QuestionManager::CompleteQuestion(bool checkNeedArrow) {
    const YG::PlayerData& owned = YG::YG2::saves.playerData;
    // Stands before the check for an active quest, so the arrow is hidden once both vehicles are
    // owned even if no quest is running.
    if (checkNeedArrow && owned.bicycleEquiped && owned.pogoStickEquiped) Arrow::HideArrow();
    if (!currentQuestion || !currentQuestion->question) return;
    // A handle of its own keeps the quest data alive after currentQuestion is reset below.
    const QuestionPtr question = currentQuestion->question;

    if (question->questionType == QuestionType::LeapOfFaith) YG::YG2::MetricaSend("LeapOfFaith_end");
    // The notice belongs to the boot scene's build index alone; the hub pays without one.
    if (world().activeSceneIndex() == 0) {
        const std::string message =
            RewardMessage(services::FacadeLanguageCode(), question->rewardCoin, question->rewardDiamond);
        if (!message.empty())
            foundation::NotificationManager::SetNotification(message, _questCompleteIcon, foundation::MessageType::Default);
    }
    // Must run before the chain at the end, where AddQuestion overwrites currentDialogs.
    if (DialogsTrigger* dialogs = currentDialogs.Get(); dialogs && dialogs->needDisableAfterComplete)
        dialogs->DisableDialog();
    // Both payments run, a reward of 0 too (each plays the money sound and saves).
    foundation::ValueSystem::AddBalance(question->rewardCoin, foundation::ValueType::Coin);
    foundation::ValueSystem::AddBalance(question->rewardDiamond, foundation::ValueType::Diamond);

    // The finished quest is cleared before the chain is offered; clearing afterwards would wipe
    // the quest that AddQuestion has just installed. If both vehicles are owned, the manager stays
    // without a quest.
    currentQuestion.reset();
    questionLoad = false;
    SetStateBattotQuestion(false);
    UpdateUI();

    // The chain: the vehicles not owned yet, the bicycle first.
    if (!owned.bicycleEquiped) AddQuestion(_bicycleQuestion, _dialogsTrigger1.Get());
    else if (!owned.pogoStickEquiped) AddQuestion(_pogoQuestion, nullptr);
}

std::string QuestionManager::PanelText() const {
    if (!currentQuestion) return {};
    // With 2 of 5 done, the panel shows the description followed by "2/5".
    return fmt::format("{} {}/{}", foundation::UTF::ReadLanguageDirectory(currentQuestion->question->questionDescription),
                       currentQuestion->currentScore, currentQuestion->needScore);
}

void QuestionManager::UpdateUI() {
    if (engine::GameObject* panel = questionPanel.Get()) panel->SetActive(currentQuestion.has_value());
    if (!currentQuestion) return;
    if (engine::Text* view = questionView.Get()) view->SetText(PanelText());
}

// ---- the trampoline quest -------------------------------------------------------------------------

void QuestionManager::SetStateBattotQuestion(bool state) {
    // Set before the draw, because UpdateBattotQuestion reads this flag at its end and would
    // remove its own marks if it were still false.
    startMissionBattot = state;
    if (state) {
        UpdateBattotQuestion();
        return;
    }
    for (const auto& ref : _battot)
        if (Battot* b = ref.Get()) b->SetStateRight(false);
}

void QuestionManager::UpdateBattotQuestion() {
    engine::Log::Info("Обновляем грибочки", this);
    // Dead references and repeated entries are dropped, so a trampoline listed twice is not drawn
    // twice or given a double chance.
    std::vector<Battot*> all;
    for (const auto& ref : _battot)
        if (Battot* b = ref.Get(); b && std::find(all.begin(), all.end(), b) == all.end()) all.push_back(b);
    for (Battot* b : all) b->SetStateRight(false);

    std::vector<Battot*> candidates;
    for (Battot* b : all) {
        // Leaves out the trampolines of the previous draw, so the player has to move on to others.
        // Only that one draw is remembered: after A and B, then C and D, A and B are available
        // again.
        bool last = std::any_of(_lastSelectedObjects.begin(), _lastSelectedObjects.end(),
                                [b](const engine::Ref<Battot>& r) { return r.Get() == b; });
        if (!last) candidates.push_back(b);
    }
    // When too few others remain, the exclusion is lifted and every trampoline can be drawn, so a
    // small set does not run dry.
    if (int(candidates.size()) <= kBattotResetAtMost) {
        candidates = all;
        _lastSelectedObjects.clear();
    }
    std::vector<engine::Ref<Battot>> drawn;
    engine::Random& random = engine::Random::Shared();
    // Each pick is erased from the candidates, so the draws are distinct; with fewer candidates
    // than kBattotDraw, all of them are taken.
    while (!candidates.empty() && int(drawn.size()) < kBattotDraw) {
        const int pick = random.Range(0, int(candidates.size()));
        drawn.emplace_back(candidates[size_t(pick)]);
        candidates.erase(candidates.begin() + pick);
    }
    for (const auto& ref : drawn)
        if (Battot* b = ref.Get()) b->SetStateRight(true);
    _lastSelectedObjects = std::move(drawn);
    // Outside a trampoline quest the draw is still remembered, but no mark stays visible.
    if (!startMissionBattot)
        for (Battot* b : all) b->SetStateRight(false);
}

// ---- the bicycle cut-scene ------------------------------------------------------------------------

void QuestionManager::StateCameraCatscene(int id) {
    // Exactly the camera at index id is switched on and the others off, so an id outside the list
    // turns them all off. Empty entries are skipped but keep their place in the numbering.
    for (size_t i = 0; i < _catsceneCameras.size(); ++i)
        if (engine::GameObject* camera = _catsceneCameras[i].Get()) camera->SetActive(int(i) == id);
}

void QuestionManager::StartCatscene() { StartCoroutine(Catscene()); }

void QuestionManager::ShowCatsceneNotice(size_t index) {
    // A missing text skips the notice without stopping the cut-scene, while a missing icon only
    // leaves the icon name empty.
    if (index >= _catsceneDirectory.size()) return;
    const std::string icon = index < _catsceneSprites.size() ? _catsceneSprites[index] : std::string{};
    foundation::NotificationManager::SetNotification(foundation::UTF::ReadLanguageDirectory(_catsceneDirectory[index]), icon,
                                                     foundation::MessageType::Default);
}

engine::Routine QuestionManager::Catscene() {
    engine::Log::Info("Start catscene", this);
    // Input and advertising are held from here until the matching lines at the end, so an added
    // early exit would have to release both.
    if (InputsManager* input = _inputsManager.Get()) input->notActive = true;
    if (services::AdvManager* adv = _advManager.Get()) adv->stopAdv = true;
    StateCameraCatscene(1);
    co_await engine::WaitForSeconds(kCatsceneFirstView);
    ShowCatsceneNotice(1);
    co_await engine::WaitForSeconds(kCatsceneNotice);
    StateCameraCatscene(2);
    co_await engine::WaitForSeconds(kCatsceneSecondView);
    ShowCatsceneNotice(2);
    co_await engine::WaitForSeconds(kCatsceneNotice);
    StateCameraCatscene(0);
    // The references are resolved again instead of keeping pointers across the waits, since either
    // object may be destroyed while the coroutine is suspended.
    if (services::AdvManager* adv = _advManager.Get()) adv->stopAdv = false;
    if (InputsManager* input = _inputsManager.Get()) input->notActive = false;
    co_await engine::NextFrame();
}

}  // namespace hub
