/*
 * Maps a present's id to its coins and pays them into the hub wallet when the chain grants it.
 */
#include "services/rewards/PresentsManager_default.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/wallets/ValueSystem.h"

namespace services {
namespace {

// The position in the array is the present's id, so reordering the entries changes what each
// present pays.
constexpr std::array<int, 4> kPresentCoins{5000, 1000, 7500, 15000};

}  // namespace

int PresentsManager_default::PresentCoins(int id) {
    return id >= 0 && id < int(kPresentCoins.size()) ? kPresentCoins[size_t(id)] : 0;
}

void PresentsManager_default::GrantPresent(int id) {
    // An amount of 0 doubles as the mark of an unknown id: id 2 pays 7500, while -1 or 4 pays
    // nothing and logs a warning.
    if (const int coins = PresentCoins(id))
        foundation::ValueSystem::AddBalance(coins, foundation::ValueType::Coin);
    else
        engine::Log::Warning(fmt::format("Unknown present id: {}", id), this);
}

}  // namespace services
