// HSCore: the hide-and-seek game of the scene. The lobby's start pad opens the role page; a role
// button starts a game (the real player hides from one random bot, or seeks every bot), the hiders
// are spread over the map areas, the seekers follow a few seconds later, the zone shrinks in steps
// and a final phase closes the game. One win per whole second of play goes to the saved total;
// coins picked up in the game and the 500 for the last hider caught or the final phase outlived
// count into `coinCollectAmount`, which the end panel shows and reward "3" pays once more.
//
// A game ends once, whatever ends it: every character is cleared and back at the spawn, the zone
// grows back and the end panel opens. The saves of the end are held together, so one write keeps
// the coins, the card and the wins.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/pickups/Coin.h"
#include "foundation/targets/RewardTargets.h"
#include "hub_character/Neighbours.h"

namespace engine {
class GameObject;
class Renderer;
class Text;
}  // namespace engine

namespace foundation {
class MessageView;
}

namespace hub {
class Player;
}

namespace minigames {

class HSCore : public engine::Behaviour,
               public hub::IHideAndSeekRound,
               public services::IHSCore,
               public foundation::IHideAndSeekCoinCount {
public:
    static constexpr float HIDER_START_WAIT_SECONDS = 1;    // before the seeker bot's wait begins
    static constexpr float SEEKER_BOT_WAIT_SECONDS = 5;     // the seeker bot's release after that
    static constexpr float REAL_SEEKER_WAIT_SECONDS = 3;    // the real seeker's release countdown
    static constexpr float ZONE_START_SECONDS = 15;         // from the release wait to zone step 1
    static constexpr float LAST_ROUND_HIDER_SECONDS = 10;
    static constexpr float LAST_ROUND_SEEKER_SECONDS = 30;
    static constexpr float SEEKER_NOTICE_SECONDS = 4;
    static constexpr int CATCH_COINS = 25;   // the real seeker's catch, into the wallet only
    static constexpr int WIN_COINS = 500;    // last hider caught as seeker, final phase survived as hider

    // The scene's game; empty before its object is created and after its scene is gone.
    inline static engine::Ref<HSCore> manager;

    bool isStart = false;       // a game is running
    bool playerSeeker = false;  // in the running (or last) game the real player seeks
    int playersReaming = 0;     // hiders not yet caught (spelled so in the game)
    int playersRemaingMax = 0;  // hiders at the start of the game (spelled so)
    engine::Ref<engine::Text> _timerLastRound;             // final-phase countdown; shown during it
    engine::Ref<engine::Text> _timerToTeleportPlayerSeek;  // the real seeker's release countdown
    engine::Ref<engine::GameObject> _playersRemainingPanel;
    engine::Ref<engine::Text> _playersRemainsText;         // "left/at start"
    std::vector<engine::Ref<engine::Renderer>> _mapAreas;  // hiding areas; their world bounds only
    engine::Ref<engine::GameObject> _gameEndPanel;
    int coinCollectAmount = 0;  // coins of the current (or last) game
    engine::Ref<engine::Text> _textCoinAmount;
    int winCollectAmount = 0;   // wins of the current (or last) game
    engine::Ref<engine::Text> _textWinAmount;
    engine::Ref<foundation::MessageView> _messageSeekerTeleport;        // the bot seekers' release
    engine::Ref<foundation::MessageView> _messageSeekerPlayerTeleport;  // the real seeker's release
    engine::Ref<engine::Text> _winsBalance;  // the saved win total, optional
    engine::Ref<engine::GameObject> _selectTypePage;

    // Writes the saved hide-and-seek win total into `_winsBalance`.
    void UpdateWins();
    // Pop sound, then shows or hides the role page.
    void SelectTypePage(bool state);
    // The role page's buttons.
    void StartHideAndSeek();
    void StartHideAndSeek_PlayerSeeker();
    // One hider was caught (Player::Caught calls it after marking the hider).
    void CaughtMinus() override;
    void CaughtUpdate();
    // The zone's last step is over: the final phase, while a game runs.
    void StartLastRound();
    // Ends the running game; nothing while none runs.
    void EndHideAndSeek() override;
    // Clears the hide-and-seek states of the characters: caught, seeker, label, disguise, zone.
    void NullPlayerState(const std::vector<hub::Player*>& players);
    void TeleportToMap();
    // A random point on the floor of a random map area.
    void TeleportPlayerToMap(hub::Player& player);
    void TeleportToSpawn();
    void TeleportPlayerToSpawn(hub::Player& player);
    // A random bot seeks; a scene without bots warns and plays on without a seeker.
    void SetRandomSeeker();
    void OpenGameEndPanel(bool state);
    void ContinueGame() { OpenGameEndPanel(false); }
    // Back to the hub (build index 2), whatever the state.
    void GoHome();
    // The seeker's catch by contact (PlayerSeeker): `seeker` caught `hider`.
    void PaySeekerCatch(const hub::Player& seeker);

    // services::IHSCore: reward "3" pays this once more.
    int CoinCollectAmount() const override { return coinCollectAmount; }
    // A coin of this mode was picked up.
    void AddHideAndSeekCoins(int amount) override;

    void Awake() override;
    void Start() override { UpdateWins(); }
    void OnDestroy() override;

private:
    engine::Routine IncrementEverySecond();
    engine::Routine StartGame();
    engine::Routine StartGame_PlayerSeeker();
    engine::Routine TeleportSeeker(float timer);
    engine::Routine LastRound();
    // The counters reset and the panel shown: the first steps of both starts.
    void ResetForGame();
    // Pays the 500 and a card of a won game.
    void PayWin();
    double gameStartTime_ = 0;  // game seconds at the start of the running game
    static void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text);
    static void Show(const engine::Ref<engine::GameObject>& object, bool state);
    static void ShowLabelObject(const engine::Ref<engine::Text>& label, bool state);
};

}  // namespace minigames
