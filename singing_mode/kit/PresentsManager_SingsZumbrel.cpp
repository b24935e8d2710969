/*
 * Grants a present in two independent steps after reporting it: the egg goes to the bar if its
 * template and prefab exist, then the chain moves on if the present exists, so each step has its
 * own bounds check.
 */
#include "singing_mode/kit/PresentsManager_SingsZumbrel.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/creature_kit/PresentsView_Drevik.h"
#include "foundation/save/YG2.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/ItemTemplates.h"

namespace singing {

void PresentsManager_SingsZumbrel::GetPresent(int k) {
    YG::YG2::MetricaSend("GetFreeEgg_" + std::to_string(k) + "_SingsZumbrel");
    if (k >= 0 && k < int(eggs.size()))
        if (const auto& source = eggs[size_t(k)]; source && source->prefab) {
            std::shared_ptr<const ItemTemplate> base = source;
            engine::GameObject* go = source->prefab(world(), base);
            auto* egg = go ? go->GetComponent<Egg>() : nullptr;
            if (egg)
                if (InventorySystem* bar = InventorySystem::Instance.Get()) bar->AddItem(egg, 1, true);
            // The built egg only serves to fill the bar; it is destroyed here even when there was
            // no bar to take it.
            if (go) world().Destroy(go);
        }
    if (k < 0 || k >= int(allPresents.size()) || !allPresents[size_t(k)]) {
        engine::Log::Error(fmt::format("[PresentsManager_SingsZumbrel] Present {} is not in the chain of {}; nothing is marked", k,
                                       allPresents.size()),
                           this);
        return;
    }
    allPresents[size_t(k)]->Used();
    // The last present has no successor: with seven in the chain, k = 6 unlocks nothing.
    if (size_t(k) + 1 < allPresents.size())
        if (foundation::PresentsView_Drevik* next = allPresents[size_t(k) + 1].Get()) next->Unlock();
}

}  // namespace singing
