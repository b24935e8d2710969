/*
 * Runs one attempt at a course, from the start pad to the finish arch. Start puts the progress
 * display in its empty state, SetCheckpoint moves it forward, and StartTimer launches a coroutine
 * that adds up frame time until StopTimer ends it. StopTimer then works in a fixed order: best
 * time, result texts, reward page, saves. The flag finished_ closes both StartTimer and StopTimer
 * after the first finish, and vehicle() picks the record of save fields, event names and clothing
 * id they work with.
 */
#include "hub_world/courses/CheckpointManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/kit/MessageView.h"
#include "foundation/kit/PageManager.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/CardTargets.h"
#include "foundation/texts/TextUtility.h"
#include "foundation/texts/UTF.h"
#include "hub_character/InputsManager.h"
#include "hub_character/Player.h"
#include "hub_character/vehicles/BicycleControlle.h"
#include "hub_world/courses/Checkpoint.h"
#include "hub_world/courses/CourseTime.h"

namespace hub {

namespace {

using foundation::LanguageDirectory;
using YG::PlayerData;

const LanguageDirectory kProgress{"Прогресс ", "Progress ", "Ilerleme "};
const LanguageDirectory kPassed{"Вы прошли карту", "You passed the card", "Icin karti gectiniz"};
const LanguageDirectory kBest{"Ваше лучшее время: ", "You passed the card for: ", "Icin karti gectiniz: "};

}  // namespace

// The umbrella's times go to the bicycle's board: those are the boards the platform has.
const CourseVehicle CheckpointManager::kPogo{&PlayerData::bestTimePogo1, &PlayerData::pogoLvls, "TopTimePogo1",
                                             "StartPogoMission1", "EndPogoMission1", 8};
// The first two entries are pointers to members of the save record, so StopTimer reads and writes
// each vehicle's time and level flags through the same data.*(v->...) expressions.
const CourseVehicle CheckpointManager::kBicycle{&PlayerData::bestTimeBicycle1, &PlayerData::bicycleLvls,
                                                "TopTimeBicycle1new", "StartBicycleMission1",
                                                "EndBicycleMission1", 9};
const CourseVehicle CheckpointManager::kUmbrella{&PlayerData::bestUmbrella, &PlayerData::umbrellaLvls,
                                                 "TopTimeBicycle1new", "", "EndUmbrellaMission", 7};

void CheckpointManager::Awake() { instance = this; }

void CheckpointManager::OnDestroy() {
    // Clears the reference only while it still points here: if another manager's Awake has already
    // taken it over, clearing it would cut that one off.
    if (instance == this) instance = {};
}

void CheckpointManager::Start() { InitializationSliders(); }

// The addresses of the static records are returned, which is why StopTimer can tell the vehicles
// apart by comparing pointers.
const CourseVehicle* CheckpointManager::vehicle() const {
    if (thisPogo) return &kPogo;
    if (thisBicycle) return &kBicycle;
    if (thisUmbrella) return &kUmbrella;
    return nullptr;
}

CheckpointManager* CheckpointManager::ForRealPlayer(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    const Player* player = other.gameObject()->GetComponentInParent<Player>(true);
    return player && player->thisRealPlayer ? instance.Get() : nullptr;
}

void CheckpointManager::SetCheckpoint(Checkpoint& checkpoint) {
    if (CheckpointManager* manager = instance.Get()) manager->_SetCheckpoint(checkpoint);
}

void CheckpointManager::_SetCheckpoint(Checkpoint& checkpoint) {
    // Progress does not go backwards: after checkpoint 3, touching checkpoint 1 changes nothing.
    // An equal id passes and just redraws the same values.
    if (const Checkpoint* current = currentCheckpoint.Get();
        current && checkpoint.checkpointId < current->checkpointId)
        return;
    currentCheckpoint = &checkpoint;
    UpdateProgressionView(checkpoint);
}

void CheckpointManager::GoHome() { world().LoadScene(scenes::ToInt(scenes::SceneIndex::Hub)); }

void CheckpointManager::Continue() { GoHome(); }

void CheckpointManager::InitializationSliders() {
    // The maximum is the checkpoint count because UpdateProgressionView sets id + 1: with 6
    // checkpoints, id 5 fills the bar.
    if (engine::Slider* slider = _slider.Get()) slider->SetMaxValue(static_cast<float>(checkpoints.size()));
    if (engine::Text* text = _progressionView.Get())
        text->SetText(foundation::text::Pick(kProgress, foundation::DeviceTextLanguage()) + "0%");
}

void CheckpointManager::UpdateProgressionView(const Checkpoint& checkpoint) {
    // Ids start at 0, so id 1 of 6 puts the slider at 2. ProgressPercent gets the raw id below
    // because it adds the 1 itself.
    const int reached = checkpoint.checkpointId + 1;
    if (engine::Slider* slider = _slider.Get()) slider->SetValue(static_cast<float>(reached));
    if (engine::GameObject* fill = _sliderFill.Get()) fill->SetActive(reached > 0);
    if (engine::Text* text = _progressionView.Get()) {
        const int percent = ProgressPercent(checkpoint.checkpointId, static_cast<int>(checkpoints.size()));
        text->SetText(fmt::format("{}{}%", foundation::text::Pick(kProgress, foundation::DeviceTextLanguage()),
                                  percent));
    }
}

void CheckpointManager::PanelUpdate(float /*currentTimer*/, float bestTime) {
    if (engine::Text* text = _currentTimeResult.Get())
        text->SetText(foundation::UTF::ReadLanguageDirectory(kPassed));
    // The line is blank when no best time exists, for example when the finish is reached with the
    // timer still at 0 and nothing stored.
    if (engine::Text* text = _bestTimeResult.Get())
        text->SetText(bestTime > 0 ? foundation::UTF::ReadLanguageDirectory(kBest) + FormatTime(bestTime) : "");
    if (engine::Text* text = _coinAmount.Get()) text->SetText(std::to_string(_rewardCoin));
    if (engine::Text* text = _diamondAmount.Get()) text->SetText(std::to_string(_rewardDiamond));
}

void CheckpointManager::StartTimer() {
    // Nothing sets finished_ back to false, so after a finish the start pad stays inert for this
    // manager's lifetime.
    if (finished_) return;
    if (foundation::MessageView* view = _timerView.Get()) view->gameObject()->SetActive(true);
    // The earlier coroutine must stop first, or two of them would add deltaTime to the same timer
    // and the run would count double.
    if (timerRoutine_) StopCoroutine(timerRoutine_);
    // The dereference tests the first character of the name, so startEvent must point to a string
    // and may not be null.
    if (const CourseVehicle* v = vehicle(); v && *v->startEvent) YG::YG2::MetricaSend(v->startEvent);
    timerRoutine_ = StartCoroutine(RunTimer());
}

engine::Routine CheckpointManager::RunTimer() {
    timer = 0;
    float shown = 0;
    if (foundation::MessageView* view = _timerView.Get()) {
        view->Show(0);
        view->SetMessage(FormatTime(0));
    }
    // The loop has no exit of its own: StartTimer and StopTimer end it through timerRoutine_.
    for (;;) {
        co_await engine::NextFrame();
        timer += Time().deltaTime;
        // With frames of 0.4 s the text changes at 1.2 s (00:01) and next at 2.4 s (00:02). The
        // timer itself keeps every fraction, and that is what the best time uses.
        if (timer - shown >= TIMER_STEP) {
            shown = timer;
            if (foundation::MessageView* view = _timerView.Get()) view->SetMessage(FormatTime(timer));
        }
    }
}

void CheckpointManager::StopTimer() {
    if (finished_) return;  // a rider sliding out and back in gets no second finish
    finished_ = true;
    if (timerRoutine_) StopCoroutine(timerRoutine_);
    // An empty handle makes running() false. The timer keeps its value, which is read below.
    timerRoutine_ = {};
    InputsManager* inputs = _inputsManager.Get();
    if (inputs) inputs->screenClamped = false;

    PlayerData& data = YG::YG2::saves.playerData;
    const CourseVehicle* v = vehicle();
    // Without a vehicle the reward page still opens and a card is still granted, but no time,
    // level flag or event is recorded.
    if (v) {
        if (v == &kBicycle) {
            if (BicycleControlle* bicycle = _bicycleController.Get()) bicycle->SetEnabled(false);
            engine::Log::Info(fmt::format("Уровень велосипеда пройден: {}", difficlityId), this);
        }
        // With 80 s stored, a run of 75 s is stored and posted, while one of 90 s leaves 80 and
        // posts nothing. A timer of 0 never replaces a record.
        const BestTimeResult best = KeepBestTime(data.*(v->bestTime), timer);
        data.*(v->bestTime) = best.stored;
        if (best.replaced) YG::YG2::SetLeaderboard(v->leaderboard, best.stored);
        PanelUpdate(timer, best.stored);
        YG::YG2::MetricaSend(v->endEvent);
    }

    foundation::PageManager::OpenPageByName(kRewardPage);
    if (foundation::MessageView* view = _timerView.Get()) view->gameObject()->SetActive(false);
    if (inputs) inputs->notActive = true;

    // The saves below share a frame: the record is held so that one write carries the card, the
    // level flag and the clothing together (a quit right after the finish keeps them all).
    YG::YG2::SaveHold hold;
    services::GrantRandomCard(world());
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayWin(false);
    YG::YG2::SaveProgress();
    if (!v) return;

    std::array<bool, 3>& levels = data.*(v->levels);
    // The range is checked before the cast because a negative id would turn into a huge index.
    if (difficlityId >= 0 && difficlityId < static_cast<int>(levels.size())) {
        levels[static_cast<size_t>(difficlityId)] = true;
    } else {
        engine::Log::Error(fmt::format("[CheckpointManager] difficlityId {} is not a level (0 to 2)", difficlityId),
                           this);
    }
    YG::YG2::SaveProgress();
    if (v == &kPogo) engine::Log::Info("УРОВЕНЬ ПРОЙДЕН!", this);
    if (v == &kBicycle) engine::Log::Info(fmt::format("Уровень велосипеда пройден: {}", difficlityId), this);

    // levels refers to the save record itself, so the flag set just above already counts here.
    const bool allPassed = levels[0] && levels[1] && levels[2];
    if (!allPassed) return;
    // The HasCloth test keeps a replay from granting the item twice. If the scene has no clothing
    // manager, the flags stay set and a later finish tries again.
    if (services::IClothManager* clothes = services::FindInScene<services::IClothManager>(world());
        clothes && !clothes->HasCloth(v->completionCloth))
        clothes->AddCloth(v->completionCloth, true);
    YG::YG2::SaveProgress();
}

}  // namespace hub
