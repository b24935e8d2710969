/*
 * Counts the race down, redraws the tables at an interval of their own and hands out the results.
 * Update drives both timers; when the time is up it goes through the static CalculateWinners to
 * EndCompetition of the registered instance, where the `end` flag lets only the first call
 * through. Tables, rank and results each sort the registry afresh with OrderedParticipants, so
 * they follow one ordering rule and keep no ranking between calls.
 */
#include "zumbrel_mode/competition/StealZumbrelCompetition.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueType.h"
#include "zumbrel_mode/competition/ZumbrelUnlockSystem.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace zumbrel {
namespace {

// The entry at index rank - 1 belongs to that rank. DiamondsForRank takes the length from the
// array, so a further entry needs no other change.
constexpr int kRankDiamonds[] = {20, 18, 15, 12, 10, 8, 6, 4};
constexpr int kLowRankDiamonds = 1;
constexpr int kTopCount = 3;

// Cuts blanks and line ends from both ends: " Bob " has a = 1 and b = 3, so three characters from
// index 1 remain. A text of blanks alone gives an empty string.
std::string Trimmed(const std::string& text) {
    const size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const size_t b = text.find_last_not_of(" \t\r\n");
    return text.substr(a, b - a + 1);
}

// The participant's name as the tables show it: the real player's in green.
std::string TableName(const Player_Zumbrel& participant) {
    std::string name = Trimmed(participant.nickname);
    return participant.thisRealPlayer ? "<color=green>" + name + "</color>" : name;
}

}  // namespace

int StealZumbrelCompetition::DiamondsForRank(int rank) {
    // Must come first: rank 0 would otherwise read index -1, and the -1 of GetPlayerRank would
    // become a huge size_t and earn the low-rank diamond.
    if (rank < 1) return 0;
    if (size_t(rank) <= std::size(kRankDiamonds)) return kRankDiamonds[rank - 1];
    return kLowRankDiamonds;
}

std::string StealZumbrelCompetition::FormatTime(float seconds) {
    const float left = std::max(seconds, 0.0f);
    // 125.7 seconds give 2 whole minutes and a remainder of 5.7, cut down to 5: "02:05". From 100
    // minutes on the text grows wider, since 02 is only a minimum width.
    const int minutes = int(std::floor(left / 60));
    const int wholeSeconds = int(std::floor(std::fmod(left, 60.0f)));
    return fmt::format("{0:02}:{1:02}", minutes, wholeSeconds);
}

std::vector<Player_Zumbrel*> StealZumbrelCompetition::OrderedParticipants() {
    std::vector<Player_Zumbrel*> ordered;
    foundation::PlayersManager_Zumbrel* registry = foundation::PlayersManager_Zumbrel::instance.Get();
    if (!registry) return ordered;
    for (const engine::Ref<Player_Zumbrel>& ref : registry->allPlayers)
        if (Player_Zumbrel* p = ref.Get()) ordered.push_back(p);
    // The null participants were dropped above, so the comparison can read both sides. Plain
    // std::sort would promise no order among equal sums, and tied participants could trade ranks.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Player_Zumbrel* a, const Player_Zumbrel* b) { return a->localMoney > b->localMoney; });
    return ordered;
}

// ---- the clock ----------------------------------------------------------------------------------------

void StealZumbrelCompetition::Start() {
    input_ = &world().GetSystem<engine::Input>();
    StartTimer();
    YG::PlayerData& player = YG::YG2::saves.playerData;
    if (!player.competitionPageOpen) {
        // In memory: the next save takes it to the device.
        player.competitionPageOpen = true;
        foundation::PageManager_Zumbrel::OpenPageByName(INFO_PAGE);
    }
}

void StealZumbrelCompetition::OnDestroy() {
    // Another race may have registered itself in its Awake by now; its entry must stay.
    if (instance.Get() == this) instance.Reset();
}

