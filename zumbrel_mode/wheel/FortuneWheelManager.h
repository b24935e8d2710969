// FortuneWheelManager: the wheel page of the Zumbrel mode. A turn draws a sector by weight, spins
// the wheel for 4 s (a smooth start and stop, five full turns and more) onto that sector and then
// pays it. A paid turn costs 50 diamonds; the free turn comes back a set time after the last one,
// whose local time stays in the device's preferences ("LastFreeTurnTimeTicks", ticks as decimal
// text) and counts down on the free button.
//
// Only one spin at a time: every turn is refused while the wheel spins. A wheel with creature
// sectors does not turn while the real player's base is full (nothing is paid, the free turn is
// kept, the base shows its notice).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Clock.h"
#include "zumbrel_mode/wheel/FortuneWheelSector.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace zumbrel {

class FortuneWheelManager final : public engine::Behaviour {
public:
    static constexpr const char* LAST_FREE_TURN_TIME_NAME = "LastFreeTurnTimeTicks";
    static constexpr int32_t kPaidTurnPrice = 50;  // diamonds
    static constexpr float kSpinSeconds = 4;
    static constexpr float kExtraTurns = 1800;     // degrees added to the sector's angle

    engine::Ref<engine::Button> PaidTurnButton;
    engine::Ref<engine::Button> FreeTurnButton;        // disabled while the free turn waits
    engine::Ref<engine::Text> FreeTurnTimerText;       // the free button's label: ready or the time left
    std::string freeTurnReadyText = "FREE";
    engine::Ref<engine::Transform> Circle;
    engine::Ref<engine::GameObject> CloseWheel;
    bool _isStarted = false;
    std::vector<FortuneWheelSector> Sectors;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    int TimerMaxHours = 0, TimerMaxMinutes = 0, TimerMaxSeconds = 10;
    engine::DateTime _nextFreeTurnTime;
    bool IsFreeTurnEnabled = true;
    std::optional<size_t> _finalSector;  // index into Sectors of the running spin

    // Time left until the free turn, as UpdateFreeTurnTimer worked it out.
    int hoursLeft = 0, minutesLeft = 0, secondsLeft = 0;

    // Pays 50 diamonds, then a paid turn (nothing is paid when the turn would be refused).
    void TurnWheelButtonClick();
    // The free turn, once it is due.
    void TurnWheelForFree();
    // A turn that charges nothing; the wheel page binds it to no button.
    void TurnWheelForCoins() { TurnWheel(false); }
    // The draw and the start of the spin; false when refused (spinning, or a full base with
    // creature sectors).
    bool TurnWheel(bool free);
    void SetNextFreeTime();
    void UpdateFreeTurnTimer();
    void ShowTurnButtons();
    bool FreeTurnDue() const;

    static void EnableButton(engine::Button* button);
    static void DisableButton(engine::Button* button);
    void EnablePaidTurnButton() { EnableButton(PaidTurnButton.Get()); }
    void DisablePaidTurnButton() { DisableButton(PaidTurnButton.Get()); }
    void ShowPaidTurnButton();
    void ShowFreeTurnButton();
    // Forgets the last free turn (the next start of the wheel stores a fresh one).
    void ResetTimer();

    void RewardCoins(int32_t amount);
    void RewardDiamonds(int32_t amount);
    void RewardZumbrel(const std::string& zumbrelId);

    // The angle (degrees) that brings sector `index` of `count` under the pointer.
    static float SectorAngle(size_t index, size_t count);
    // The sector a draw of `r` (1..sum of weights) picks: the first whose running sum reaches r;
    // the first sector when none does.
    size_t SectorForDraw(int64_t r) const;
    // The smooth 0..1 curve of the spin at t in 0..1.
    static float SpinCurve(float t);

    void Awake() override;
    void Update() override;

private:
    std::optional<engine::DateTime> ReadLastFreeTurn() const;
    void StoreNowAsLastFreeTurn();
    engine::DateTime Now() const;
    bool BaseRefusesCreature() const;
    void Pay(const WheelReward& reward);
};

}  // namespace zumbrel
