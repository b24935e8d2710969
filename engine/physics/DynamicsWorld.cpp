#include "engine/physics/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <new>

namespace engine {
namespace {

bool CanMove(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) || !object.isStaticObject() || object.isActive();
}

// Bullet's island pass (with its static-island optimisation) over the moving objects only. Static
// objects get the same marks from every pass (no island, no solver body), so they keep the ones
// they were given when added.
class MovingIslands final : public btSimulationIslandManager {
public:
    explicit MovingIslands(DynamicsWorld& world) : world_(world) {}

    void updateActivationState(btCollisionWorld* collisionWorld, btDispatcher* dispatcher) override {
        int index = 0;
        for (btCollisionObject* object : world_.movingObjects()) {
            if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
            object->setCompanionId(-1);
            object->setHitFraction(btScalar(1));
        }
        initUnionFind(index);
        findUnions(dispatcher, collisionWorld);
    }

    void storeIslandActivationState(btCollisionWorld*) override {
        int index = 0;
        for (btCollisionObject* object : world_.movingObjects()) {
            if (!object->isStaticOrKinematicObject()) {
                object->setIslandTag(getUnionFind().find(index));
                getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
                object->setCompanionId(-1);
                ++index;
            } else {
                object->setIslandTag(-1);
                object->setCompanionId(-2);
            }
        }
    }

private:
    DynamicsWorld& world_;
};

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // Our island pass instead of Bullet's; the world still owns it and frees it as its own.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    void* memory = btAlignedAlloc(sizeof(MovingIslands), 16);
    m_islandManager = new (memory) MovingIslands(*this);
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
    }
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    if (CanMove(*object)) {
        moving_.push_back(object);  // added last to the world's array, so last here too
    } else {
        // The marks Bullet's island pass gives a static object on every step.
        object->setIslandTag(-1);
        object->setCompanionId(-2);
        object->setHitFraction(btScalar(1));
    }
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    Forget(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    Forget(object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);  // a body comes back through removeRigidBody
}

void DynamicsWorld::Forget(btCollisionObject* object) {
    auto it = std::find(moving_.begin(), moving_.end(), object);
    if (it != moving_.end()) moving_.erase(it);
    // Bullet fills the hole in its array with its last object, which changes the order.
    orderDirty_ = true;
}

const std::vector<btCollisionObject*>& DynamicsWorld::movingObjects() {
    if (orderDirty_) {
        std::sort(moving_.begin(), moving_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
        orderDirty_ = false;
    }
    return moving_;
}

void DynamicsWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    for (btCollisionObject* object : movingObjects())
        if (object->isActive()) updateSingleAabb(object);
}

}  // namespace engine
