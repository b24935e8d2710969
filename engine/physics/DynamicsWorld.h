// DynamicsWorld: Bullet's world, but its passes over the moving objects look only at those that
// can move, instead of every collision object (static scenery too, thousands in a big scene).
// - Saving kinematic bodies' poses for their velocities walks the bodies. A body's flags are set
//   before it is added, so every kinematic body is in the non-static list.
// - The box update and the island pass (which bodies touch, and which of them may sleep) walk
//   every body and every non-static object, in the world's array order as Bullet's own passes
//   do, so pairs, islands and contacts come out the same. Static scenery is added asleep with the
//   island marks Bullet would give it, nothing wakes it, and it never joins an island; the
//   physics sync updates the box of a static collider code moves.
// Included only by the physics layer's own sources.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void saveKinematicState(btScalar timeStep) override;
    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void updateAabbs() override;

    // Every body, and the standalone objects that move, in the world's array order.
    const std::vector<btCollisionObject*>& movingObjects();

private:
    void Forget(btCollisionObject* object);

    std::vector<btCollisionObject*> moving_;  // in the world's array order unless orderDirty_
    bool orderDirty_ = false;                 // a removal moved the world's last object
};

}  // namespace engine
