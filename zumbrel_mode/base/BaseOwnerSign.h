// BaseOwnerSign: the sign over a base's opening that says whose base it is. The real player's
// base shows its own caption ("Your base"); a bot's base shows its owner's nickname, which the
// scene's start-up hands out after the bases are built, so the sign follows the name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh3D;
}

namespace zumbrel {

class Player_Zumbrel;

class BaseOwnerSign final : public engine::Behaviour {
public:
    engine::Ref<Player_Zumbrel> owner;
    engine::Ref<engine::TextMesh3D> caption;
    std::string ownCaption;  // shown when the owner is the real player

    void LateUpdate() override;
};

}  // namespace zumbrel
