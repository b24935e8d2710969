/*
 * Flies a thrown object along a sine arc: the static call forwards to the scene's instance, which
 * marks the object as in flight and starts one coroutine per throw to move it each frame.
 */
#include "hub_character/ParabolicMovement.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/pickups/PhysObject.h"

namespace hub {

void ParabolicMovement::MoveObject(foundation::PhysObject* physObject, engine::Vector3 pointA, engine::Vector3 pointB,
                                   bool canAction, bool playPop) {
    if (ParabolicMovement* mover = instance.Get()) mover->_MoveObject(physObject, pointA, pointB, canAction, playPop);
}

void ParabolicMovement::_MoveObject(foundation::PhysObject* physObject, engine::Vector3 pointA, engine::Vector3 pointB,
                                    bool canAction, bool) {
    if (!physObject) return;
    physObject->isMoved = true;
    physObject->isSet = false;
    physObject->canAction = canAction;
    StartCoroutine(Throw(physObject, pointA, pointB));
}

engine::Routine ParabolicMovement::Throw(engine::Ref<foundation::PhysObject> object, engine::Vector3 pointA,
                                         engine::Vector3 pointB) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time().deltaTime;
        // With duration 2 and height 5, elapsed 0.5 gives t = 0.25: a quarter of the way across
        // and about 3.54 up. The last step can carry t past 1, so the travel is clamped.
        const float t = elapsed / duration;
        foundation::PhysObject* flying = object.Get();
        if (!flying) co_return;
        const float rise = std::sin(t * std::numbers::pi_v<float>) * height;
        flying->transform()->SetPosition(pointA + (pointB - pointA) * engine::math::Clamp01(t) + engine::Vector3{0, rise, 0});
        co_await engine::NextFrame();
    }
    // A duration of 0 skips the loop, so the object is put on pointB without flying.
    if (foundation::PhysObject* landed = object.Get()) {
        landed->isMoved = false;
        landed->isSet = true;
        landed->transform()->SetPosition(pointB);
    }
}

}  // namespace hub
