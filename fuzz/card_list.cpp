// Fuzz target: the collection's card list as the hub reads it (text -> cards). The save record
// counts cards by their place in the list, so whatever the text holds, every kept card sits at
// the place its id names, has its part's name beside it, and a count target of 0 or more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hub_world/cards/CardList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const hub::CardList list = hub::CardList::LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (list.partNames.size() != list.cards.size() || list.pictures.size() != list.cards.size()) std::abort();
    for (size_t i = 0; i < list.cards.size(); ++i)
        if (list.cards[i].id != int(i) || list.cards[i].maxAmount < 0) std::abort();
    return 0;
}
