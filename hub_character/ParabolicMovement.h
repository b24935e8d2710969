// ParabolicMovement: the scene's one mover of thrown objects (coins dropped by mobs, the hub
// shooter's items): a sine arc of `height` over `duration` seconds from one point to another,
// landing exactly on the end. The object's PhysObject says it is in flight and, at the end, at rest
// (pickups pay only then). An object destroyed in flight ends its throw quietly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace foundation {
class PhysObject;
}

namespace hub {

class ParabolicMovement : public engine::Behaviour {
public:
    // The scene's mover; empty before its object is created and after its scene is gone.
    inline static engine::Ref<ParabolicMovement> instance;

    float height = 5;    // metres at the middle of the arc
    float duration = 2;  // seconds of flight

    // A throw on the scene's mover (nothing in a scene without one). `playPop` has no effect.
    static void MoveObject(foundation::PhysObject* physObject, engine::Vector3 pointA, engine::Vector3 pointB,
                           bool canAction, bool playPop);
    void _MoveObject(foundation::PhysObject* physObject, engine::Vector3 pointA, engine::Vector3 pointB, bool canAction,
                     bool playPop);

    void Awake() override { instance = this; }

private:
    engine::Routine Throw(engine::Ref<foundation::PhysObject> object, engine::Vector3 pointA, engine::Vector3 pointB);
};

}  // namespace hub
