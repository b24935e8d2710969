// Hammer: the singing mode's tool. It starts in the inventory bar; pressing its slot takes it in
// hand (its object and trigger volume active) or puts it away, which turns off every action zone
// listening to it.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "singing_mode/items/ItemSings.h"

namespace singing {

class Hammer final : public ItemSings {
public:
    engine::Ref<engine::GameObject> _triggerObj;  // the hammer's trigger volume
    engine::Event<> HammerDeactivate;              // raised when the hammer is put away

    std::string GetItemID() const override { return "hammer"; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool inBar_ = false;
};

}  // namespace singing
