/*
 * Copies the captions out of a catalogue by key; a key absent there leaves its own name, such as
 * "steal", as the caption in every language.
 */
#include "foundation/texts/UTF_Zumbrel.h"

#include "foundation/texts/TextCatalog.h"

namespace foundation {

void UTF_Zumbrel::SetCaptions(const TextCatalog& catalog) {
    incomePrefix = catalog.Get("incomePrefix");
    incomeHourPrefix = catalog.Get("incomeHourPrefix");
    timerTimeout = catalog.Get("timerTimeout");
    steal = catalog.Get("steal");
    skipOpenEgg = catalog.Get("skipOpenEgg");
    openEgg = catalog.Get("openEgg");
    buy = catalog.Get("buy");
    pickUp = catalog.Get("pickUp");
}

}  // namespace foundation
