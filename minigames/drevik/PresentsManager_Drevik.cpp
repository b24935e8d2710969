#include "minigames/drevik/PresentsManager_Drevik.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/creature_kit/PresentsView_Drevik.h"
#include "foundation/save/YG2.h"
#include "minigames/drevik/PetCaseManager.h"
#include "minigames/pets/PetsInventory.h"

namespace minigames {

void PresentsManager_Drevik::Awake() { instance = this; }

void PresentsManager_Drevik::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void PresentsManager_Drevik::Start() {
    for (const auto& present : allPresents)
        if (foundation::PresentsView_Drevik* view = present.Get()) view->canAsk = &PresentsManager_Drevik::CanOpenFreeCase;
}

bool PresentsManager_Drevik::CanOpenFreeCase() {
    PetCaseManager* cases = PetCaseManager::instance.Get();
    if (cases && cases->IsBusy()) return false;
    return !PetsInventory::CheckInventoryFull();
}

bool PresentsManager_Drevik::IsPresentAvailable(int id) const {
    return id >= 0 && id < GetPresentsCount() && allPresents[size_t(id)];
}

void PresentsManager_Drevik::GetPresent(int id) {
    if (allPresents.empty()) {
        engine::Log::Error("AllPresents array is not initialized or empty!", this);
        return;
    }
    if (id < 0 || id >= GetPresentsCount()) {
        engine::Log::Error(fmt::format("Invalid present id: {0}. Array length: {1}", id, GetPresentsCount()), this);
        return;
    }
    if (!allPresents[size_t(id)]) {
        engine::Log::Error(fmt::format("Present at index {0} is null!", id), this);
        return;
    }
    YG::YG2::MetricaSend("GetFreeEgg_" + std::to_string(id));
    const PetCollectionPtr* cases[] = {&petCollection1, &petCollection2, &petCollection3};
    if (id <= 2) {
        if (*cases[id])
            PetCaseManager::SetDataCase(*cases[id], true);
        else
            engine::Log::Error(fmt::format("PetCollection{} is null!", id + 1), this);
    } else {
        engine::Log::Warning(fmt::format("Unknown present id: {0}", id), this);
    }
    allPresents[size_t(id)]->Used();
    if (id + 1 < GetPresentsCount()) {
        if (foundation::PresentsView_Drevik* next = allPresents[size_t(id + 1)].Get()) {
            next->Unlock();
            engine::Log::Info(fmt::format("Unlocked next present with id: {0}", id + 1), this);
        } else {
            engine::Log::Error(fmt::format("Next present at index {0} is null!", id + 1), this);
        }
    } else {
        engine::Log::Info(fmt::format("All presents unlocked! Last id: {0}", id), this);
    }
}

bool PresentsManager_Drevik::TryGetPresent(int id) {
    if (allPresents.empty()) {
        engine::Log::Error("AllPresents array is not initialized!", this);
        return false;
    }
    if (id < 0 || id >= GetPresentsCount()) {
        engine::Log::Error(fmt::format("Invalid present id: {0}", id), this);
        return false;
    }
    if (!allPresents[size_t(id)]) {
        engine::Log::Error(fmt::format("Present at index {0} is null!", id), this);
        return false;
    }
    GetPresent(id);
    return true;
}

void PresentsManager_Drevik::ValidatePresentsArray() const {
    if (allPresents.empty()) {
        engine::Log::Warning("AllPresents array is empty", this);
        return;
    }
    int missing = 0;
    for (size_t i = 0; i < allPresents.size(); ++i)
        if (!allPresents[i]) {
            engine::Log::Error(fmt::format("Present at index {0} is null!", i), this);
            ++missing;
        }
    if (missing > 0)
        engine::Log::Error(fmt::format("Found {0} null presents in array!", missing), this);
    else
        engine::Log::Info(fmt::format("Presents array validated successfully. Length: {0}", allPresents.size()), this);
}

std::string PresentsManager_Drevik::GetDebugInfo() const {
    int missing = 0;
    for (const auto& p : allPresents) missing += p ? 0 : 1;
    return fmt::format("AllPresents: {0} items, Null entries: {1}", allPresents.size(), missing);
}

}  // namespace minigames
