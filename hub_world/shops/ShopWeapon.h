// ShopWeapon: the hub's weapon shop page. A stand (BuyWeaponTrigger) puts its weapon on the page
// and opens it: the price with its currency's sprite first, the weapon's icon. Buying pays in the
// weapon's own currency and adds a new level-1 copy to the real player's weapons (saved and
// equipped; the shop does not look at what is owned already), then closes the page. A purchase
// the wallet refuses leaves the page open on the same weapon.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Weapon;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hub {

class ShopWeapon final : public engine::Behaviour {
public:
    // The scene's shop, set when its object is created.
    inline static engine::Ref<ShopWeapon> manager;

    const Weapon* currentWeapon = nullptr;  // catalogue entries live for the whole run
    engine::Ref<engine::GameObject> _shopPage;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> iconImage;

    // The price text of `weapon`: the coin or diamond sprite, a space, the price; empty for any
    // other currency (the page then keeps the text it had).
    static std::string PriceText(const Weapon& weapon);

    void SetWeapon(const Weapon* weapon);
    void Buy();
    void ClosePage();

    void Awake() override { manager = this; }
};

}  // namespace hub
