// TeleportInteraction: the door of a paid portal. Its prompt, once the portal's stand is bought,
// runs the door's TeleportToScene; until then the door asks for no prompt and lets nobody through.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/controls/Interaction.h"

namespace hub {

class TeleportToScene;

class TeleportInteraction final : public foundation::Interaction {
public:
    engine::Ref<TeleportToScene> teleport;
    bool isOpen = false;  // set by the portal's stand from its saved flag

    bool OffersPrompt() const override { return isOpen; }
    void Action() override;
};

}  // namespace hub
