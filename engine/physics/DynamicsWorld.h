// DynamicsWorld: Bullet's world, but its passes over the moving objects look only at those that
// can move, instead of every collision object (static scenery too, thousands in a big scene).
// - Saving kinematic bodies' poses for their velocities walks the bodies. A body's flags are set
//   before it is added, so every kinematic body is in the non-static list.
// - The box update walks every body and every non-static object, in the world's array order as
//   Bullet's own pass does, so pairs and contacts come in the same order. Static scenery is added
//   asleep and nothing wakes it; the physics sync updates the box of a static collider code moves.
// Included only by the physics layer's own sources.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void saveKinematicState(btScalar timeStep) override;
    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void updateAabbs() override;

    // The objects the box update looks at: every body, and the standalone objects that move.
    int movingObjectCount() const noexcept { return int(moving_.size()); }

private:
    void Forget(btCollisionObject* object);

    std::vector<btCollisionObject*> moving_;  // in the world's array order unless orderDirty_
    bool orderDirty_ = false;                 // a removal moved the world's last object
};

}  // namespace engine
