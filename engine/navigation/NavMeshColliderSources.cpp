#include "engine/navigation/NavMeshColliderSources.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr int kSegments = 12;  // around the axis
constexpr int kRings = 6;      // pole to pole (even: the equator is a ring)

// Whether an enabled body or controller moves this collider (so it is not static ground).
bool IsMoved(const Collider& collider) {
    if (dynamic_cast<const CharacterController*>(&collider)) return true;
    for (const Transform* t = collider.transform(); t; t = t->GetParent())
        for (const auto& c : t->gameObject()->components()) {
            if (auto* body = dynamic_cast<const Rigidbody*>(c.get()); body && body->enabled()) return true;
            if (auto* carrier = dynamic_cast<const CharacterController*>(c.get()); carrier && carrier->enabled())
                return true;
        }
    return false;
}

// A closed mesh of a capsule of `radius` whose core runs `halfLength` metres either side of
// `centre` along `axis` (a sphere when halfLength is 0), in world space.
NavMeshBuildSource CapsuleMesh(const Vector3& centre, const Vector3& axis, float halfLength, float radius) {
    const Vector3 side = math::Normalized(glm::cross(axis, std::fabs(axis.y) < 0.9f ? math::kUp : math::kRight));
    const Vector3 other = glm::cross(axis, side);
    std::vector<Vector3> vertices;
    auto ring = [&](float latitude, float offset) {
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2.0f * math::PI * float(s) / float(kSegments);
            vertices.push_back(centre + axis * (radius * std::sin(latitude) + offset) +
                               (side * std::cos(a) + other * std::sin(a)) * (radius * std::cos(latitude)));
        }
    };
    vertices.push_back(centre - axis * (radius + halfLength));
    // Lower half-sphere rings, then the upper ones; the equator is repeated at both ends of the core.
    for (int j = 1; j <= kRings / 2; ++j) ring(-math::PI * 0.5f + math::PI * float(j) / float(kRings), -halfLength);
    for (int j = kRings / 2; j < kRings; ++j) ring(-math::PI * 0.5f + math::PI * float(j) / float(kRings), halfLength);
    vertices.push_back(centre + axis * (radius + halfLength));
    const int rings = kRings;  // kRings / 2 lower + kRings / 2 upper
    const int top = int(vertices.size()) - 1;

    // Every face is wound to look away from the core, as the baker expects of outer faces.
    std::vector<int> indices;
    auto face = [&](int a, int b, int c) {
        const Vector3 mid = (vertices[size_t(a)] + vertices[size_t(b)] + vertices[size_t(c)]) / 3.0f;
        const float along = math::Clamp(glm::dot(mid - centre, axis), -halfLength, halfLength);
        const Vector3 out = mid - (centre + axis * along);
        const Vector3 normal = glm::cross(vertices[size_t(b)] - vertices[size_t(a)], vertices[size_t(c)] - vertices[size_t(a)]);
        if (glm::dot(normal, out) >= 0.0f)
            indices.insert(indices.end(), {a, b, c});
        else
            indices.insert(indices.end(), {a, c, b});
    };
    auto at = [](int r, int s) { return 1 + r * kSegments + (s % kSegments); };
    for (int s = 0; s < kSegments; ++s) {
        face(0, at(0, s), at(0, s + 1));
        for (int r = 0; r + 1 < rings; ++r) {
            face(at(r, s), at(r + 1, s), at(r + 1, s + 1));
            face(at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
        face(top, at(rings - 1, s + 1), at(rings - 1, s));
    }
    return NavMeshBuildSource::Mesh(Matrix4(1.0f), std::move(vertices), std::move(indices));
}

}  // namespace

void NavMeshColliderSources::Collect(World& world, const NavMeshBuildSettings& settings,
                                     std::vector<NavMeshBuildSource>& out) {
    for (Collider* collider : world.FindObjectsOfType<Collider>()) {
        const int layer = collider->gameObject()->layer;
        if (!collider->enabled() || collider->isTrigger() || layer < 0 || layer >= Layers::kCount ||
            !((settings.walkableLayerMask >> layer) & 1u) || IsMoved(*collider))
            continue;
        out.push_back(FromGeometry(collider->GetWorldGeometry()));
    }
}

NavMeshBuildSource NavMeshColliderSources::FromGeometry(const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderShape::Box:
            return NavMeshBuildSource::Box(math::TRS(g.center, g.rotation, math::kOne), g.halfExtents * 2.0f);
        case ColliderShape::Sphere: return CapsuleMesh(g.center, math::kUp, 0.0f, g.radius);
        case ColliderShape::Capsule: {
            const Vector3 axis = math::Normalized(glm::mat3_cast(g.rotation)[std::clamp(g.axis, 0, 2)]);
            return CapsuleMesh(g.center, axis, std::max(0.0f, g.height * 0.5f - g.radius), g.radius);
        }
    }
    return NavMeshBuildSource::Box(g.center, Vector3(0.0f));
}

}  // namespace engine