void StealZumbrelCompetition::Update() {
    const float delta = Time().deltaTime;
    if (isTimerRunning) {
        currentTime -= delta;
        UpdateTimerDisplay();
        if (currentTime <= 0) {
            // Stopped before the results are given, so this branch is not entered again next
            // frame. The last frame usually overshoots, for example 0.01 - 0.016 = -0.006, hence
            // the reset to exactly 0.
            isTimerRunning = false;
            currentTime = 0;
            UpdateTimerDisplay();
            CalculateWinners();
        }
    }
    // Independent of isTimerRunning: the tables keep refreshing while the clock is paused or has
    // run out. The first refresh comes one interval after the start.
    leaderboardUpdateTimer += delta;
    if (leaderboardUpdateTimer >= leaderboardUpdateInterval) {
        leaderboardUpdateTimer = 0;
        UpdateLeaderboard();
    }
    if (input_ && input_->GetKeyDown(engine::KeyCode::L)) {
        foundation::ValueSystem_Zumbrel::AddBalance(DEBUG_MONEY, foundation::ValueType::Coin);
        EndCompetition();
    }
}

void StealZumbrelCompetition::UpdateTimerDisplay() {
    engine::Text* t = timerText.Get();
    if (!t) return;
    // The text changes once a second; the frames between leave it as it is.
    const int wholeSeconds = int(std::floor(std::max(currentTime, 0.0f)));
    // Both must match: a different text object in timerText is written at once, even within the
    // same second. shownSeconds_ starts at -1, which no clamped time can equal, so the first call
    // writes.
    if (wholeSeconds == shownSeconds_ && shownText_.Get() == t) return;
    shownSeconds_ = wholeSeconds;
    shownText_ = t;
    t->SetText(FormatTime(currentTime));
}

void StealZumbrelCompetition::StartTimer() {
    currentTime = timerDuration;
    isTimerRunning = true;
    UpdateTimerDisplay();
}

// Refills the time only. A stopped clock stays stopped until StartTimer or ResumeTimer, and `end`
// is not cleared, so results already given are not given again.
void StealZumbrelCompetition::ResetTimer() {
    currentTime = timerDuration;
    UpdateTimerDisplay();
}

// Also throws away the time already run: the countdown begins again at the new length, running or
// stopped as before.
void StealZumbrelCompetition::SetTimerDuration(float newDuration) {
    timerDuration = newDuration;
    currentTime = newDuration;
    UpdateTimerDisplay();
}

// Ends the race early; currentTime keeps what was left.
void StealZumbrelCompetition::TimerCompleted() {
    isTimerRunning = false;
    CalculateWinners();
}

void StealZumbrelCompetition::CalculateWinners() {
    engine::Log::Info("Выполняется кастомный метод!");
    // Being static, it reaches the race through `instance`; with none registered only the log line
    // remains.
    if (StealZumbrelCompetition* race = instance.Get()) race->EndCompetition();
}

// ---- the tables ---------------------------------------------------------------------------------------

void StealZumbrelCompetition::ClearTopTexts() {
    engine::Text* tops[kTopCount] = {top1Text.Get(), top2Text.Get(), top3Text.Get()};
    for (int i = 0; i < kTopCount; ++i)
        if (tops[i]) tops[i]->SetText(fmt::format("{0}. ---\n$0", i + 1));
}

// `position` appears only in the placeholder; a filled row shows name and money without a number.
// The $ is plain text to fmt, so 5000 reads "$5000".
void StealZumbrelCompetition::UpdateTopPlayerText(engine::Text* text, int position, const Player_Zumbrel* participant) {
    if (!text) return;
    if (!participant) {
        text->SetText(fmt::format("{0}. ---\n$0", position));
        return;
    }
    text->SetText(TableName(*participant) + fmt::format(" - <color=yellow>${0}</color>", participant->localMoney));
}

