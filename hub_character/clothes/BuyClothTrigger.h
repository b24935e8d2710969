// BuyClothTrigger: a world shop of one outfit. The real player walking in opens the shop page for
// it; once the outfit is owned the trigger hides itself.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "hub_character/clothes/Cloth.h"

namespace hub {

class BuyClothTrigger : public engine::Behaviour {
public:
    static constexpr int kTigerCloth = 2;  // its shop reports each visit

    std::shared_ptr<const Cloth> cloth;  // the catalogue entry it sells

    // Hides the trigger when the outfit is owned.
    void CheckOwned();

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub
