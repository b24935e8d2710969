// UIEquipZone: the hammer's action zone on every singing creature (the zone and its creature are
// one object). Pressing its button takes an own creature back into the inventory bar; for a
// rival's creature it asks for a rewarded ad, whose reward (PickUpMeme) takes it.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"
#include "singing_mode/zones/BaseInteractionZone.h"

namespace singing {

class ItemSings;
class ZumbrelSings;

class UIEquipZone final : public BaseInteractionZone, public services::IUIEquipZone {
public:
    engine::Ref<ItemSings> _item;

    void ActivateZone(engine::Transform& player) override;
    void OnActionButtonClick() override;
    // The steal reward: the creature goes into the bar. A creature no longer in the world (taken
    // already, or gone) gives nothing.
    void PickUpMeme() override;

    void Start() override;

private:
    // Out of the placed records, into the bar (saved), out of its music zone.
    void TakeIntoBar(ZumbrelSings& creature);
};

}  // namespace singing