void StealZumbrelCompetition::UpdateLeaderboard() {
    foundation::PlayersManager_Zumbrel* registry = foundation::PlayersManager_Zumbrel::instance.Get();
    if (!registry) {
        ClearTopTexts();
        if (engine::Text* t = leaderboardText.Get()) t->SetText("Таблица лидеров недоступна");
        return;
    }
    const std::vector<Player_Zumbrel*> ordered = OrderedParticipants();
    engine::Text* tops[kTopCount] = {top1Text.Get(), top2Text.Get(), top3Text.Get()};
    // With fewer than three participants the remaining rows get nullptr and show the placeholder.
    for (int i = 0; i < kTopCount; ++i)
        UpdateTopPlayerText(tops[i], i + 1, size_t(i) < ordered.size() ? ordered[size_t(i)] : nullptr);
    if (engine::Text* board = leaderboardText.Get()) {
        std::string text;
        for (int i = 0; i < kTopCount; ++i) {
            if (size_t(i) < ordered.size())
                text += fmt::format("{0}. {1} - <color=yellow>${2}</color>\n", i + 1, TableName(*ordered[size_t(i)]),
                                    ordered[size_t(i)]->localMoney);
            else
                text += fmt::format("{0}. ---\n", i + 1);
        }
        while (!text.empty() && text.back() == '\n') text.pop_back();
        board->SetText(text);
    }
}

// ---- the end ------------------------------------------------------------------------------------------

int StealZumbrelCompetition::GetPlayerRank() const {
    const std::vector<Player_Zumbrel*> ordered = OrderedParticipants();
    for (size_t i = 0; i < ordered.size(); ++i)
        if (ordered[i]->thisRealPlayer) return int(i) + 1;
    return -1;
}

void StealZumbrelCompetition::EndCompetition() {
    if (end) return;
    // Set before any reward, so a second call, such as the clock running out after an early end,
    // pays nothing more.
    end = true;
    if (engine::GameObject* page = _page.Get()) page->SetActive(true);

    const std::vector<Player_Zumbrel*> ordered = OrderedParticipants();
    // Sorts the registry a second time. Nothing runs between the two sorts, so this rank and the
    // list printed below agree.
    const int rank = GetPlayerRank();
    if (rank < 1) {
        engine::Log::Error("[StealZumbrelCompetition] The registry holds no real player: the race gives no diamonds "
                           "and unlocks nothing",
                           this);
    } else {
        // `next` is a copy because UnlockMemeById moves currentUnlockMeme on while it still uses
        // the id. It is null once the whole track is unlocked, and first place then brings
        // diamonds alone.
        if (rank == 1) {
            ZumbrelUnlockSystem* track = ZumbrelUnlockSystem::instance.Get();
            if (!track)
                engine::Log::Warning("[StealZumbrelCompetition] The scene has no unlock track; first place unlocks nothing",
                                     this);
            else if (ZumbrelPtr next = track->currentUnlockMeme)
                track->UnlockMemeById(next->id);
        }
        foundation::ValueSystem_Zumbrel::AddBalance(DiamondsForRank(rank), foundation::ValueType::Diamond);
    }

    // The list names an amount for everyone, but only the real player's was credited above.
    std::string results;
    for (size_t i = 0; i < ordered.size(); ++i) {
        const int position = int(i) + 1;
        results += fmt::format("<color={0}>{1}. {2} - {3} 😂\n", ordered[i]->thisRealPlayer ? "green" : "white",
                               position, Trimmed(ordered[i]->nickname), DiamondsForRank(position));
    }
    if (engine::Text* t = _resultsText.Get()) t->SetText(results);
    engine::Log::Info("Competition Results:\n" + results, this);
    engine::Log::Info(fmt::format("[EndCompetition] Players count: {0}", ordered.size()), this);
    engine::Log::Info("[EndCompetition] Leaderboard text:\n" + results, this);
}

}  // namespace zumbrel
