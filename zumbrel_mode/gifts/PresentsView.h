// PresentsView: one card of the Zumbrel mode's gift page: a free creature paid by a rewarded
// advertisement under the card's reward id ("freeZumbrel_" and its index). Besides the shared
// present button it shows the creature's picture and rarity, and asks for the advertisement only
// while the real player's base has a free slot.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/kit/PresentView.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zumbrel {

class PresentsView final : public foundation::PresentView {
public:
    ZumbrelPtr zumbrel;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _rare;

    // Asks for the advertisement when the card is open and a slot is free (a full base shows its
    // notice instead).
    void Action() override;

    void Start() override;
};

}  // namespace zumbrel
