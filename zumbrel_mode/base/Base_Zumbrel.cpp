/*
 * Runs a participant's base along one of two paths that Start picks by its owner, so the owner has
 * to be set before Start. The real player's base resumes its saved lock, less the time spent away,
 * and writes its slots at intervals and on leaving. A bot's base starts unlocked, fills itself
 * with random creatures and refreshes after staying full for a while. Both kinds lock through one
 * countdown coroutine, which raises the walls, counts lockTimer down and drops the walls at the
 * end.
 */
#include "zumbrel_mode/base/Base_Zumbrel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/kit/Notices.h"
#include "foundation/participant/ParticipantOf.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/base/LocalDateText.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/StealRules.h"

namespace zumbrel {
namespace {

using foundation::UTF_Zumbrel;

void SetCarving(const engine::Ref<engine::NavMeshObstacle>& obstacle, bool carving) {
    if (engine::NavMeshObstacle* o = obstacle.Get()) o->carving = carving;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Returns a reference into the record, so assignments through it change the saved data in memory;
// reaching storage takes a separate SaveProgress().
YG::PlayerData& Saved() { return YG::YG2::saves.playerData; }

}  // namespace

void Base_Zumbrel::Init(Player_Zumbrel* player) {
    if (player) owner = player;
}

bool Base_Zumbrel::IsRealPlayerBase() const {
    const Player_Zumbrel* p = owner.Get();
    return p && p->thisRealPlayer;
}

void Base_Zumbrel::Start() {
    if (IsRealPlayerBase()) {
        InitializeMutantArrays();
        // Has to run before the countdown below, which starts from the laserWallTime that this
        // call reduces.
        CheckTimePassedSinceLastExit();
        StartCoroutine(SaveSlotsRoutine());
        // The coins earned since the last pass reach the device on quit, pause and scene unload.
        leavingConnection_ = YG::YG2::onLeaving.Subscribe([this] { SaveSlots(); });
        // Passing false resumes the saved seconds as they are instead of adding them as a new
        // lock. With 0 saved, the countdown skips its loop and leaves the base unlocked.
        _laserWallCoroutine = StartCoroutine(LaserWallCountdown(Saved().laserWallTime, false));
    } else {
        ShowLocked(false);
        SpawnRandomMemesForAI();
        StartCoroutine(CheckBotPointsRoutine());
        Update2Floor();
    }
}

// ---- slots ------------------------------------------------------------------------------------------

ZumbrelPoint* Base_Zumbrel::GetFreeZumbrelPoint() {
    for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints) {
        ZumbrelPoint* point = ref.Get();
        if (point && point->isUnlock && !point->HasZumbrel()) return point;
    }
    // A bot's full base gets the log line and the null result but no notice, since the message is
    // meant for the real player.
    if (IsRealPlayerBase()) {
        if (ZumbrelManager* manager = ZumbrelManager::instance.Get())
            foundation::Notices::ShowMessage_Zumbrel(UTF_Zumbrel::ReadLanguageDirectory(manager->_fullPoints));
    }
    engine::Log::Info("Все слоты заняты", this);
    return nullptr;
}

std::vector<ZumbrelPtr> Base_Zumbrel::GetAllMemesOnBase() const {
    std::vector<ZumbrelPtr> out;
    for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints) {
        const ZumbrelPoint* point = ref.Get();
        const ZumbrelInWorld* creature = point ? point->zumbrelInWorld.Get() : nullptr;
        // Empty slots are left out, so an index in the result is not a slot index.
        if (creature && creature->zumbrel) out.push_back(creature->zumbrel);
    }
    return out;
}

