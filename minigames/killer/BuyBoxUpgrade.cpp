#include "minigames/killer/BuyBoxUpgrade.h"

#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"

namespace minigames {

void BuyBoxUpgrade::Action() {
    Interaction::Action();
    if (!foundation::ValueSystem::SubstractionBalance(price, valueType)) return;
    foundation::ValueSystem::AddBalance(1, GetBoxType);
    auto& killer = YG::YG2::saves.killer;
    // The box's save and the flag's save come in one frame: the save path defers the second.
    if (GetBoxType == foundation::ValueType::AdvancedUpgradeBox && !killer.advancedUpgradeTraningEnd) {
        killer.advancedUpgradeTraningEnd = true;
        foundation::PageManager::OpenPageByName(kAdvancedBoxPage);
        YG::YG2::SaveProgress();
    } else if (GetBoxType == foundation::ValueType::DefaultUpgradeBox && !killer.defaultUpgradeTraningEnd) {
        killer.defaultUpgradeTraningEnd = true;
        foundation::PageManager::OpenPageByName(kDefaultBoxPage);
        YG::YG2::SaveProgress();
    }
}

}  // namespace minigames
