// PresentsView: one card of the gift page: a free creature paid by a rewarded advertisement under
// the card's reward id ("freeZumbrel_" and its index). A card is usable while it is open and the
// real player's base has a free slot; once its gift is placed the card is used up for the scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zumbrel {

class PresentsView final : public engine::Behaviour {
public:
    std::string rewardId;
    ZumbrelPtr zumbrel;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _rare;
    engine::Ref<engine::GameObject> _lockedOverlay;
    engine::Ref<engine::Button> _button;
    bool isUnlock = false;

    // The card's button: asks for the advertisement when the card is open and a slot is free.
    void Action();
    void Used();
    void Unlock();

    void Start() override;
};

}  // namespace zumbrel
