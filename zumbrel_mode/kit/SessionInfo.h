// SessionInfo: the Zumbrel mode's bonuses. Money x2 (the real player's slots earn double) and luck
// x2 (the upper rarities count twice in the market's pick) are on for the whole run from the
// component's start and never go off; strength is a timed bonus of 180 s. A single instance
// survives scene loads; a later copy destroys itself. Nothing here is saved.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"

namespace engine {
class Text;
}

namespace zumbrel {

enum class BonusType_Zumbrel : int32_t { MoneyX2 = 0, LuckyX2 = 1, Strength = 2 };

class SessionInfo final : public engine::Behaviour, public services::ISessionInfo {
public:
    inline static engine::Ref<SessionInfo> instance;

    static constexpr float MONEY_X2_DURATION = 180;   // seconds of a timed grant
    static constexpr float LUCKY_X2_DURATION = 180;
    static constexpr float STRENGTH_DURATION = 180;

    bool moneyX2Active = false;
    bool luckyX2Active = false;
    bool strengthActive = false;

    // Markers shown while a bonus is on, and the countdowns ("{0:00}:{1:00}"); all optional. The
    // money and luck countdowns are written but stay hidden: those bonuses never run out.
    engine::Ref<engine::GameObject> _viewMoneyX2;
    engine::Ref<engine::Text> _timerMoneyX2;
    engine::Ref<engine::GameObject> _viewLuckyX2;
    engine::Ref<engine::Text> _timerLuckyX2;
    engine::Ref<engine::GameObject> _strength;
    engine::Ref<engine::Text> _timerStrength;

    // A newly built scene hands its markers to the instance that lives on from an earlier scene;
    // they show the bonuses' state at once.
    struct Markers {
        engine::GameObject* moneyX2 = nullptr;
        engine::Text* moneyX2Timer = nullptr;
        engine::GameObject* luckyX2 = nullptr;
        engine::Text* luckyX2Timer = nullptr;
        engine::GameObject* strength = nullptr;
        engine::Text* strengthTimer = nullptr;
    };
    void UseMarkers(const Markers& markers);

    // Grants the bonus for 180 s, restarting its timer when it runs; refused (with a log line)
    // before the start-up or while the application quits.
    void AddBonusType(BonusType_Zumbrel type);
    // The rewarded-ad grant ("7" money x2, "6" luck x2, "StrengthReward").
    void AddBonusType(services::BonusType_Zumbrel type) override { AddBonusType(BonusType_Zumbrel(int32_t(type))); }

    // The flags, answered only while the component is valid (started, active, not quitting).
    bool IsMoneyX2Active() const { return IsValid() && moneyX2Active; }
    bool IsLuckyX2Active() const { return IsValid() && luckyX2Active; }
    bool IsStrengthActive() const override { return IsValid() && strengthActive; }
    // The same through the instance; false when there is none.
    static bool MoneyX2() { return instance && instance->IsMoneyX2Active(); }
    static bool LuckyX2() { return instance && instance->IsLuckyX2Active(); }

    bool IsValid() const { return isInitialized && !isApplicationQuitting && isActiveAndEnabled(); }

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override { isApplicationQuitting = true; }
    void OnDestroy() override;

private:
    void ActivateBonus(BonusType_Zumbrel type);
    void DeactivateBonus(BonusType_Zumbrel type);
    void UpdateTimerText(BonusType_Zumbrel type, float seconds);
    // The scene's player controller takes the strength bonus on or off.
    void ApplyLadderX2(bool state);
    engine::Routine BonusTimer(BonusType_Zumbrel type, float duration);

    std::array<engine::RoutineHandle, 3> timers_{};
    bool isInitialized = false;
    bool isApplicationQuitting = false;
    bool duplicate_ = false;
};

}  // namespace zumbrel
