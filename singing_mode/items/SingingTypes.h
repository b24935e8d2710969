// The singing mode's kinds of egg, rarities and variants (stored as their numbers). `EggType` has a
// `Pixel` kind between `Rare` and `Epic` that `Rarity` lacks, so one name carries different numbers
// in the two.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace singing {

enum class EggType : int32_t { Common = 0, Uncommon = 1, Rare = 2, Pixel = 3, Epic = 4, Legendary = 5, Mythical = 6 };
enum class Rarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythical = 5 };
enum class Variant : int32_t { Default = 0, Golden = 1, Diamond = 2 };

inline constexpr int kEggTypeCount = 7;
inline constexpr int kRarityCount = 6;
inline constexpr int kVariantCount = 3;

// The value's name as labels and item ids print it ("Pixel", "Epic", "Golden").
std::string_view Name(EggType type);
std::string_view Name(Rarity rarity);
std::string_view Name(Variant variant);

// A name back to its value (data files), or nullopt.
std::optional<EggType> ParseEggType(std::string_view name);
std::optional<Rarity> ParseRarity(std::string_view name);
std::optional<Variant> ParseVariant(std::string_view name);

// A stored number, or nullopt when it names no value.
std::optional<Rarity> RarityFromInt(int32_t value);
std::optional<Variant> VariantFromInt(int32_t value);

}  // namespace singing
