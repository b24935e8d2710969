// Transform: position, rotation and scale of an object relative to its parent, with world pose
// derived on demand (cached until something above it moves).
//
// A move marks the transform and everything below it stale, but stops at a part of the tree that
// is stale already: nothing below a stale transform can be fresh (reading a world pose freshens
// the parents first), so an animated figure that nobody reads costs one mark per bone move, not a
// walk of everything under it. For the same reason the world version is worked out on reading, as
// the newest change along the chain of parents, and a watched transform is freshened when it is
// watched and when its log hands it over, so that the next move of anything above it is listed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TransformLog;

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Local pose.
    const Vector3& GetLocalPosition() const noexcept { return localPosition_; }
    const Quaternion& GetLocalRotation() const noexcept { return localRotation_; }
    const Vector3& GetLocalScale() const noexcept { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& r);
    void SetLocalScale(const Vector3& s);
    Vector3 GetLocalEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& r);

    // World pose.
    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    Vector3 GetLossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& r);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);
    Vector3 GetEulerAngles() const { return math::EulerAngles(GetRotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }

    Vector3 Forward() const { return GetRotation() * math::kForward; }
    Vector3 Right() const { return GetRotation() * math::kRight; }
    Vector3 Up() const { return GetRotation() * math::kUp; }
    void SetForward(const Vector3& forward) { SetRotation(math::LookRotation(forward)); }

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return GetRotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(GetRotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    // Rotates by Euler degrees, in local space by default.
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& up = math::kUp);
    void LookAt(const Transform& target, const Vector3& up = math::kUp) { LookAt(target.GetPosition(), up); }

    // Hierarchy.
    Transform* GetParent() const noexcept { return parent_; }
    // Re-parents; keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const noexcept { return int(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(size_t(index)); }
    const std::vector<Transform*>& children() const noexcept { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // Direct child by name; "a/b" walks down.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Increases whenever the world pose of this transform changes (its own or an ancestor's move,
    // or a re-parenting of it or above it).
    uint64_t worldVersion() const noexcept;

private:
    friend class TransformLog;
    // A change of this transform's own pose or parent.
    void MarkDirty();
    void MarkSubtreeDirty();
    void UpdateWorld() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 world_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    uint64_t version_ = 1;  // the last change of this transform's own pose or parent
    TransformLog* log_ = nullptr;  // the log watching this transform, if any
    int logKey_ = -1;              // the watcher's number for it
    bool logged_ = false;          // listed in log_ since its last drain
};

}  // namespace engine
