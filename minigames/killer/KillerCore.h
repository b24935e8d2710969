// KillerCore: the killer round of a location. The real player, the bot fighters and the spawned
// mobs fight for 90 s while a board ranks everyone by mobs killed. The time running out is a win
// (a card and the difficulty reward); the real player dying first is a defeat (the reward alone).
// Either way the reward panel shows the survived time and the coins picked up, and its button goes
// back to the lobby. The round's difficulty comes from the lobby's portal in the static HardLvl.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/DamageNumberSpawner.h"
#include "foundation/pickups/Coin.h"
#include "foundation/targets/RewardTargets.h"
#include "hub_character/Neighbours.h"

namespace engine {
class Text;
}

namespace hub {
class InputsManager;
class Player;
}  // namespace hub

namespace minigames {

class MobSpawner;

class KillerCore : public engine::Behaviour,
                   public hub::IKillerRound,
                   public services::IKillerCore,
                   public foundation::IKillerCoinCount {
public:
    static constexpr float kRoundSeconds = 90;
    static constexpr int kMinimumRoundCoins = 100;  // what the panel shows (and reward "4" pays) at least
    static constexpr const char* kRewardPage = "RewardPanel";
    static constexpr const char* kEndEvent = "KillerEnd";

    // One row of the board.
    struct DisplayBoard {
        engine::Ref<engine::Text> nickname;
        engine::Ref<engine::Text> score;
    };

    inline static engine::Ref<KillerCore> manager;
    // The difficulty of the running location, 1..4; 0 until a lobby portal sets it. Kept across
    // scene loads.
    inline static int HardLvl = 0;

    engine::Ref<MobSpawner> mobSpawner;
    std::vector<DisplayBoard> boards;
    std::vector<engine::Ref<hub::Player>> players;
    std::vector<engine::Ref<hub::Player>> sortedPlayers;
    engine::Ref<engine::Text> _timerEnd;
    engine::Ref<engine::Text> _timerLive;
    int coinCollectAmount = 0;  // coins picked up in this round
    engine::Ref<engine::Text> _textCoinAmount;
    engine::Ref<hub::InputsManager> _inputsManager;
    float checkInterval = 0.5f;
    float timer = 0;
    float timerRound = 0;
    float timerLive = 0;
    // Arms the bots at the round's start (their weapons by the difficulty); set by the scene.
    std::function<void(KillerCore&)> armBots;
    // The floating damage numbers over hurt mobs; set by the scene.
    engine::Ref<engine::DamageNumberSpawner> damagePopup;

    // "mm:ss" of the whole seconds of `time` (90 gives 01:30, 59.9 gives 00:59).
    static std::string FormatTime(float time);
    // Coins the difficulty pays at the end: 250, 500, 750, 1000; 0 outside 1..4.
    static int DifficultyReward(int hardLvl);
    // The board's word for the real player in the player's language.
    static std::string YouText();

    void Win();
    void Defeat() override;
    engine::DamageNumberSpawner* DamagePopup() const override { return damagePopup.Get(); }
    void GoToHome();
    void RefreshBoard();
    bool roundRunning() const { return bool(roundTimer_); }

    // services::IKillerCore / foundation::IKillerCoinCount
    int coinCollectAmonut() const override { return coinCollectAmount; }
    void AddKillerCoins(int amount) override { coinCollectAmount += amount; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine RoundTimer();
    void EndRound(bool won);
    void FillPanelAndPay();

    engine::RoutineHandle roundTimer_;
};

}  // namespace minigames
