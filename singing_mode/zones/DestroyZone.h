// DestroyZone: a hammer zone on a world object. Its button shows a price; pressing it removes the
// object. Nothing is charged: the price is only shown.
#pragma once

#include <cstdint>

#include "singing_mode/zones/BaseInteractionZone.h"

namespace singing {

class DestroyZone final : public BaseInteractionZone {
public:
    int32_t _price = 0;

    void ActivateZone(engine::Transform& player) override;
    void OnActionButtonClick() override;
};

}  // namespace singing
