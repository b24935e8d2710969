// Weapon: one melee weapon of the hub-era scenes, a data file of data/weapons ("GameData/Weapons")
// loaded by the WeaponCatalog. A saved WeaponData points at its catalogue entry by `weaponId`.
// Id 0 is the bare hands. The class stands outside any namespace because the save record names it so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "foundation/texts/LanguageDirectory.h"
#include "foundation/wallets/ProductA.h"
#include "hub_character/IconPainter.h"

// Animator trigger names of the two attacks; an attack picks one of its list at random.
struct AnimationTriggerName {
    std::vector<std::string> firstAttack_TriggerName;
    std::vector<std::string> secondAttack_TriggerName;
};

class Weapon : public foundation::ProductA {
public:
    static constexpr const char* kDefaultTrigger = "DefaultPunch";  // no trigger list for the attack

    std::optional<AnimationTriggerName> attackTriggerName;  // none: "DefaultPunch"
    bool canUpgrade = false;      // takes part in upgrades; its slot shows level and damage
    std::string iconNormal;       // sprite of slots and pages (the same as `icon`)
    std::string iconDark;         // sprite of the numbered weapon slot
    engine::Prefab weaponPrefab;  // model placed in the hand while equipped; none for bare hands
    engine::Prefab hitParticle;   // effect at every collider a hit reaches; may be none
    bool useDefaultIdle = false;  // equipping it leaves the player out of the combat pose
    float realodTime_FirstAttack = 0;   // seconds of reload after each attack (spelled so in the game)
    float realodTime_SecondAttack = 0;
    foundation::LanguageDirectory weaponName;
    foundation::LanguageDirectory firstAttack_name;
    foundation::LanguageDirectory secondAttack_name;
    float firstAttack_damage = 0;
    float secondAttack_damage = 0;

    // What the prefabs and the icons are made of.
    std::vector<hub::ModelPart> model;  // in the hand's space, the grip at the origin, pointing up +y
    engine::Color hitColor{1, 0.9f, 0.4f, 1};
    int hitCount = 0;  // particles of the hit effect; 0: no effect
    std::string file;  // the data file it was read from
};
