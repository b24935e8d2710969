// The definition every buyable thing starts from (pets, weapons): an id, a price in one currency
// and an icon. Data, loaded with the item catalogues.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/wallets/ValueType.h"

namespace foundation {

struct ProductA {
    int32_t id = 0;
    int32_t price = 0;
    ValueType valueType = ValueType::Coin;
    std::string icon;          // sprite name in the interface's sprite registry
    bool isPurchased = false;  // set in the data; the pet list puts bought ones first

    virtual ~ProductA() = default;
};

}  // namespace foundation
