// QuestionManager: the hub's single active quest. Quest givers (their dialogs), the vehicle
// pickups and the chain after a finished quest offer quests; jumps, marked trampolines, dancing,
// pickups, the lost pup, the hill top and plain score triggers feed the score. The panel shows the
// quest's text with "score/target"; at the target the quest pays its coins and diamonds and the
// chain offers the bicycle quest, then the pogo-stick quest, while those vehicles are not owned.
// The first bicycle quest of a scene load plays a short camera cut-scene with the input held.
//
// Nothing of a quest is saved: only its reward reaches the record, through the wallet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/texts/LanguageDirectory.h"
#include "hub_character/Neighbours.h"
#include "hub_world/quests/Question.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
namespace services {
class AdvManager;
}

namespace hub {

class Battot;
class DialogsTrigger;
class InputsManager;

class QuestionManager final : public engine::Behaviour, public IQuestionManager {
public:
    static constexpr int kBattotDraw = 4;        // trampolines marked at a time
    static constexpr int kBattotResetAtMost = 3;  // candidates left at which the pool starts over
    // The cut-scene's steps, seconds of game time: camera 1, its notice, camera 2, its notice.
    static constexpr float kCatsceneFirstView = 2.5f;
    static constexpr float kCatsceneNotice = 4;
    static constexpr float kCatsceneSecondView = 2.5f;

    // The scene's instance, set when its object is created.
    inline static engine::Ref<QuestionManager> instance;

    // ---- scene values -------------------------------------------------------------------------
    engine::Ref<engine::Text> questionView;
    engine::Ref<engine::GameObject> questionPanel;
    engine::Ref<InputsManager> _inputsManager;              // held during the cut-scene, optional
    std::vector<engine::Ref<Battot>> _battot;                // the trampolines of the trampoline quest
    std::vector<engine::Ref<engine::GameObject>> _catsceneCameras;  // index 0 is the normal view
    std::vector<std::string> _catsceneSprites;               // the cut-scene notices' icons (1 and 2)
    std::vector<foundation::LanguageDirectory> _catsceneDirectory;  // and their texts
    QuestionPtr _bicycleQuestion;
    QuestionPtr _pogoQuestion;
    engine::Ref<DialogsTrigger> _dialogsTrigger1;  // given with the bicycle quest
    engine::Ref<engine::Transform> _pogoTarget;     // the arrow's target for the pogo-stick quest
    std::string _questCompleteIcon;
    engine::Ref<services::AdvManager> _advManager;  // the persistent one when left empty; optional

    // ---- state --------------------------------------------------------------------------------
    std::optional<QuestionData> currentQuestion;
    engine::Ref<DialogsTrigger> currentDialogs;
    bool questionLoad = false;        // a quest is active
    bool catscenePlaying = false;     // stays true once the cut-scene has started
    bool startMissionBattot = false;  // the trampoline quest is active
    std::vector<engine::Ref<Battot>> _lastSelectedObjects;  // the trampolines marked last time

    // Offers `question`, from the dialog trigger `dialogs` or from none. A vehicle quest whose
    // vehicle is owned starts nothing: the active quest keeps its dialog and the arrow its
    // target, and the offering dialog retires (when it is set to).
    void AddQuestion(QuestionPtr question, DialogsTrigger* dialogs);
    // Score for `type`; with no active quest nothing changes (the trampoline marks neither).
    void AddQuestionScore(QuestionType type, int score, bool needCheckArrow) override;
    // An unmarked quest trampoline: the score drops, never below 0.
    void SubstractionQuestionScore(QuestionType type, int scoreMinus);
    void CompleteQuestion(bool checkNeedArrow);
    void SetStateBattotQuestion(bool state);
    // Marks up to 4 trampolines that were not marked last time (all of them again once 3 or
    // fewer are left).
    void UpdateBattotQuestion();
    void UpdateUI();
    // Activates camera `id` of the cut-scene and deactivates the others.
    void StateCameraCatscene(int id);
    void StartCatscene();

    // The reward notice's header for the platform's language code ("ru", "en", "tr"; empty for
    // any other) and its whole text (empty when the quest pays neither coins nor diamonds).
    static std::string RewardHeader(const std::string& languageCode);
    static std::string RewardMessage(const std::string& languageCode, int rewardCoin, int rewardDiamond);

    // The panel's text for the active quest.
    std::string PanelText() const;

    // hub::IQuestionManager: the vehicle pickups offer their quest without a dialog trigger.
    void AddQuestion(const IQuestion& question, bool withDialog) override;

    void Awake() override;
    void Start() override;

private:
    engine::Routine Catscene();
    void ShowCatsceneNotice(size_t index);
};

}  // namespace hub
