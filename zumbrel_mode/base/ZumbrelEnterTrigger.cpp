/*
 * Reacts to a creature's collider, not the player's: OnTriggerEnter filters by tag and owner,
 * chooses a slot, and leaves the actual seating to ConnectedToZumbrelPoint.
 */
#include "zumbrel_mode/base/ZumbrelEnterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"

namespace zumbrel {

void ZumbrelEnterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Zumbrel")) return;
    Player_Zumbrel* player = owner.Get();
    if (!player) {
        engine::Log::Warning("Owner is not assigned in ZumbrelEnterTrigger", this);
        return;
    }
    ZumbrelInWorld* creature = other.gameObject()->GetComponentInParent<ZumbrelInWorld>(true);
    // A creature belonging to someone else passes without effect, even when this entrance's owner
    // is the one carrying it.
    if (!creature || creature->owner.Get() != player) return;

    ZumbrelPoint* target = nullptr;
    ZumbrelPoint* current = creature->zumbrelPoint.Get();
    // A creature that already has a slot in a base of this owner keeps it, so it never takes up a
    // second one. One whose slot lies elsewhere, or that has none, gets a free slot.
    if (current && current->mainBase && current->mainBase->owner.Get() == player) {
        target = current;
    } else {
        Base_Zumbrel* base = player->mainBase.Get();
        if (!base) {
            engine::Log::Warning("Owner mainBase is null", this);
            return;
        }
        target = base->GetFreeZumbrelPoint();
        if (Carry* carry = player->GetComponent<Carry>())
            carry->SetStealZumbrel(nullptr);
        else
            engine::Log::Warning("Owner carry is null", this);
    }
    if (!target) {
        engine::Log::Warning("No available zumbrel point found", this);
        return;
    }
    creature->ConnectedToZumbrelPoint(target);
}

}  // namespace zumbrel
