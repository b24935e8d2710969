/*
 * Opens the gift cards and pays a gift as a creature on the real player's base. GetPresent filters
 * out bad indexes and passes the rest to the shared chain; CanGrantPresent tells whether a slot is
 * free, and GrantPresent does the placing.
 */
#include "zumbrel_mode/gifts/PresentsManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/gifts/PresentsView.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace zumbrel {

void PresentsManager::GetAllPresents() {
    for (const engine::Ref<foundation::PresentView>& card : allPresents)
        if (foundation::PresentView* view = card.Get()) view->Unlock();
}

void PresentsManager::GetPresent(int index) {
    if (index < 0 || size_t(index) >= allPresents.size()) {
        engine::Log::Warning(fmt::format("[PresentsManager] Неверный id приза: {0}", index), this);
        return;
    }
    PresentsChain::GetPresent(index);
}

bool PresentsManager::CanGrantPresent(int index) {
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    if (base && base->GetFreeZumbrelPoint()) return true;
    // Nothing is lost: the notice of the full base has shown, and the card can be used again.
    engine::Log::Warning(fmt::format("[PresentsManager] Gift {} waits: no free slot", index), this);
    return false;
}

// Indexes the list unchecked and so relies on the range check in GetPresent. The free slot is
// looked up again here, and without a slot or a card of this mode's type nothing is placed.
void PresentsManager::GrantPresent(int index) {
    auto* card = dynamic_cast<PresentsView*>(allPresents[size_t(index)].Get());
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    ZumbrelPoint* point = base ? base->GetFreeZumbrelPoint() : nullptr;
    if (card && point) base->PlaceOn(*point, card->zumbrel);
}

void PresentsManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

}  // namespace zumbrel
