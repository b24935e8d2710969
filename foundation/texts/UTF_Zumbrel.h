// Text utility of the creature scenes (Zumbrel mode, competition, singing mode): the operations of
// UTF plus the eight captions that the labels of those scenes share.
#pragma once

#include "foundation/texts/LanguageDirectory.h"
#include "foundation/texts/TextUtilityComponent.h"

namespace foundation {

class TextCatalog;

class UTF_Zumbrel final : public TextUtilityComponent<UTF_Zumbrel> {
public:
    static constexpr const char* kName = "UTF_Zumbrel";
    // The catalogue the captions come from (data/texts/captions_zumbrel.json).
    static constexpr const char* kCaptionsResource = "texts/captions_zumbrel";

    LanguageDirectory incomePrefix;      // unit after a per-second amount ("+100 sec", "$100/sec")
    LanguageDirectory incomeHourPrefix;  // unit after an hourly diamond income ("/hour")
    LanguageDirectory timerTimeout;      // caption above a "{0:00}:{1:00}" countdown
    LanguageDirectory steal;             // action label on an item that can be stolen
    LanguageDirectory skipOpenEgg;       // action label before a blank and the price to skip hatching
    LanguageDirectory openEgg;           // action label to open an egg
    LanguageDirectory buy;               // action label before a blank and the price to buy
    LanguageDirectory pickUp;            // action label to pick an item up

    // Fills the eight captions from the catalogue's entries of the same names.
    void SetCaptions(const TextCatalog& catalog);
};

}  // namespace foundation
