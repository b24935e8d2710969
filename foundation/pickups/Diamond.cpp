#include "foundation/pickups/Diamond.h"

#include "engine/core/GameObject.h"
#include "foundation/kit/UISound.h"
#include "foundation/pickups/PhysObject.h"
#include "foundation/wallets/ValueSystem.h"

namespace foundation {

void Diamond::Action() {
    // Read before the base step, which may destroy the object and its flags with it.
    const PhysObject* flags = physObject.Get();
    const bool resting = !physObject || (flags && flags->isSet);
    const engine::Vector3 where = transform()->GetPosition();
    HideTrigger::Action();
    if (!resting) return;
    ValueSystem::AddBalance(amount, valueType);
    if (UISound* sound = UISound::manager.Get()) sound->PlayGetMoney(false);
    if (_pickupParticle)
        if (engine::GameObject* effect = world().Instantiate(_pickupParticle)) effect->transform()->SetPosition(where);
}

}  // namespace foundation
