/*
 * Connects the shared chain of presents to the pet case opener. Start gives each present view a
 * check to use before asking for its ad, and GrantPresent turns a present id into a free opening
 * of the matching collection. The check covers two conditions under which the opener refuses: a
 * case in progress and a full inventory.
 */
#include "minigames/drevik/PresentsManager_Drevik.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "minigames/drevik/PetCaseManager.h"
#include "minigames/pets/PetsInventory.h"

namespace minigames {

void PresentsManager_Drevik::Awake() { instance = this; }

void PresentsManager_Drevik::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void PresentsManager_Drevik::Start() {
    for (const auto& present : allPresents)
        if (foundation::PresentView* view = present.Get()) view->canAsk = &PresentsManager_Drevik::CanOpenFreeCase;
}

bool PresentsManager_Drevik::CanOpenFreeCase() {
    PetCaseManager* cases = PetCaseManager::instance.Get();
    // With no case manager in the scene, only the inventory decides.
    if (cases && cases->IsBusy()) return false;
    return !PetsInventory::CheckInventoryFull();
}

void PresentsManager_Drevik::GrantPresent(int id) {
    // Ids count from 0 and the fields from 1: id 2 means petCollection3, which is why the error
    // message prints id + 1.
    const PetCollectionPtr* cases[] = {&petCollection1, &petCollection2, &petCollection3};
    if (id <= 2) {
        if (*cases[id])
            PetCaseManager::SetDataCase(*cases[id], true);
        else
            engine::Log::Error(fmt::format("PetCollection{} is null!", id + 1), this);
    } else {
        engine::Log::Warning(fmt::format("Unknown present id: {0}", id), this);
    }
}

void PresentsManager_Drevik::NextUnlocked(int id) {
    engine::Log::Info(fmt::format("Unlocked next present with id: {0}", id), this);
}

void PresentsManager_Drevik::ValidatePresentsArray() const {
    if (allPresents.empty()) {
        engine::Log::Warning("AllPresents array is empty", this);
        return;
    }
    // Counting on past the first gap lets the log name each empty index before the total.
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

}  // namespace minigames
