/*
 * Runs a creature from spawn to sale, theft or despawn. Init makes it free with a running timer or
 * ties it to a slot; Action then sells it, or hands it to a participant's Carry by purchase or
 * theft. Carry calls back into Steal, which keeps the slot and the label in step with the hands,
 * and ConnectedToZumbrelPoint ends the trip on a slot. A free creature whose time runs out asks
 * the manager for a replacement before it goes.
 */
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/kit/Notices.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/bots/NPCController_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelHeadInfo.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"
#include "zumbrel_mode/tutorial/TrainingZumbrel.h"

namespace zumbrel {
namespace {

// A participant without a Carry counts as having free hands, so the callers that go on to use the
// Carry check for it separately.
bool HandsBusy(const Player_Zumbrel& player) {
    const Carry* carry = player.GetComponent<Carry>();
    return carry && carry->IsCarrying();
}

}  // namespace

void ZumbrelInWorld::Awake() {
    Interaction_Zumbrel::Awake();
    _zumbrelHeadInfo = gameObject()->GetComponentInChildren<ZumbrelHeadInfo>(true);
    if (!_zumbrelHeadInfo) engine::Log::Warning("ZumbrelHeadInfo not found on ZumbrelInWorld: " + name(), this);
}

void ZumbrelInWorld::OnEnable() { active_.push_back(this); }

void ZumbrelInWorld::OnDisable() {
    // The list holds bare pointers, so a creature must leave it when disabled or the list would
    // point at a dead object.
    std::erase(active_, this);
    Interaction_Zumbrel::OnDisable();
}

void ZumbrelInWorld::Init(ZumbrelPtr definition, Player_Zumbrel* newOwner, ZumbrelPoint* point, bool staticBuy) {
    zumbrel = std::move(definition);
    isStaticBuy = staticBuy;
    // Read from the transform now, so the object must already stand at its spawn place; the
    // replacement after a despawn appears here.
    spawnPosition = transform()->GetPosition();
    // No new owner leaves the present one untouched instead of clearing it.
    if (newOwner) owner = newOwner;
    if (point) {
        zumbrelPoint = point;
        state = ZumbrelState::Sell;
        hasDespawnTimer = false;
    } else {
        state = ZumbrelState::Buy;
        hasDespawnTimer = true;
        despawnTimer = DESPAWN_SECONDS;
    }
    if (ZumbrelHeadInfo* label = _zumbrelHeadInfo.Get()) label->Init(zumbrel);
    isInitialized = true;
}

// ---- the one action ---------------------------------------------------------------------------------

void ZumbrelInWorld::Action(Player_Zumbrel* player) {
    if (!player) {
        engine::Log::Error("Player is null in ZumbrelInWorld.Action!", this);
        return;
    }
    // A creature in someone's hands cannot be acted on.
    if (isSteal) return;
    if (state == ZumbrelState::Buy && HandsBusy(*player)) {
        engine::Log::Info("Нельзя купить зумбрел: у игрока уже есть зумбрел в руках!", this);
        return;
    }
    if (state == ZumbrelState::Sell && owner) {
        ZumbrelPoint* point = zumbrelPoint.Get();
        if (owner.Get() == player) {
            // Selling: only the real player, only from a slot; a bot's own creature stays.
            if (!point || !player->thisRealPlayer || !zumbrel) return;
            engine::Log::Info("Action: Sell", this);
            // Whole-number division: a price of 15 pays back 7.
            foundation::ValueSystem_Zumbrel::AddBalance(zumbrel->price / 2, foundation::ValueType::Coin);
            point->ClearPoint(true);
            return;
        }
        // The flag is off while the slot's creature is away in someone's hands, so there is
        // nothing to take.
        if (!point || !point->zumbrelConnected) return;
        // Stealing from another participant's slot.
        if (HandsBusy(*player)) return;
        Base_Zumbrel* thiefBase = player->mainBase.Get();
        // Checked before the creature is lifted, so that the thief has somewhere to bring it.
        if (!thiefBase || !thiefBase->GetFreeZumbrelPoint()) {
            engine::Log::Info("Нельзя своровать - нету доступных слотов на базе!", this);
            return;
        }
        Carry* carry = player->GetComponent<Carry>();
        if (!carry) return;
        // The real player robs a bot: the bot may drop everything and run after him.
        if (player->thisRealPlayer && !owner->thisRealPlayer)
            if (auto* victim = dynamic_cast<NPCController_Zumbrel*>(owner->npcController.Get()))
                victim->TryChasePlayerWithChance();
        carry->SetStealZumbrel(this);
        // Ownership passes at once, but zumbrelPoint still names the victim's slot. That link lets
        // Steal(false) bring the creature back and restore its owner if the thief is pushed.
        owner = player;
        if (player->thisRealPlayer) foundation::Notices::PlaySound(foundation::InterfaceSound::StealZumbrel);
        return;
    }
    if (state == ZumbrelState::Buy) {
        engine::Log::Info("Action: Buy", this);
        Buy(player);
    }
}

void ZumbrelInWorld::Buy(Player_Zumbrel* player) {
    Base_Zumbrel* base = player ? player->mainBase.Get() : nullptr;
    if (!base) {
        engine::Log::Error("Player or mainBase is null in Buy method!", this);
        return;
    }
    if (HandsBusy(*player)) {
        engine::Log::Info("Нельзя купить зумбрел: у игрока уже есть зумбрел в руках!", this);
        return;
    }
    if (!base->GetFreeZumbrelPoint()) {
        engine::Log::Info("Нет свободных точек на базе!", this);
        return;
    }
    // Only the real player pays here; a bot takes the creature without a coin check. Hands and
    // slot were checked first, so neither of those refusals costs coins.
    if (player->thisRealPlayer) {
        // The first buy attempt ends the tutorial's first step, whether or not the price is paid.
        TrainingZumbrel::OnBuyAttempt();
        int price = zumbrel ? zumbrel->price : 0;
        // When this returns false the creature stays on offer and its despawn timer keeps running.
        if (!foundation::ValueSystem_Zumbrel::SubstractionBalance(price, foundation::ValueType::Coin)) return;
        hasDespawnTimer = false;
    }
    Carry* carry = player->GetComponent<Carry>();
    if (!carry) {
        engine::Log::Error("Player has no Carry in Buy method!", this);
        return;
    }
    carry->SetStealZumbrel(this);
    owner = player;
    // SetStealZumbrel has just set this flag through Steal(true). A purchase clears it again,
    // while canInteraction and the label keep what Steal(true) gave them.
    isSteal = false;
}

void ZumbrelInWorld::Steal(bool value) {
    engine::Log::Info(value ? "Steal: True" : "Steal: False", this);
    isSteal = value;
    ZumbrelPoint* point = zumbrelPoint.Get();
    // The slot keeps its link to a creature that is carried off; only this flag says whether the
    // creature is actually there.
    if (point) point->zumbrelConnected = !value;
    if (value) {
        Base_Zumbrel* base = point ? point->mainBase.Get() : nullptr;
        // A market purchase has no slot, hence no base and no siren. A theft sets it off only at
        // the real player's base.
        if (base && base->IsRealPlayerBase()) base->PlaySirena();
        canInteraction = false;
    } else if (point) {
        // Undoes the thief's ownership: the owner of the slot's base becomes the creature's owner
        // again.
        if (Base_Zumbrel* base = point->mainBase.Get()) owner = base->owner;
        point->SetZumbrel(this, true);
        canInteraction = true;
    }
    ZumbrelHeadInfoState(!value);
}

void ZumbrelInWorld::ConnectedToZumbrelPoint(ZumbrelPoint* point) {
    engine::Log::Info("Connected to ZumbrelPoint", this);
    canInteraction = true;
    ZumbrelPoint* old = zumbrelPoint.Get();
    // Reached when a stolen creature arrives at the thief's slot: the victim's slot is released.
    // Arriving at its own slot must skip this, or the slot about to be filled would be cleared.
    if (old && old != point) old->ClearPoint(false);
    zumbrelPoint = point;
    // With no slot the creature is only detached; its state stays as it was.
    if (!point) return;
    state = ZumbrelState::Sell;
    point->SetZumbrel(this, true);
    isBeingCarried = false;
}

// ---- prompt -----------------------------------------------------------------------------------------

void ZumbrelInWorld::PlayerEnterToTrigger() {
    foundation::PlayersManager_Zumbrel* registry = foundation::PlayersManager_Zumbrel::instance.Get();
    Player_Zumbrel* real = registry ? registry->realPlayer.Get() : nullptr;
    if (!real) {
        engine::Log::Error("PlayersManager_Zumbrel instance or realPlayer is null!", this);
        return;
    }
    const ZumbrelPoint* point = zumbrelPoint.Get();
    if (state == ZumbrelState::Buy && HandsBusy(*real)) {
        // Busy hands: the prompt keeps the title it had.
    } else if (state == ZumbrelState::Sell && owner) {
        // Three cases share the Sell state: the real player's own creature offers a sale,
        // another's creature on its slot offers a theft, and one that is away from its slot keeps
        // the earlier title.
        if (owner.Get() == real && point)
            title = ZumbrelManager::GetTitlesByState(ZumbrelState::Sell);
        else if (owner.Get() != real && point && point->zumbrelConnected)
            title = ZumbrelManager::GetTitlesByState(ZumbrelState::Steal);
    } else if (state == ZumbrelState::Buy && (!point || owner.Get() != real)) {
        title = ZumbrelManager::GetTitlesByState(ZumbrelState::Buy);
    }
    // Called last, so the title is already chosen when the shared prompt code runs.
    Interaction_Zumbrel::PlayerEnterToTrigger();
}

bool ZumbrelInWorld::OffersActionTo(const Player_Zumbrel& player) const {
    if (isSteal) return false;
    // Selling needs no free hands, so one's own slotted creature stays available while carrying;
    // buying and stealing do need them.
    const bool ownCreature = state == ZumbrelState::Sell && owner.Get() == &player;
    return ownCreature || !HandsBusy(player);
}

void ZumbrelInWorld::ZumbrelHeadInfoState(bool visible) {
    if (ZumbrelHeadInfo* label = _zumbrelHeadInfo.Get()) label->gameObject()->SetActive(visible);
}

// ---- despawn ----------------------------------------------------------------------------------------

void ZumbrelInWorld::Update() {
    // Being carried pauses the countdown without resetting it.
    if (!hasDespawnTimer || isBeingCarried) return;
    despawnTimer -= Time().deltaTime;
    if (despawnTimer <= 0) DespawnZumbrel();
}

void ZumbrelInWorld::DespawnZumbrel() {
    // Cleared first, so a further Update before the object is gone cannot despawn it twice.
    hasDespawnTimer = false;
    engine::Log::Info("Despawn zumbrel " + (zumbrel ? zumbrel->id : name()), this);
    ZumbrelManager* manager = ZumbrelManager::instance.Get();
    if (manager && manager->poofParticle)
        world().Instantiate(manager->poofParticle, transform()->GetPosition(), engine::Quaternion{1, 0, 0, 0});
    // Uses the remembered spawn position, whereas the particle above appears where the creature is
    // now.
    RespawnZumbrel();
    world().Destroy(gameObject());
}

void ZumbrelInWorld::RespawnZumbrel() {
    if (ZumbrelManager* manager = ZumbrelManager::instance.Get()) manager->TrySpawnZumbrelAtPosition(spawnPosition);
}

}  // namespace zumbrel
