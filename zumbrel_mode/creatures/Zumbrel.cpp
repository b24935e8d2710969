/*
 * Translates catalogue names to enum values and rarities back to names, using the position in a
 * table as the value.
 */
#include "zumbrel_mode/creatures/Zumbrel.h"

#include <array>

namespace zumbrel {
namespace {

// The order must follow the enum: "Mythical" at index 3 becomes RareType 3.
constexpr std::array<const char*, kRareTypeCount> kRareNames = {"Common", "Uncommon", "Rare", "Mythical", "Legendary"};
constexpr std::array<const char*, 10> kMutationNames = {"None",     "Default", "Gold",     "Rainbow", "Candy",
                                                        "BloodMoon", "PVPRubin", "PVPEmerlad", "Mutant", "SuperMutants"};

}  // namespace

// The match is exact, so "rare" in lower case gives nullopt.
std::optional<RareType> RareTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kRareNames.size(); ++i)
        if (name == kRareNames[i]) return RareType(int32_t(i));
    return std::nullopt;
}

std::optional<ZumbrelMutation> MutationFromName(std::string_view name) {
    for (size_t i = 0; i < kMutationNames.size(); ++i)
        if (name == kMutationNames[i]) return ZumbrelMutation(int32_t(i));
    return std::nullopt;
}

const char* RareTypeName(RareType rare) {
    // Catches integers cast from outside the enum, such as -1 or 5.
    int i = int(rare);
    return i >= 0 && i < kRareTypeCount ? kRareNames[size_t(i)] : "?";
}

}  // namespace zumbrel
