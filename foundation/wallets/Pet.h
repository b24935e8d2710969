// A pet definition: a buyable product that raises its owner's income multiplier while equipped,
// with its rarity (and its weight in a case roll), its name in three languages and how its
// follower looks. The pet catalogue (minigames/pets/PetCatalog.h) reads them from data/pets.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/World.h"
#include "foundation/figures/CreatureFigureDescription.h"
#include "foundation/texts/LanguageDirectory.h"
#include "foundation/wallets/ProductA.h"

namespace minigames {

enum class PetRareType : int32_t { Common = 0, Uncommon = 1, Rare = 2, Mythical = 3, Legendary = 4 };

struct PetRare {
    PetRareType rareType = PetRareType::Common;
    float dropChance = 0;  // weight in a case roll (any non-negative number)
};

struct Pet : foundation::ProductA {
    PetRare rare;
    foundation::LanguageDirectory petName;
    // Added to the owner's multiplier while the pet sits on one of its pet points.
    float multiplier = 0;
    foundation::CreatureFigureDescription figure;  // the follower's look
    // Builds the follower in the world (a PetInWorld on its root); none: a bare follower.
    engine::Prefab petPrefab;
};

using PetPtr = std::shared_ptr<const Pet>;

}  // namespace minigames
