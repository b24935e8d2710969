// CheckpointManager: the one manager of a course scene. The start pad starts the run timer, the
// checkpoints move the progress bar, and the finish arch ends the run: the course vehicle's best
// time is kept (and posted when it improves), the reward panel opens, input stops, the level is
// marked as passed and, once all three levels of the vehicle are passed, its completion clothing is
// granted. The course reward itself is paid by the rewarded ad "2", which reads rewardCoin and
// rewardDiamond through services::ICheckpointManager.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace foundation {
class MessageView;
}  // namespace foundation

namespace YG {
struct PlayerData;
}  // namespace YG

namespace hub {

class BicycleControlle;
class Checkpoint;
class InputsManager;

// What a course is ridden on, and what its finish writes and sends.
struct CourseVehicle {
    float YG::PlayerData::*bestTime;
    std::array<bool, 3> YG::PlayerData::*levels;
    const char* leaderboard;
    const char* startEvent;  // empty: the course sends no start event
    const char* endEvent;
    int completionCloth;
};

class CheckpointManager final : public engine::Behaviour, public services::ICheckpointManager {
public:
    static constexpr float TIMER_STEP = 1;  // the shown time changes at most once a second
    static constexpr const char* kRewardPage = "RewardPanel";
    static const CourseVehicle kPogo;
    static const CourseVehicle kBicycle;
    static const CourseVehicle kUmbrella;

    // The scene's instance, set when its object is created.
    inline static engine::Ref<CheckpointManager> instance;

    int difficlityId = 0;  // this level's index in the vehicle's level flags (the game's spelling)
    std::vector<engine::Ref<Checkpoint>> checkpoints;
    int _rewardCoin = 0;
    int _rewardDiamond = 0;
    bool thisPogo = false;  // tested in this order: at most one takes effect
    bool thisBicycle = false;
    bool thisUmbrella = false;
    engine::Ref<InputsManager> _inputsManager;
    engine::Ref<BicycleControlle> _bicycleController;

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::GameObject> _sliderFill;
    engine::Ref<engine::Text> _progressionView;
    engine::Ref<foundation::MessageView> _timerView;
    engine::Ref<engine::Text> _currentTimeResult;
    engine::Ref<engine::Text> _bestTimeResult;
    engine::Ref<engine::Text> _coinAmount;
    engine::Ref<engine::Text> _diamondAmount;

    engine::Ref<Checkpoint> currentCheckpoint;
    float timer = 0;  // seconds of the current run (scaled time)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int rewardCoin() const override { return _rewardCoin; }
    int rewardDiamond() const override { return _rewardDiamond; }

    // The vehicle the course is for (pogo, bicycle, umbrella in that order), or null.
    const CourseVehicle* vehicle() const;
    bool running() const { return static_cast<bool>(timerRoutine_); }
    bool finished() const { return finished_; }

    // The scene's instance when `other` is the real player (tag "Player"); else null.
    static CheckpointManager* ForRealPlayer(engine::Collider& other);

    // Forwards to the scene's instance (nothing in a scene without one).
    static void SetCheckpoint(Checkpoint& checkpoint);
    void _SetCheckpoint(Checkpoint& checkpoint);

    // The start pad: (re)starts the run from 00:00.
    void StartTimer();
    // The finish arch: acts once per load.
    void StopTimer();

    // The reward panel's two buttons: both go back to the hub.
    void GoHome();
    void Continue();

    void InitializationSliders();
    void UpdateProgressionView(const Checkpoint& checkpoint);
    void PanelUpdate(float currentTimer, float bestTime);

private:
    engine::Routine RunTimer();
    engine::RoutineHandle timerRoutine_;
    bool finished_ = false;
};

}  // namespace hub
