/*
 * Averages the contact normals of one side's collision and resolves the other side's object and
 * transform through its collider, giving null once that collider is gone.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"

namespace engine {

Vector3 Collision::normal() const {
    Vector3 sum{0, 0, 0};
    for (int i = 0; i < contactCount; ++i) sum += contacts[size_t(i)].normal;
    return math::Normalized(sum);
}

GameObject* Collision::gameObject() const {
    Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider.Get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
