/*
 * Computes an element's box from its placement values and writes the resulting x and y into its
 * Transform. The setters store new values and then go through Changed, which repositions the
 * element, and its descendants if its size or pivot may differ, before marking the layout dirty.
 * Sizes are not stored: rect() derives them by walking up the parents on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform::~RectTransform() {
    // The interface's lists may point at this box (a clipping mask); they are rebuilt before use.
    if (gameObject())
        if (UiSystem* ui = world().FindSystem<UiSystem>()) ui->SetDrawDirty();
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    // Writing the same value again stops here, so it neither moves elements nor dirties the
    // layout.
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Changed(true);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Changed(true);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}

void RectTransform::SetPivot(const Vector2& v) {
    if (pivot_ == v) return;
    pivot_ = v;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    // Children are placed relative to this element, so moving it leaves their local positions
    // valid.
    Changed(false);
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Changed(true);
}

void RectTransform::SetPlacement(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                                 const Vector2& anchoredPosition, const Vector2& sizeDelta) {
    // The pivot counts as a size change because it shifts the box's origin, from which the
    // children's positions are measured.
    bool sizeChanged = anchorMin_ != anchorMin || anchorMax_ != anchorMax || pivot_ != pivot || sizeDelta_ != sizeDelta;
    if (!sizeChanged && anchoredPosition_ == anchoredPosition) return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Changed(sizeChanged);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    // Keeps the upper-right corner still. With pivot 0.5, position 0 and size 100, moving the
    // lower offset from -50 to -40 gives size 90 and position 5, so the upper offset stays at 50.
    anchoredPosition_ += offset * (Vector2{1, 1} - pivot_);
    Changed(true);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    Vector2 s = sizeDelta_;
    RectTransform* parent = parentRect();
    float parentSize = parent ? parent->rect().size()[i] : 0.0f;
    // Removes the part the anchors already supply: in a parent 200 wide with anchors 0 and 1, a
    // size of 150 needs a delta of -50.
    s[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(s);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, s = sizeDelta_, p = anchoredPosition_;
    amin[axis] = amax[axis] = a;
    s[axis] = size;
    // Places the pivot, not the edge: inset 10 from the right with size 40 and pivot 0.5 gives
    // -30.
    p[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    SetPlacement(amin, amax, pivot_, p, s);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* t = transform();
    Transform* p = t ? t->GetParent() : nullptr;
    // Looks one level up only, so an element under a plain object counts as a root.
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::RectForParentSize(const Vector2& parentSize) const {
    Vector2 size = sizeDelta_ + parentSize * (anchorMax_ - anchorMin_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    return RectForParentSize(parent ? parent->rect().size() : Vector2{0, 0});
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.height, 0};
    corners[2] = {r.x + r.width, r.y + r.height, 0};
    corners[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Matrix4& m = transform()->LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(corners[i], 1.0f));
}

void RectTransform::ApplyInParent(const Rect& pr) {
    // With spread anchors the reference point lies between them in proportion to the pivot.
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    Vector2 want = pr.min() + pr.size() * anchor + anchoredPosition_;
    Vector3 lp = transform()->GetLocalPosition();
    // z is carried over, as the placement values determine only x and y.
    if (lp.x != want.x || lp.y != want.y) transform()->SetLocalPosition({want.x, want.y, lp.z});
}

void RectTransform::Apply(bool children) {
    if (RectTransform* parent = parentRect()) ApplyInParent(parent->rect());
    if (!children) return;
    for (Transform* c : transform()->children())
        if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) rt->Apply(true);
}

void RectTransform::Changed(bool sizeChanged) {
    Apply(sizeChanged);
    if (gameObject()) world().GetSystem<UiSystem>().SetLayoutDirty();
}

}  // namespace engine