void Base_Zumbrel::Update2Floor() {
    bool open;
    if (IsRealPlayerBase()) {
        open = Saved().unlock2Floor;
        if (engine::NavMeshObstacle* o = _obstacle2FloorCollider.Get()) world().Destroy(o);
    } else {
        // Every call on a bot's base tosses again, so a second call may give a different floor
        // state.
        open = engine::Random::Shared().Range(0.0f, 100.0f) <= 50;
        if (open)
            if (engine::NavMeshObstacle* o = _obstacle2FloorCollider.Get()) world().Destroy(o);
    }
    // An open floor unlocks every slot in the list, not just those upstairs. A closed one leaves
    // the flags alone, so it never locks a slot again.
    if (open)
        for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints)
            if (ZumbrelPoint* point = ref.Get()) point->isUnlock = true;
    SetActive(_2floor, open);
    SetActive(_2floorDoor, !open);
}

// ---- a bot's base -----------------------------------------------------------------------------------

void Base_Zumbrel::SpawnRandomMemesForAI() {
    if (StealRules::IsCompetition()) return;
    engine::Random& random = engine::Random::Shared();
    // The upper bound is exclusive, which gives 1, 2 or 3.
    int count = random.Range(1, 4);
    std::vector<ZumbrelPoint*> shuffled;
    // Null references are copied too. One that is picked uses up a place and is skipped below, so
    // fewer creatures than count may appear.
    for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints) shuffled.push_back(ref.Get());
    // Fisher-Yates shuffle: place i swaps with a random place from i to the end, so cutting the
    // list to count afterwards gives distinct random slots.
    for (size_t i = 0; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[size_t(random.Range(int(i), int(shuffled.size())))]);
    if (shuffled.size() > size_t(count)) shuffled.resize(size_t(count));

    const ZumbrelManager* market = ZumbrelManager::instance.Get();
    std::vector<ZumbrelPtr> candidates;
    if (market)
        for (const ZumbrelPtr& z : market->zumbrels)
            if (z && int(z->rare) < int(RareType::Mythical)) candidates.push_back(z);
    if (candidates.empty()) return;

    // The picks don't look at whether a slot is taken, so the slots should be empty by now: Start
    // fills a new base, and ClearAllBotPoints clears before it calls here.
    for (ZumbrelPoint* point : shuffled) {
        if (!point) continue;
        // Candidates are drawn with replacement, so two slots may get the same definition.
        const ZumbrelPtr& definition = candidates[size_t(random.Range(0, int(candidates.size())))];
        if (!definition->prefabInWorld) continue;
        engine::GameObject* go = world().Instantiate(definition->prefabInWorld, point->transform()->GetPosition(),
                                                     engine::Quaternion{1, 0, 0, 0});
        auto* creature = go ? go->GetComponent<ZumbrelInWorld>() : nullptr;
        if (!creature) continue;
        creature->Init(definition, owner.Get(), point, false);
        point->SetZumbrel(creature, true);
        // Set before the view refresh on the next line, so the view is updated with the new amount
        // in place.
        point->money = random.Range(10, 100);
        point->UpdateBalanceViewVisibility();
    }
}

bool Base_Zumbrel::AllPointsFilled() const {
    for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints)
        if (const ZumbrelPoint* point = ref.Get(); point && !point->HasZumbrel()) return false;
    // A base without slots counts as not full; otherwise it would keep starting the refresh
    // countdown.
    return !zumbrelPoints.empty();
}

void Base_Zumbrel::ClearAllBotPoints() {
    engine::Log::Info("Clearing all bot points after delay", this);
    for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints)
        if (ZumbrelPoint* point = ref.Get(); point && point->HasZumbrel()) point->ClearPoint(true);
    // Slots picked by the new fill get a fresh random amount over their old pile; the others keep
    // theirs.
    SpawnRandomMemesForAI();
}

engine::Routine Base_Zumbrel::CheckBotPointsRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(1);
        if (!AllPointsFilled()) {
            // A countdown is stopped as soon as a check finds a gap, and the next one starts from
            // 0. A slot emptied and refilled between two checks goes unnoticed.
            if (_botClearPointsCoroutine) {
                StopCoroutine(_botClearPointsCoroutine);
                _botClearPointsCoroutine = {};
                engine::Log::Info("Bot points not all filled - resetting timer", this);
            }
        } else if (!_botClearPointsCoroutine) {
            _botClearTimer = 0;
            _botClearPointsCoroutine = StartCoroutine(BotClearPointsCountdown());
        }
    }
}

