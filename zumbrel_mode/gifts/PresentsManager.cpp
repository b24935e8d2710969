#include "zumbrel_mode/gifts/PresentsManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/save/YG2.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/gifts/PresentsView.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace zumbrel {

void PresentsManager::GetAllPresents() {
    for (const engine::Ref<PresentsView>& card : allPresents)
        if (PresentsView* view = card.Get()) view->Unlock();
}

void PresentsManager::GetPresent(int index) {
    if (index < 0 || size_t(index) >= allPresents.size()) {
        engine::Log::Warning(fmt::format("[PresentsManager] Неверный id приза: {0}", index), this);
        return;
    }
    PresentsView* card = allPresents[size_t(index)].Get();
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    ZumbrelPoint* point = base ? base->GetFreeZumbrelPoint() : nullptr;
    if (!point || !card) {
        // Nothing is lost: the notice of the full base has shown, and the card can be used again.
        engine::Log::Warning(fmt::format("[PresentsManager] Gift {} waits: no free slot", index), this);
        return;
    }
    YG::YG2::MetricaSend(fmt::format("GetFreeMeme_{}", index));
    base->PlaceOn(*point, card->zumbrel);
    card->Used();
    if (size_t(index) + 1 < allPresents.size())
        if (PresentsView* next = allPresents[size_t(index) + 1].Get()) next->Unlock();
}

void PresentsManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

}  // namespace zumbrel
