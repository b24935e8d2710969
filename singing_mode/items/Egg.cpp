/*
 * Carries an egg from the belt through the bar and the ground to its hatching. Data holds the
 * state: HasSpawned tells a placed egg from one on offer, HasActiveTimer and SpawnTimer run the
 * countdown, and both the display text and Buy branch on these. ActivateTimer starts the
 * countdown, and GetOfflineTime takes off the time that passed since the last stamp.
 */
#include "singing_mode/items/Egg.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "singing_mode/displays/TextDisplayEvents.h"
#include "singing_mode/save/HatchClock.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"
#include "singing_mode/spawning/ZumbrelSpawner.h"

namespace singing {

void Egg::OnReturnToPool() {
    isOnConveyor_ = false;
    // Must precede the Reset, because Conveyor() reads conveyor_.
    if (IConveyor* conveyor = Conveyor()) conveyor->RemoveMovable(*this);
    conveyor_.Reset();
    if (Data.HasSpawned) _canBuy = false;
}

void Egg::OnSpawnToGround() {
    Data.HasSpawned = true;
    Data.Position = transform()->GetPosition();
}

std::string Egg::GetTextOnDisplay() const {
    // A timer at 12.4 reads "12 s". Once Timer clears the flag, a placed egg has no text.
    if (Data.HasActiveTimer) {
        if (Data.SpawnTimer > 0) return fmt::format("{} s", std::lround(Data.SpawnTimer));
        return "!";
    }
    if (Data.HasSpawned) return "";
    std::string text;
    if (Data.Variant != Variant::Default)
        text += fmt::format("<style=Variant{0}>{0}</style>\n", Name(Data.Variant));
    text += fmt::format("<style=Rarity{0}>{0}</style>\n", Name(Data.Rarity));
    text += fmt::format("{} egg\n", Name(Data.EggType));
    text += fmt::format("<style=Price>${}</style>\n", GetPrice());
    return text;
}

// Leaves out UniqueId, so eggs alike in type, rarity and variant stack in one slot.
std::string Egg::GetItemID() const {
    return fmt::format("{}{}{}", Name(Data.EggType), Name(Data.Rarity), Name(Data.Variant));
}

void Egg::MoveToTargetOnConveyor(const engine::Vector3& target, float speed) {
    engine::Vector3 at = transform()->GetPosition();
    engine::Vector3 gap = target - at;
    float distance = glm::length(gap);
    float step = speed * Time().fixedDeltaTime;
    // At speed 2 and a 0.02 s step the egg moves 0.04; a target 0.03 away is reached exactly
    // instead of overshot. The zero check prevents a division by zero.
    transform()->SetPosition(distance <= step || distance <= 0 ? target : at + gap * (step / distance));
}

// Stored as a component; one that isn't a component leaves the egg without a belt.
void Egg::SetConveyor(IConveyor* conveyor) { conveyor_ = dynamic_cast<engine::Component*>(conveyor); }

IConveyor* Egg::Conveyor() const { return dynamic_cast<IConveyor*>(conveyor_.Get()); }

void Egg::ActivateTimer() {
    Data.HasActiveTimer = true;
    TextDisplayEvents::RaiseDisplayEnabled(this);
    if (SaveLoadManager* saves = LoadInitializer::Saves()) saves->TrackPlacedEgg(*this);
    // Two routines running at once would count SpawnTimer down twice as fast.
    if (timerRoutine_) StopCoroutine(timerRoutine_);
    timerRoutine_ = StartCoroutine(Timer());
}

// Whole steps can end below zero: 2.5 goes to 1.5, 0.5 and -0.5.
engine::Routine Egg::Timer() {
    while (Data.SpawnTimer > 0) {
        co_await engine::WaitForSeconds(1);
        Data.SpawnTimer -= 1;
    }
    Data.HasActiveTimer = false;
}

void Egg::GetOfflineTime(const engine::Clock& clock) {
    if (!Data.LastSaveTimeString.empty()) {
        engine::Log::Info(Data.LastSaveTimeString, this);
        std::optional<int64_t> elapsed = HatchClock::ElapsedWholeSeconds(Data.LastSaveTimeString, clock);
        if (elapsed)
            Data.SpawnTimer -= float(*elapsed);
        else
            engine::Log::Warning("[Egg] Unreadable hatch stamp \"" + Data.LastSaveTimeString + "\"; the countdown goes on from " +
                                     fmt::format("{}", Data.SpawnTimer) + " s",
                                 this);
    }
    // Renewed in each case, so the same absence is not subtracted again.
    Data.UpdateLastSaveTimeString(clock);
}

void Egg::Buy() {
    if (!_canBuy) return;
    // Checked before HasSpawned, so a rival's placed egg is not opened.
    if (NowEnemy) {
        engine::Log::Info(fmt::format("Украдено {} яйцо!", Name(Data.EggType)), this);
        return;
    }
    if (Data.HasSpawned) {
        OpenEgg();
        return;
    }
    engine::Log::Info(fmt::format("Куплено {} яйцо за {} монет", Name(Data.EggType), _price), this);
}

void Egg::OpenEgg() {
    if (NowEnemy) return;
    // An egg without an id has no record to remove.
    if (!Data.UniqueId.empty())
        if (SaveLoadManager* saves = LoadInitializer::Saves()) saves->RemoveEggByUniqueId(Data.UniqueId);
    if (auto* spawner = GetComponent<ZumbrelSpawner>()) spawner->Spawn(Data.Variant, true);
    engine::Log::Info(fmt::format("Реализация открытия {} яйца", Name(Data.Rarity)), this);
}

void Egg::Start() { _currentDisplayOffset = _displayOffset; }

void Egg::OnDisable() { timerRoutine_ = {}; }

void Egg::OnDestroy() {
    // Nothing may keep pointing at a destroyed egg: its belt and the item canvas let it go.
    if (IConveyor* conveyor = Conveyor()) conveyor->RemoveMovable(*this);
    conveyor_.Reset();
    TextDisplayEvents::RaiseDisplayDisabled(this);
}

// Copies the UniqueId too, so a copy shares it until the caller sets another.
void Egg::CopyStateTo(ItemSings& copy) const {
    ItemSings::CopyStateTo(copy);
    if (auto* egg = dynamic_cast<Egg*>(&copy)) egg->Data = Data;
}

}  // namespace singing
