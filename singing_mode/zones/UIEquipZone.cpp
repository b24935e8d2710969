/*
 * The zone borrows the common equip display and labels it by whose creature it stands on. A press
 * either takes the creature at once or hands this zone to the rewarded ad, which keeps it as the
 * target for PickUpMeme. Both ways end in TakeIntoBar and a deactivated object.
 */
#include "singing_mode/zones/UIEquipZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "singing_mode/displays/BuyDisplay.h"
#include "singing_mode/displays/ItemCanvasSystem.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/music/SoundContainer.h"
#include "singing_mode/music/SoundEmitter.h"
#include "singing_mode/music/SoundManager.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"

namespace singing {

void UIEquipZone::Start() {
    // The display must be set before the base Start, which initializes it and warns when there is
    // none.
    _display = ItemCanvasSystem::GetEquipDisplay();
    _item = GetComponent<ItemSings>();
    BaseInteractionZone::Start();
}

void UIEquipZone::ActivateZone(engine::Transform& player) {
    BaseInteractionZone::ActivateZone(player);
    // Other zones use this display too, so only the lit one may move it or change its text.
    if (currentActiveZone.Get() != this) return;
    BuyDisplay* display = _display.Get();
    if (!display) return;
    display->SetTarget(transform());
    display->_worldOffset = _displayOffset;
    const foundation::UTF_Zumbrel* texts = foundation::UTF_Zumbrel::manager.Get();
    ItemSings* item = _item.Get();
    if (texts) display->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(item && item->NowEnemy ? texts->steal : texts->pickUp));
}

void UIEquipZone::OnActionButtonClick() {
    DeactivateZone();
    ItemSings* item = _item.Get();
    if (!item) return;
    if (item->NowEnemy) {
        engine::Log::Info("Воруем", this);
        // The creature stays in the world while the ad runs; without an ad service the press does
        // nothing more.
        if (auto* ads = services::FindInScene<services::IRewardedAd>(world())) {
            ads->SetStealZumbrel(this);
            ads->MyRewardAdvShow("stealZumbrel_SingsZumbrel");
        }
        return;
    }
    // A creature without a UniqueId skips the bar and is only deactivated below.
    if (auto* creature = dynamic_cast<ZumbrelSings*>(item); creature && !creature->Data.UniqueId.empty()) {
        engine::Log::Info("Поднимаем своего", this);
        TakeIntoBar(*creature);
    }
    engine::Log::Info("Кнопка активирована", this);
    gameObject()->SetActive(false);
}

void UIEquipZone::PickUpMeme() {
    auto* creature = dynamic_cast<ZumbrelSings*>(_item.Get());
    // Time passes between the press and the reward. A creature taken meanwhile is inactive, and
    // adding it again would put it in the bar twice.
    if (creature && !gameObject()->activeInHierarchy()) {
        engine::Log::Warning("[UIEquipZone] The creature is no longer in the world; the reward takes nothing", this);
        return;
    }
    if (creature) TakeIntoBar(*creature);
    DeactivateZone();
    gameObject()->SetActive(false);
}

void UIEquipZone::TakeIntoBar(ZumbrelSings& creature) {
    // The placed record is removed by id, so the creature isn't kept both as placed and as a bar
    // item. Each of the three systems is optional, and a missing one skips just its own step.
    if (SaveLoadManager* saves = LoadInitializer::Saves()) saves->RemoveZumbrelByUniqueId(creature.Data.UniqueId);
    if (InventorySystem* bar = InventorySystem::Instance.Get()) bar->AddItem(&creature, 1, true);
    if (SoundManager* music = SoundManager::Instance())
        if (SoundContainer* zone = music->LastActiveZone())
            zone->UnregisterDynamicAudio(creature.GetComponent<SoundEmitter>());
}

}  // namespace singing
