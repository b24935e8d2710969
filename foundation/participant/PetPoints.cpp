/*
 * Binds one follower to this point and drags it along each frame; while no follower is set, Update
 * does nothing.
 */
#include "foundation/participant/PetPoints.h"

#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace minigames {

namespace math = engine::math;

void PetPoints::Equip(PetInWorld* follower, uint32_t record, PetPtr definition) {
    petInWorld = follower;
    petInSave = record;
    pet = std::move(definition);
}

// The record id is saved before the fields are cleared, because the caller still needs it.
uint32_t PetPoints::TakeOff() {
    if (PetInWorld* follower = petInWorld.Get()) world().Destroy(follower->gameObject());
    petInWorld.Reset();
    uint32_t record = petInSave;
    petInSave = 0;
    pet.reset();
    return record;
}

void PetPoints::Update() {
    PetInWorld* follower = petInWorld.Get();
    if (!follower) return;
    engine::Transform* f = follower->transform();
    float dt = Time().deltaTime;
    engine::Vector3 target = transform()->GetPosition();
    engine::Vector3 at = f->GetPosition();
    // The step shrinks with the gap: with multiplier 5 and a 0.02 s frame it covers 10% of the
    // distance. MoveTowards stops at the target, so a long frame cannot overshoot.
    f->SetPosition(math::MoveTowards(at, target, math::Distance(at, target) * speedMultiplier * dt));
    f->SetRotation(math::Slerp(f->GetRotation(), transform()->GetRotation(), rotationSpeed * dt));
}

}  // namespace minigames
