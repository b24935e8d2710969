// One card on the collection page or on a world board: its name, "count/target" and its icon.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hub {

struct Card;

class CollectionView final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Image> icon;

    // Shows the card: the name in the device's language, "currentAmount/maxAmount", the icon. An
    // empty reference skips its part.
    void UpdateData(const Card& card);
};

}  // namespace hub