engine::Routine Base_Zumbrel::BotClearPointsCountdown() {
    engine::Log::Info("Bot all points filled - starting 5s countdown", this);
    while (_botClearTimer < BOT_CLEAR_DELAY) {
        co_await engine::NextFrame();
        _botClearTimer += Time().deltaTime;
    }
    // Cleared before the refill, so the next check on a base that is no longer full doesn't try to
    // stop a countdown that has already ended.
    _botClearPointsCoroutine = {};
    ClearAllBotPoints();
}

void Base_Zumbrel::PlaySirena() {
    engine::AudioSource* source = _audioSource.Get();
    if (source && _sirena) source->PlayOneShot(_sirena);
}

// ---- the base's own trigger -------------------------------------------------------------------------

void Base_Zumbrel::OnTriggerEnter(engine::Collider& other) {
    // Testing for the real player's base first guarantees a non-null owner. Without it, a collider
    // belonging to no participant would match a base with no owner, null against null.
    if (IsRealPlayerBase() && RealParticipantOf(other) == owner.Get()) playerInBase = true;
}

void Base_Zumbrel::OnTriggerExit(engine::Collider& other) {
    if (IsRealPlayerBase() && RealParticipantOf(other) == owner.Get()) playerInBase = false;
}

engine::Routine Base_Zumbrel::SaveSlotsRoutine() {
    while (true) {
        co_await engine::WaitForSeconds(SLOT_SAVE_INTERVAL);
        SaveSlots();
    }
}

void Base_Zumbrel::SaveSlots() {
    for (const engine::Ref<ZumbrelPoint>& ref : zumbrelPoints)
        if (ZumbrelPoint* point = ref.Get()) point->Save();
}

void Base_Zumbrel::OnDestroy() {
    // The subscribed callback captures this, so it must not outlive the base. A bot's base never
    // subscribes and has nothing to remove.
    if (leavingConnection_) YG::YG2::onLeaving.Unsubscribe(leavingConnection_);
    leavingConnection_ = {};
    // A base removed on its own (not by a scene switch, which finishes the merge first) gives up
    // its merge; the held saves go.
    merge_.reset();
}

// ---- lock -------------------------------------------------------------------------------------------

void Base_Zumbrel::LockBase() {
    bool real = IsRealPlayerBase();
    if (isLocked) {
        if (real) {
            foundation::Notices::PlaySound(foundation::InterfaceSound::Error);
            foundation::Notices::ShowMessage_Zumbrel(UTF_Zumbrel::ReadLanguageDirectory(_laserWallBlocked));
        }
        return;
    }
    isLocked = true;
    float duration = real ? Saved().laserWallBlockTime : BOT_LOCK_SECONDS;
    ShowLocked(true);
    // The base was unlocked, so lockTimer is normally at or below 0 and the countdown's clamp
    // makes the lock last just this duration.
    LockBase(duration, true);
    if (real) foundation::Notices::PlaySound(foundation::InterfaceSound::Sucsessful);
}

void Base_Zumbrel::LockBase(float duration, bool save) {
    engine::Log::Info(fmt::format("Lock Base: {}", duration), this);
    // Two countdowns running together would both subtract from lockTimer and use it up twice as
    // fast. Stopping the old one leaves lockTimer as it is, which lets a saving lock add to it.
    if (_laserWallCoroutine) StopCoroutine(_laserWallCoroutine);
    _laserWallCoroutine = StartCoroutine(LaserWallCountdown(duration, save));
}

void Base_Zumbrel::SetLockTimer(float seconds) {
    // The walls are not touched here. The running countdown reads the new value at its next loop
    // test and does the opening itself.
    lockTimer = seconds;
    if (IsRealPlayerBase()) {
        StampLock(seconds);
        YG::YG2::SaveProgress();
    }
}

