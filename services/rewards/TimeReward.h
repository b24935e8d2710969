// TimeReward: a reward button that unlocks after enough play time. It compares its unlockTime
// twice a second (game time) with the play-time counter of PlaytimeReward, shows the time left
// ("mm:ss", "hh:mm:ss" from an hour; whole seconds, cut) in blue or "Claim!" in green, and pays
// its reward once per run: which rewards were claimed is kept for the run in every scene, never
// saved, so each launch offers them all again.
//
//   0: 1000 coins                    3: 3000 coins
//   1: +3 of hide-and-seek bonuses 0-2, saved, with the bonus notice
//   2: 1 advanced upgrade box, with the killer upgrade notice
//   4: 15 diamonds
//   5: +10 of bonuses 0-2, 5 default upgrade boxes and 3000 coins, with the bonus notice
// Any other id unlocks and hides its button but pays nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace services {

class TimeReward final : public engine::Behaviour {
public:
    static constexpr const char* kClaimText = "Claim!";

    int rewardId = 0;
    int unlockTime = 0;                       // s of play time in this run
    engine::Ref<engine::Text> displayText;    // time left or "Claim!"
    engine::Ref<engine::GameObject> _button;  // hidden once claimed
    engine::Ref<engine::Image> _buttonImage;  // blue while locked, green once unlocked

    // "mm:ss" or "hh:mm:ss" of the whole seconds in `seconds`.
    static std::string TimeLeftText(float seconds);
    // The run's claim of `id` in `world` (any scene).
    static bool IsClaimed(const engine::World& world, int id);

    bool isUnlocked() const noexcept { return _isUnlocked; }

    // Refreshes the text and the tint from the play time now.
    void RefreshDisplay();
    // The button: pays once when unlocked and not yet claimed in this run.
    void ClaimReward();
    void Accept();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Grant();
    engine::Routine WaitForPlaytime();
    engine::Routine RefreshRoutine();

    bool _isInitialized = false;
    bool _isUnlocked = false;
    engine::RoutineHandle _updateRoutine;
};

}  // namespace services
