/*
 * Stores a local pose for each node of a tree and derives the world matrix and rotation from it
 * when they are read. Setters write local values and call MarkDirty, which stamps a new version
 * and marks the subtree stale; readers go through UpdateWorld, which freshens the parents first
 * and caches the result. World setters convert into the parent's space, so the local pose stays
 * the single source. SetParent changes parent_ and both child lists together before it tells the
 * game object.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TransformLog.h"

namespace engine {
namespace {
// Shared by all transforms, so a later change has a higher number wherever it happens. With
// separate counts, a child going from 3 to 4 under a parent at 5 would leave worldVersion at 5 and
// hide the move.
uint64_t g_transformVersion = 1;
}

Transform::~Transform() = default;

void Transform::MarkDirty() {
    // Stamped even when the subtree is stale already, as worldVersion must show each change
    // although nobody has read the pose since.
    version_ = ++g_transformVersion;
    MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    // Stale already: so is everything below, and each watched transform there is listed.
    if (dirty_) return;
    dirty_ = true;
    if (log_ && !logged_) log_->Note(*this);
    for (Transform* c : children_) c->MarkSubtreeDirty();
}

uint64_t Transform::worldVersion() const noexcept {
    uint64_t v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Matrix4 local = math::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        world_ = parent_->LocalToWorldMatrix() * local;
        worldRotation_ = glm::normalize(parent_->GetRotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& r) {
    localRotation_ = glm::normalize(r);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& r) {
    localPosition_ = p;
    localRotation_ = glm::normalize(r);
    MarkDirty();
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return world_;
}
Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::GetPosition() const { return Vector3(LocalToWorldMatrix()[3]); }
Quaternion Transform::GetRotation() const {
    UpdateWorld();
    return worldRotation_;
}
// Multiplies the scales axis by axis and ignores rotation between levels, so it is only
// approximate below a rotated node with an unevenly scaled parent.
Vector3 Transform::GetLossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? Vector3(parent_->WorldToLocalMatrix() * Vector4(p, 1.0f)) : p;
    MarkDirty();
}
void Transform::SetRotation(const Quaternion& r) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->GetRotation()) * r) : glm::normalize(r);
    MarkDirty();
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f)); }

// Both branches move in world units: a local delta is turned by the rotation but not scaled, so a
// delta of length 1 moves one unit even at scale 2.
void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(GetPosition() + delta);
    else
        SetPosition(GetPosition() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion q = math::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(q * GetRotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = math::AngleAxis(degrees, axis);
    SetPosition(point + q * (GetPosition() - point));
    SetRotation(q * GetRotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    Vector3 d = worldPoint - GetPosition();
    // The limit is a squared length: nearer than 0.00001 units there is no usable direction, so
    // the rotation stays as it is.
    if (math::SqrMagnitude(d) < 1e-10f) return;
    SetRotation(math::LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a cycle
    // Read before the link changes, since these values depend on the old parents.
    Vector3 wp = GetPosition();
    Quaternion wr = GetRotation();
    Vector3 ws = GetLossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // A world scale of 2 under a parent scale of 4 gives a local 0.5; a zero parent axis takes
        // the world value undivided.
        Vector3 ps = parent_ ? parent_->GetLossyScale() : Vector3(1.0f);
        localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                              ps.z != 0 ? ws.z / ps.z : ws.z);
        MarkDirty();
        SetPosition(wp);
        SetRotation(wr);
    } else {
        MarkDirty();
    }
    if (GameObject* go = gameObject()) go->OnParentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject() ? gameObject()->RootSiblingIndex() : 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    // Clamped after the removal: with siblings A, B, C, moving A to 3 is cut to 2 and gives B, C,
    // A.
    index = std::clamp(index, 0, int(v.size()));
    v.insert(v.begin() + index, this);
    // Its place among the siblings decides draw and layout order: the hierarchy changed.
    if (GameObject* go = gameObject()) go->OnParentChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(int(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject() && c->gameObject()->name == head) {
            if (slash == std::string_view::npos) return c;
            // A failed descent goes on to the next sibling of the same name: for "arm/hand", a
            // first "arm" without a "hand" does not end the search.
            if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // SetParent erases each child from children_, so the loop walks a copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
