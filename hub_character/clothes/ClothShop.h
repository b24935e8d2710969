// ClothShop: the shop page of the world's outfit shops: the outfit's icon and price, and the buy
// button. A purchase the wallet refuses leaves the page open.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub_character/clothes/Cloth.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hub {

class ClothShop : public engine::Behaviour {
public:
    inline static engine::Ref<ClothShop> manager;

    std::shared_ptr<const Cloth> currentCloth;
    engine::Ref<engine::GameObject> _shopPage;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Image> _iconImage;

    // Opens the page for `cloth`.
    void SetCloth(std::shared_ptr<const Cloth> cloth);
    // The page's buy button.
    void Buy();
    void ClosePage();

    void Awake() override { manager = this; }
    void OnDestroy() override;
};

}  // namespace hub
