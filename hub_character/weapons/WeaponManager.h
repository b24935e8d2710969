// WeaponManager: the scene's weapon catalogue ("GameData/Weapons", our data/weapons) and the
// pick-up page of the weapons lying in the world. When its object is created it loads the
// catalogue and sets up the real player's Combat, which loads the saved weapons. The killer round
// draws its bots' weapons from `allWeapons` too.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class Weapon;

namespace hub {

class Combat;
class WeaponInWorld;

class WeaponManager : public engine::Behaviour {
public:
    static constexpr const char* kResourcePath = "GameData/Weapons";

    // The scene's catalogue; empty before its object is created and after its scene.
    inline static engine::Ref<WeaponManager> instance;

    engine::Ref<WeaponInWorld> currentWeapon;  // the pickup whose page is open, or none
    std::vector<std::shared_ptr<const Weapon>> allWeapons;  // by id; an id without weapon is null
    engine::Ref<engine::GameObject> _pagePickUp;
    engine::Ref<engine::Image> _weaponIcon;  // the offered weapon's icon on the page
    engine::Ref<Combat> _combat;  // unset: looked up on this object, then among its children
    bool isInitialized = false;
    std::filesystem::path folder;  // where the weapons are read; empty: data/weapons

    void InitializationWeapons();
    void OpenPage_PickUp(WeaponInWorld* weaponInWorld);
    // The page's pick-up button: the offered weapon goes to the player (a new copy, saved).
    void PickUp();
    void ClosePage();
    bool IsInitialized() const { return isInitialized; }
    void Reinitialize() { InitializationWeapons(); }
    std::string GetDebugInfo() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hub
