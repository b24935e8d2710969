/*
 * Runs a round from its start to the reward panel. Start arms the bots, copies the player list,
 * draws the board and launches the timer routine, while Update redraws the board at intervals. The
 * timer reaching zero calls Win and a death calls Defeat; both meet in EndRound, which stops the
 * clock, opens the panel, pays and halts the spawner. The coin count is shared state: pickups
 * raise it during the round and the panel shows it at the end.
 */
#include "minigames/killer/KillerCore.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "foundation/kit/PageManager.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/CardTargets.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/InputsManager.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "minigames/killer/MobSpawner.h"

namespace minigames {

// The fraction is cut, not rounded, and minutes are not folded into hours: 3725 gives 62:05.
std::string KillerCore::FormatTime(float time) {
    const int whole = int(std::trunc(time));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

int KillerCore::DifficultyReward(int hardLvl) {
    switch (hardLvl) {
        case 1: return 250;
        case 2: return 500;
        case 3: return 750;
        case 4: return 1000;
        default: return 0;
    }
}

std::string KillerCore::YouText() {
    switch (foundation::DeviceTextLanguage()) {
        case foundation::TextLanguage::Russian: return "Вы";
        case foundation::TextLanguage::Turkish: return "Siz";
        case foundation::TextLanguage::English: break;
    }
    return "You";
}

void KillerCore::Awake() { manager = this; }

void KillerCore::OnDestroy() {
    // Clears the static reference only while it still points here; otherwise a round destroyed
    // late would wipe out its successor's registration.
    if (manager.Get() == this) manager = nullptr;
}

void KillerCore::Start() {
    if (armBots) armBots(*this);
    players.clear();
    // Taken once at the start, so the board ranks the players registered by then.
    if (hub::PlayersManager* registry = hub::PlayersManager::instance.Get()) players = registry->allPlayers;
    RefreshBoard();
    roundTimer_ = StartCoroutine(RoundTimer());
}

engine::Routine KillerCore::RoundTimer() {
    if (engine::Text* t = _timerEnd.Get()) t->gameObject()->SetActive(true);
    timerRound = kRoundSeconds;
    while (true) {
        if (timerRound <= 0) {
            // The handle is dropped before Win because EndRound stops any routine it still finds
            // there, and here that would be this very routine.
            roundTimer_ = {};
            Win();
            co_return;
        }
        if (engine::Text* t = _timerEnd.Get()) t->SetText(FormatTime(timerRound));
        // The two clocks move by the same step in opposite directions: with 30 s left, timerLive
        // stands at 60. After an early defeat it holds the survived time for the panel.
        timerLive += Time().deltaTime;
        timerRound -= Time().deltaTime;
        co_await engine::NextFrame();
    }
}

void KillerCore::Update() {
    timer += Time().deltaTime;
    if (timer < checkInterval) return;
    // Restarts from zero, not from the remainder, so redraws are at least checkInterval apart.
    timer = 0;
    RefreshBoard();
}

void KillerCore::RefreshBoard() {
    sortedPlayers.clear();
    // Lost players must be left out before the sort, because its comparison dereferences both
    // entries.
    for (const auto& p : players)
        if (p) sortedPlayers.push_back(p);
    // A stable sort keeps players with equal kills in list order, so tied rows do not swap places
    // between redraws.
    std::stable_sort(sortedPlayers.begin(), sortedPlayers.end(),
                     [](const engine::Ref<hub::Player>& a, const engine::Ref<hub::Player>& b) {
                         return a->killedMobs > b->killedMobs;
                     });
    engine::Log::Info("--- Топ игроков ---", this);
    for (size_t i = 0; i < boards.size(); ++i) {
        engine::Text* name = boards[i].nickname.Get();
        engine::Text* score = boards[i].score.Get();
        // Rows beyond the players stay empty.
        hub::Player* p = i < sortedPlayers.size() ? sortedPlayers[i].Get() : nullptr;
        if (!p) {
            if (name) name->SetText("");
            if (score) score->SetText("");
            continue;
        }
        if (name) {
            const engine::Text* label = p->nickname.Get();
            name->SetText(p->thisRealPlayer ? YouText() : label ? label->text() : std::string());
        }
        if (score) score->SetText(std::to_string(p->killedMobs));
    }
}

void KillerCore::Win() { EndRound(true); }

void KillerCore::Defeat() { EndRound(false); }

// The order matters: the coin minimum is applied before the panel is filled. The card and the end
// event belong to a win, while the difficulty reward is paid either way.
void KillerCore::EndRound(bool won) {
    if (roundTimer_) {
        StopCoroutine(roundTimer_);
        roundTimer_ = {};
    }
    // Applies only when nothing was collected: 0 becomes 100, while 35 stays 35.
    if (coinCollectAmount <= 0) coinCollectAmount = kMinimumRoundCoins;
    foundation::PageManager::OpenPageByName(kRewardPage);
    // The card's save and the reward's save come in one frame: the save path defers the second.
    if (won) services::GrantRandomCard(world());
    FillPanelAndPay();
    if (MobSpawner* spawner = mobSpawner.Get()) spawner->StopSpanwer();
    if (won) YG::YG2::MetricaSend(kEndEvent);
    if (hub::InputsManager* input = _inputsManager.Get()) input->screenClamped = false;
}

void KillerCore::FillPanelAndPay() {
    if (engine::Text* t = _timerLive.Get()) {
        const char* lead = "You held out: ";
        switch (foundation::DeviceTextLanguage()) {
            case foundation::TextLanguage::Russian: lead = "Вы продержались: "; break;
            case foundation::TextLanguage::Turkish: lead = "Siz dayandiniz: "; break;
            case foundation::TextLanguage::English: break;
        }
        t->SetText(lead + FormatTime(timerLive));
    }
    // Only the difficulty reward enters the balance here, for example 750 at difficulty 3; the
    // coins picked up are just displayed below.
    foundation::ValueSystem::AddBalance(DifficultyReward(HardLvl), foundation::ValueType::Coin);
    if (engine::Text* t = _textCoinAmount.Get()) t->SetText(std::to_string(coinCollectAmount));
}

void KillerCore::GoToHome() { world().LoadScene(scenes::ToInt(scenes::SceneIndex::KillerLobby)); }

}  // namespace minigames
