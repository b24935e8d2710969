/*
 * Runs a round from the role choice to the end panel. Both starts reset the counters, settle who
 * seeks, spread the hiders over the map and let routines release the seekers, count seconds and
 * start the zone. Catches lower the hider count and the final phase runs a countdown; either can
 * lead to EndHideAndSeek, which stops the routines, clears the characters and saves the wins.
 * isStart marks the running round and guards that end, so a second call does nothing. PayWin has
 * to come before it, because the panel shows the coin count as it stands then.
 */
#include "minigames/hide_and_seek/HSCore.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "foundation/kit/MessageView.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/CardTargets.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "minigames/hide_and_seek/HSZoneController.h"
#include "minigames/hide_and_seek/MorphController.h"

namespace minigames {

void HSCore::Awake() { manager = this; }

void HSCore::OnDestroy() {
    if (manager.Get() == this) manager = {};
}

// ---- labels and pages -------------------------------------------------------------------------------

void HSCore::SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

void HSCore::Show(const engine::Ref<engine::GameObject>& object, bool state) {
    if (engine::GameObject* go = object.Get()) go->SetActive(state);
}

void HSCore::ShowLabelObject(const engine::Ref<engine::Text>& label, bool state) {
    if (engine::Text* t = label.Get()) t->gameObject()->SetActive(state);
}

void HSCore::UpdateWins() { SetLabel(_winsBalance, std::to_string(YG::YG2::saves.playerData.winCount_HideAndSeek)); }

void HSCore::SelectTypePage(bool state) {
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlaySound(sound->_popSound, true);
    Show(_selectTypePage, state);
}

void HSCore::CaughtUpdate() { SetLabel(_playersRemainsText, fmt::format("{}/{}", playersReaming, playersRemaingMax)); }

void HSCore::OpenGameEndPanel(bool state) { Show(_gameEndPanel, state); }

void HSCore::GoHome() { world().LoadScene(scenes::ToInt(scenes::SceneIndex::Hub)); }

// ---- starting a game ----------------------------------------------------------------------------------

void HSCore::StartHideAndSeek() {
    playerSeeker = false;
    YG::YG2::MetricaSend("HideAndSeek_start_hide");
    StopAllCoroutines();
    StartCoroutine(StartGame());
}

void HSCore::StartHideAndSeek_PlayerSeeker() {
    playerSeeker = true;
    YG::YG2::MetricaSend("HideAndSeek_start_seeker");
    StartCoroutine(StartGame_PlayerSeeker());
}

void HSCore::ResetForGame() {
    gameStartTime_ = Time().time;
    SelectTypePage(false);
    // Cleared at the start and not at the end, since the end panel and CoinCollectAmount still
    // read them after the game.
    winCollectAmount = 0;
    coinCollectAmount = 0;
    Show(_playersRemainingPanel, true);
    CaughtUpdate();
}

engine::Routine HSCore::StartGame() {
    ResetForGame();
    // The seeker is picked before TeleportToMap, which gathers and counts the hiders; picked
    // later, the seeker bot would be sent out with them and counted.
    SetRandomSeeker();
    TeleportToMap();
    // Started while isStart is still false, so a pass made right here adds no win and the first
    // one comes after a second.
    StartCoroutine(IncrementEverySecond());
    isStart = true;
    co_await engine::WaitForSeconds(HIDER_START_WAIT_SECONDS);
    // Runs beside this routine, so its wait does not delay the zone: the seeker comes at 1 + 5 = 6
    // s and the zone starts at 1 + 15 = 16 s.
    StartCoroutine(TeleportSeeker(SEEKER_BOT_WAIT_SECONDS));
    co_await engine::WaitForSeconds(ZONE_START_SECONDS);
    if (HSZoneController* zone = HSZoneController::instance.Get()) zone->StartShrink();
}

engine::Routine HSCore::StartGame_PlayerSeeker() {
    ResetForGame();
    // Set before TeleportToMap for the same reason as the bot's role: the real seeker must not be
    // placed or counted as a hider.
    if (hub::PlayersManager* registry = hub::PlayersManager::instance.Get())
        if (hub::Player* real = registry->realPlayer.Get()) real->isSeeker = true;
    TeleportToMap();
    StartCoroutine(IncrementEverySecond());
    isStart = true;
    // Release after 3 s and zone start after 15 s are both counted from here, as this start has no
    // opening wait.
    StartCoroutine(TeleportSeeker(REAL_SEEKER_WAIT_SECONDS));
    co_await engine::WaitForSeconds(ZONE_START_SECONDS);
    if (HSZoneController* zone = HSZoneController::instance.Get()) zone->StartShrink();
}

void HSCore::SetRandomSeeker() {
    hub::Player* bot = hub::PlayersManager::GetRandomNPC();
    if (!bot) {
        engine::Log::Warning("[HSCore] No bot in the scene to seek: the game runs without a seeker", this);
        return;
    }
    bot->SetSeeker(true);
}

engine::Routine HSCore::IncrementEverySecond() {
    for (;;) {
        if (isStart) ++winCollectAmount;
        co_await engine::WaitForSeconds(1);
    }
}

engine::Routine HSCore::TeleportSeeker(float timer) {
    if (!playerSeeker) {
        co_await engine::WaitForSeconds(timer);
    } else {
        ShowLabelObject(_timerToTeleportPlayerSeek, true);
        // Counted down frame by frame so that the label follows; it shows the nearest whole
        // second, so 2.6 reads 3 and 2.4 reads 2.
        while (timer > 0) {
            SetLabel(_timerToTeleportPlayerSeek, fmt::format("{:.0f}", timer));
            timer -= Time().deltaTime;
            co_await engine::NextFrame();
        }
        ShowLabelObject(_timerToTeleportPlayerSeek, false);
    }
    // Gathered after the wait, so the list holds whoever seeks at the release.
    const std::vector<hub::Player*> seekers = hub::PlayersManager::GetAllSeekerPlayers();
    for (hub::Player* seeker : seekers) TeleportPlayerToMap(*seeker);
    // Started on the message itself, so StopAllCoroutines at the end of the game does not cut it
    // short.
    if (foundation::MessageView* notice = (playerSeeker ? _messageSeekerPlayerTeleport : _messageSeekerTeleport).Get())
        notice->StartCoroutine(notice->ShowTimer(SEEKER_NOTICE_SECONDS));
    engine::Log::Info(fmt::format("Телепортируем всех ищущих игроков: {} игроков", seekers.size()), this);
}

// ---- the map and the spawn ------------------------------------------------------------------------------

void HSCore::TeleportToMap() {
    const std::vector<hub::Player*> hiders = hub::PlayersManager::GetAllHiddingPlayers();
    // Seekers are already marked here, so with 8 characters and one seeker both counts become 7.
    playersReaming = playersRemaingMax = int(hiders.size());
    CaughtUpdate();
    for (hub::Player* hider : hiders) TeleportPlayerToMap(*hider);
    engine::Log::Info(fmt::format("Телепортируем всех игроков которые будут прятаться: {} игроков.", hiders.size()), this);
}

void HSCore::TeleportPlayerToMap(hub::Player& player) {
    std::vector<engine::Renderer*> areas;
    // Empty references are left out first, so the random index picks among areas that still exist.
    for (const engine::Ref<engine::Renderer>& area : _mapAreas)
        if (engine::Renderer* r = area.Get()) areas.push_back(r);
    if (areas.empty()) {
        engine::Log::Warning("[HSCore] The map has no hiding areas: the character stays where it is", this);
        return;
    }
    engine::Random& random = engine::Random::Shared();
    const engine::Bounds b = areas[size_t(random.Range(0, int(areas.size())))]->bounds();
    // A centre of 10 with an extent of 4 gives x from 6 to 14.
    const float x = random.Range(b.center.x - b.extents.x, b.center.x + b.extents.x);
    const float z = random.Range(b.center.z - b.extents.z, b.center.z + b.extents.z);
    // The height is the lower face of the bounds: centre y 3 minus extent 3 lands at 0.
    const engine::Vector3 landing{x, b.center.y - b.extents.y, z};
    player.TeleportPlayer(landing);
    if (player.thisRealPlayer)
        engine::Log::Info(fmt::format("[HS] The player lands at ({:.2f}, {:.2f}, {:.2f})", landing.x, landing.y, landing.z),
                          this);
}

void HSCore::TeleportToSpawn() {
    std::vector<hub::Player*> all;
    for (const engine::Ref<hub::Player>& p : hub::PlayersManager::GetAllPlayers())
        if (hub::Player* player = p.Get()) all.push_back(player);
    NullPlayerState(all);
    for (hub::Player* player : all) player->TeleportToSpawn();
}

void HSCore::TeleportPlayerToSpawn(hub::Player& player) { player.TeleportToSpawn(); }

void HSCore::NullPlayerState(const std::vector<hub::Player*>& players) {
    ShowLabelObject(_timerLastRound, false);
    ShowLabelObject(_timerToTeleportPlayerSeek, false);
    Show(_playersRemainingPanel, false);
    for (hub::Player* player : players) {
        player->isCaptured = false;
        player->SetSeeker(false);
        player->SetStateNickname(true);
        if (MorphController* morph = player->GetComponent<MorphController>()) morph->SetMorphObject(nullptr);
        player->SetDeathZone(false);
    }
}

// ---- catches, the final phase and the end ------------------------------------------------------------------

void HSCore::PaySeekerCatch(const hub::Player& seeker) {
    if (seeker.thisRealPlayer) foundation::ValueSystem::AddBalance(CATCH_COINS, foundation::ValueType::Coin);
}

void HSCore::AddHideAndSeekCoins(int amount) {
    coinCollectAmount += amount;
    engine::Log::Info(fmt::format("[HS] Coins picked up: +{}", amount), this);
}

void HSCore::PayWin() {
    // Counted for the panel and paid to the wallet: 30 coins picked up and a win show as 530.
    coinCollectAmount += WIN_COINS;
    foundation::ValueSystem::AddBalance(WIN_COINS, foundation::ValueType::Coin);
    services::GrantRandomCard(world());
}

void HSCore::CaughtMinus() {
    --playersReaming;
    if (playersReaming <= 0) {
        playersReaming = 0;
        // Only the real seeker is paid for the last catch; when a bot seeks, running out of hiders
        // just ends the game.
        if (playerSeeker && isStart) {
            YG::YG2::SaveHold together;  // the coins, the card and the wins reach the device as one
            PayWin();
            EndHideAndSeek();
        } else {
            EndHideAndSeek();
        }
    }
    CaughtUpdate();
}

void HSCore::StartLastRound() {
    if (!isStart) return;
    StartCoroutine(LastRound());
}

engine::Routine HSCore::LastRound() {
    ShowLabelObject(_timerLastRound, true);
    float timer = playerSeeker ? LAST_ROUND_SEEKER_SECONDS : LAST_ROUND_HIDER_SECONDS;
    while (timer > 0) {
        SetLabel(_timerLastRound, fmt::format("{:.0f}", timer));
        timer -= Time().deltaTime;
        co_await engine::NextFrame();
    }
    YG::YG2::SaveHold together;
    if (!playerSeeker) {
        hub::PlayersManager* registry = hub::PlayersManager::instance.Get();
        hub::Player* real = registry ? registry->realPlayer.Get() : nullptr;
        // A caught hider gets nothing here, and neither does a seeker whose countdown runs out
        // with hiders left.
        if (real && !real->isCaptured) {
            engine::Log::Info("[HS] The hider outlived the final phase", this);
            PayWin();
        }
    }
    EndHideAndSeek();  // stops this routine; nothing may follow
}

void HSCore::EndHideAndSeek() {
    if (!isStart) return;
    YG::YG2::SaveHold together;
    // Lowered before the characters move: DeathZone ignores exits while no game runs, so the trip
    // to the spawn starts no countdown, and a nested call returns at the top.
    isStart = false;
    // Ends the second counter, the countdowns and a pending zone start, none of which may act on
    // the cleared round.
    StopAllCoroutines();
    YG::YG2::MetricaSend("HideAndSeek_end");

    std::vector<hub::Player*> all;
    for (const engine::Ref<hub::Player>& p : hub::PlayersManager::GetAllPlayers())
        if (hub::Player* player = p.Get()) all.push_back(player);
    NullPlayerState(all);
    for (hub::Player* player : all) player->TeleportToSpawn();
    Show(_playersRemainingPanel, false);

    if (HSZoneController* zone = HSZoneController::instance.Get()) zone->EndGame();

    // winCollectAmount is final here, since its counter has stopped; 42 counted seconds add 42 to
    // the saved total.
    YG::YG2::saves.playerData.winCount_HideAndSeek += winCollectAmount;
    YG::YG2::SaveProgress();
    UpdateWins();

    engine::Log::Info(fmt::format("[HS] The game ends after {:.2f} s: {} wins, {} coins", Time().time - gameStartTime_,
                                  winCollectAmount, coinCollectAmount),
                      this);
    OpenGameEndPanel(true);
    SetLabel(_textCoinAmount, std::to_string(coinCollectAmount));
    SetLabel(_textWinAmount, std::to_string(winCollectAmount));
}

}  // namespace minigames
