// BuyBoxUpgrade: an upgrade-box seller of the killer lobby, used through the prompt. Each use buys
// one box for its price; the first box of each type bought opens the page that explains it.
#pragma once

#include "foundation/controls/Interaction.h"
#include "foundation/wallets/ValueType.h"

namespace minigames {

class BuyBoxUpgrade : public foundation::Interaction {
public:
    static constexpr const char* kDefaultBoxPage = "UpgradeBoxDefault";
    static constexpr const char* kAdvancedBoxPage = "UpgradeBoxAdvanced";

    int price = 500;
    foundation::ValueType valueType = foundation::ValueType::Coin;         // the currency paid
    foundation::ValueType GetBoxType = foundation::ValueType::DefaultUpgradeBox;  // the box bought

    void Action() override;
};

}  // namespace minigames
