// The timed bonuses of hide-and-seek: what one lasts, what it costs in hub coins and its name. A
// bonus's id is its place in the scene's list, which is also its slot in the saved inventory.
#pragma once

#include <string>

#include "foundation/texts/LanguageDirectory.h"

namespace minigames {

// Stored values.
enum class BonusType { SpeedX2 = 0, DoubleJump = 1, ObviousDust = 2 };

struct Bonus {
    std::string icon;                       // sprite name
    BonusType bonusType = BonusType::SpeedX2;
    float timeAction = 10;                  // seconds it lasts
    int price = 100;                        // coins
    foundation::LanguageDirectory bonusName;
};

}  // namespace minigames