void Base_Zumbrel::StampLock(float remaining) {
    Saved().laserWallTime = std::max(remaining, 0.0f);
    Saved().LastExitTimeKey = LocalNowText();
}

void Base_Zumbrel::ShowLocked(bool locked) {
    isLocked = locked;
    SetActive(laserWall, locked);
    SetActive(laserWall2, locked);
    SetCarving(_obstacleAICollider, locked);
    SetCarving(_obstacleAICollider2, locked);
    if (engine::TextMesh3D* title = lockTitle.Get()) {
        title->SetText(UTF_Zumbrel::ReadLanguageDirectory(locked ? _cantLock : _canLock));
        title->color = locked ? _lockColor : _unlocklColor;
    }
}

engine::Routine Base_Zumbrel::LaserWallCountdown(float duration, bool needSave) {
    ShowLocked(true);
    bool real = IsRealPlayerBase();
    // With 20 seconds left, a saving lock of 180 gives 200. A bot's lock, or one started without
    // saving, replaces the timer instead.
    if (needSave && real) {
        // A lock on a locked base extends it: what remains plus the new duration.
        lockTimer = std::max(lockTimer, 0.0f) + duration;
        StampLock(lockTimer);
        YG::YG2::SaveProgress();
    } else {
        lockTimer = duration;
    }
    // No rounded-up time equals -1, so the first pass through the loop always writes the text.
    shownSeconds_ = -1;
    while (lockTimer > 0) {
        lockTimer -= Time().deltaTime;
        // Rounding up shows 60 at 59.98 and changes to 59 only once the timer reaches 59.0, so 0
        // appears only when the time is used up.
        int shown = int(std::ceil(std::max(lockTimer, 0.0f)));
        if (shown != shownSeconds_) {
            // Once a second: the text, and on the real base the saved remaining time with its stamp.
            if (real) StampLock(lockTimer);
            UpdateTimerDisplay();
        }
        co_await engine::NextFrame();
    }
    ShowLocked(false);
    // Covers a timer set to 0 from outside as well, where the loop ends without another pass.
    if (real) StampLock(0);
    _laserWallCoroutine = {};
}

void Base_Zumbrel::UpdateTimerDisplay() {
    // Uses the same rounding as the countdown loop, so the loop sees no change until the next
    // whole second.
    shownSeconds_ = int(std::ceil(std::max(lockTimer, 0.0f)));
    if (engine::TextMesh3D* text = timerText.Get())
        text->SetText(fmt::format("{}{}", shownSeconds_, UTF_Zumbrel::ReadLanguageDirectory(_secondDirectory)));
}

void Base_Zumbrel::CheckTimePassedSinceLastExit() {
    YG::PlayerData& data = Saved();
    // Without a stamp there is no elapsed time to take off, so the saved lock stays whole. The
    // same holds for a stamp that can't be parsed.
    if (data.LastExitTimeKey.empty()) {
        engine::Log::Warning("LastExitTimeKey is null or empty. This might be the first launch.", this);
    } else if (std::optional<double> elapsed = SecondsSince(data.LastExitTimeKey)) {
        if (data.laserWallTime > 0) {
            float before = data.laserWallTime;
            // 50 saved seconds after 30 away leave 20; after 200 away the result is clamped to 0.
            data.laserWallTime = std::max(0.0f, data.laserWallTime - float(*elapsed));
            engine::Log::Info(fmt::format("[Base_Zumbrel] {:.1f} s since the lock was last counted: {:.1f} s -> {:.1f} s",
                                          *elapsed, before, data.laserWallTime),
                              this);
        }
    } else {
        engine::Log::Error("Ошибка при парсинге времени: \"" + data.LastExitTimeKey + "\" is not a date-time", this);
    }
    if (data.laserWallTime <= 0) data.laserWallTime = 0;
    // The new stamp goes with the reduced time. Keeping the old one would take the same absence
    // off again at the next start.
    data.LastExitTimeKey = LocalNowText();
    YG::YG2::SaveProgress();
}

}  // namespace zumbrel
