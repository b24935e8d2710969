// BuyPortal: the stand of a paid portal (hide-and-seek, killer). Its prompt buys the portal once
// with diamonds; the purchase is a saved flag, after which the stand's price is gone and the
// prompt belongs to the portal's door (`_teleportToScene`), which then lets the player through. A
// bought stand asks for no prompt again and never sells twice.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "foundation/controls/Interaction.h"

namespace engine {
class Text;
}

namespace hub {

class TeleportInteraction;

class BuyPortal : public foundation::Interaction {
public:
    int32_t price = 0;                           // diamonds
    engine::Ref<engine::Text> priceView;         // "<price><diamond>", shown while not bought
    engine::Ref<TeleportInteraction> _teleportToScene;  // the door whose prompt follows the purchase

    // The saved flag of this portal.
    virtual bool& Bought() const = 0;

    // Writes the price, shows it exactly while not bought and opens the door once bought.
    void UpdateData();
    bool OffersPrompt() const override { return !Bought(); }
    void ShowInteraction(engine::Collider& other) override;
    void Action() override;
    void Start() override { UpdateData(); }
};

// The hide-and-seek portal (build index 3), flag portals.hideAndSeek_buy.
class BuyPortal_HideAndSeek final : public BuyPortal {
public:
    bool& Bought() const override;
};

// The killer portal (build index 6), flag portals.killer_buy.
class BuyPortal_Killer final : public BuyPortal {
public:
    bool& Bought() const override;
};

}  // namespace hub
