// One card of the collection: its name, its icon and the target shown after the slash. The count
// is the run-time copy of the saved one.
#pragma once

#include <string>

#include "foundation/texts/LanguageDirectory.h"

namespace hub {

struct Card {
    int id = 0;
    foundation::LanguageDirectory cardName;
    int currentAmount = 0;  // copies owned; not capped at maxAmount
    int maxAmount = 0;      // the target shown after the slash
    std::string icon;       // sprite name
};

}  // namespace hub
