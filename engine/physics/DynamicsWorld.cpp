#include "engine/physics/DynamicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

bool CanMove(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) || !object.isStaticObject() || object.isActive();
}

}  // namespace

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
    }
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    // Added last to the world's array, so last here too.
    if (CanMove(*object)) moving_.push_back(object);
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

void DynamicsWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    if (orderDirty_) {
        std::sort(moving_.begin(), moving_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
        orderDirty_ = false;
    }
    for (btCollisionObject* object : moving_)
        if (object->isActive()) updateSingleAabb(object);
}

}  // namespace engine
