// The currencies and counters the wallets keep. The numbers are stored in data assets (a
// product's price currency), so they never change.
#pragma once

namespace foundation {

enum class ValueType : int {
    Coin = 0,
    Diamond = 1,
    DefaultUpgradeBox = 2,
    AdvancedUpgradeBox = 3,
    Win = 4,
};

}  // namespace foundation
