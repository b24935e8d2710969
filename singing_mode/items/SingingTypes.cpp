/*
 * Converts the three enums to and from names and stored numbers through tables indexed by the enum
 * value. Input outside the tables yields "Unknown" or nullopt instead of an invalid enum value.
 */
#include "singing_mode/items/SingingTypes.h"

#include <array>

namespace singing {
namespace {

// Entries must stay in the order of the enum's numbers, since the index is the value: "Epic" is 4
// here but 3 in kRarities.
constexpr std::array<std::string_view, kEggTypeCount> kEggTypes{"Common", "Uncommon", "Rare", "Pixel",
                                                                "Epic", "Legendary", "Mythical"};
constexpr std::array<std::string_view, kRarityCount> kRarities{"Common", "Uncommon", "Rare",
                                                               "Epic", "Legendary", "Mythical"};
constexpr std::array<std::string_view, kVariantCount> kVariants{"Default", "Golden", "Diamond"};

// Matches the exact spelling, case included, so "epic" gives nullopt, and so does the "Unknown"
// that NameOf returns.
template <class E, size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return E(int32_t(i));
    return std::nullopt;
}

template <class E, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    // A negative value becomes a huge size_t, so the single test below rejects it too.
    auto i = size_t(value);
    return i < N ? names[i] : std::string_view("Unknown");
}

}  // namespace

std::string_view Name(EggType type) { return NameOf(kEggTypes, type); }
std::string_view Name(Rarity rarity) { return NameOf(kRarities, rarity); }
std::string_view Name(Variant variant) { return NameOf(kVariants, variant); }

std::optional<EggType> ParseEggType(std::string_view name) { return Parse<EggType>(kEggTypes, name); }
std::optional<Rarity> ParseRarity(std::string_view name) { return Parse<Rarity>(kRarities, name); }
std::optional<Variant> ParseVariant(std::string_view name) { return Parse<Variant>(kVariants, name); }

std::optional<Rarity> RarityFromInt(int32_t value) {
    if (value < 0 || value >= kRarityCount) return std::nullopt;
    return Rarity(value);
}

std::optional<Variant> VariantFromInt(int32_t value) {
    if (value < 0 || value >= kVariantCount) return std::nullopt;
    return Variant(value);
}

}  // namespace singing
