// StealZumbrelCompetition: the timed money race of the competition scene. Every participant of
// the registry starts with 5000 and earns and steals for ten minutes of game time (a pause stops
// the clock) under a live top three and leaderboard; at the end the results page opens, the real
// player gets diamonds by rank, and first place unlocks the next creature of the unlock track.
// The first visit of a save opens the page "MutationInfo", which tells how the race goes.
//
// Participants are ranked by their competition money (Player_Zumbrel::localMoney), highest
// first; equal money keeps the registry's order. The results are given once per visit, whether
// the time ran out, the race was ended by a scene event or by the developer key L (50,000,000
// coins and the end, the clock running on).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Input;
class Text;
}  // namespace engine

namespace zumbrel {

class Player_Zumbrel;

class StealZumbrelCompetition : public engine::Behaviour {
public:
    static constexpr int DEBUG_MONEY = 50'000'000;  // what the developer key L credits
    static constexpr const char* INFO_PAGE = "MutationInfo";

    // The scene's race; empty before its object is created and after its scene is gone.
    inline static engine::Ref<StealZumbrelCompetition> instance;

    // ---- scene values -----------------------------------------------------------------------------
    float timerDuration = 600;  // seconds
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> top1Text, top2Text, top3Text;
    engine::Ref<engine::Text> leaderboardText;  // optional
    engine::Ref<engine::Text> _resultsText;     // optional
    engine::Ref<engine::GameObject> _page;      // the results page
    float leaderboardUpdateInterval = 1;        // seconds between refreshes
    int needMoneyForWin = 1'000'000;            // kept for the scene; the ranking does not read it

    // ---- state ------------------------------------------------------------------------------------
    float currentTime = 0;  // seconds left
    bool isTimerRunning = false;
    float leaderboardUpdateTimer = 0;
    bool end = false;  // the results were given

    // Diamonds of a rank: 20, 18, 15, 12, 10, 8, 6, 4 for the first eight, 1 below; 0 for no rank
    // (below 1).
    static int DiamondsForRank(int rank);
    // "mm:ss" of whole minutes and seconds of `seconds` (0 and below read 00:00).
    static std::string FormatTime(float seconds);
    // The participants of the registry, richest first, equal money in registry order; empty
    // without a registry.
    static std::vector<Player_Zumbrel*> OrderedParticipants();

    // Gives the results once: the results page, the unlock of first place, the rank's diamonds,
    // the results text and its log lines.
    void EndCompetition();
    // The real player's place in the ordering (1 is the richest); -1 without a registry, its
    // participants or a real player among them.
    int GetPlayerRank() const;
    // Logs "Выполняется кастомный метод!" and ends the scene's race.
    static void CalculateWinners();

    void UpdateLeaderboard();
    void UpdateTimerDisplay();
    void UpdateTopPlayerText(engine::Text* text, int position, const Player_Zumbrel* participant);
    void ClearTopTexts();

    // Timer controls for scene events.
    void StartTimer();
    void PauseTimer() { isTimerRunning = false; }
    void ResumeTimer() { isTimerRunning = true; }
    void ResetTimer();
    void SetTimerDuration(float newDuration);
    void TimerCompleted();

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Input* input_ = nullptr;
    int shownSeconds_ = -1;                 // whole seconds the countdown text shows
    engine::Ref<engine::Text> shownText_;  // the text that shows them
};

}  // namespace zumbrel
