// Arithmetic and log lines the wallets share. Balances are 32-bit fields of the save record; a
// change stops at the ends of their range instead of wrapping round to a negative fortune.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace foundation {

// `balance` + `amount`, held within the range of a 32-bit balance.
inline int32_t AddToBalance(int32_t balance, int64_t amount) {
    int64_t sum = int64_t(balance) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

// The wallets' diagnostic line: "Старый баланс: 10 | Новый баланс: 15 (+5)"; `sign` is '+' or '-'.
inline std::string BalanceChangeLine(int64_t before, int64_t after, char sign, int64_t amount) {
    return "Старый баланс: " + std::to_string(before) + " | Новый баланс: " + std::to_string(after) + " (" + sign +
           std::to_string(amount) + ")";
}

}  // namespace foundation
