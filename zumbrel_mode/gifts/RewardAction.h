// RewardAction: a reward zone in the world. The real player standing in it asks for a rewarded
// advertisement under the zone's reward id; the zone then rests for `cooldownMinutes` with a
// countdown on its sign instead of its title. LockLaserWall_Reward is the same zone (the
// rewarded base lock).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class TextMesh3D;
}  // namespace engine

namespace zumbrel {

class RewardAction : public engine::Behaviour {
public:
    std::string rewardId;
    float cooldownMinutes = 5;  // 0 or less: no rest (asks again on every physics step)
    engine::Ref<engine::TextMesh3D> titleText;  // the sign's title, shown while ready
    engine::Ref<engine::TextMesh3D> timerText;  // the sign's countdown, shown while resting
    bool _isOnCooldown = false;
    float _remainingTime = 0;  // seconds of the rest left

    void ExecuteCustomAction();
    void StartCooldown();
    void EndCooldown();
    void ResetUI();
    void UpdateTimerDisplay();

    void Awake() override { ResetUI(); }
    void OnTriggerStay(engine::Collider& other) override;

private:
    engine::Routine Countdown();
    engine::RoutineHandle countdown_;
};

class LockLaserWall_Reward final : public RewardAction {};

}  // namespace zumbrel
