/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position, on
 * demand. The setters store an input, mark the layout dirty and notify LayoutChanges; the work
 * waits for ResolveLocal, which Rect and SetLocalPosition call first. ResolveLocal asks the parent
 * for its Rect, so resolution climbs the hierarchy before it comes back down to this object. The
 * offset, size and inset setters hold no state of their own: they convert their arguments into the
 * basic inputs.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/LayoutChanges.h"

namespace engine {

namespace {

// Returns a reference into the caller's vector, so an assignment changes one axis and leaves the
// other as it was.
float& AxisOf(Vector2& value, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? value.x : value.y;
}

float ReadAxis(Vector2 value, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? value.x : value.y;
}

} // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == anchorMin_) {
        return;
    }
    anchorMin_ = anchor;
    MarkLayoutChanged(LayoutChanges::Kind::Changed);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == anchorMax_) {
        return;
    }
    anchorMax_ = anchor;
    MarkLayoutChanged(LayoutChanges::Kind::Changed);
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) {
        return;
    }
    pivot_ = pivot;
    // Moved rather than Changed: width and height do not depend on the pivot.
    MarkLayoutChanged(LayoutChanges::Kind::Moved);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) {
        return;
    }
    sizeDelta_ = sizeDelta;
    MarkLayoutChanged(LayoutChanges::Kind::Changed);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (position == anchoredPosition_) {
        return;
    }
    anchoredPosition_ = position;
    MarkLayoutChanged(LayoutChanges::Kind::Moved);
}

void RectTransform::SetRootRect(engine::Rect rect) {
    if (rect == rootRect_) {
        return;
    }
    rootRect_ = rect;
    // The resolved rect notices by comparing parent rects; only the layout needs telling.
    LayoutChanges::Notify(GetSceneObject(), LayoutChanges::Kind::Changed);
}

void RectTransform::MarkLayoutChanged(LayoutChanges::Kind kind) {
    layoutDirty_ = true;
    LayoutChanges::Notify(GetSceneObject(), kind);
}

// With x position 10, size delta 100 and pivot 0.5, the minimum offset is 10 - 50 = -40 and the
// maximum offset is 10 + 50 = 60.
Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Growing toward the bottom-left moves the pivot by the share of the growth on its far side,
    // which keeps the top-right edge where it was.
    const Vector2 change = offset - OffsetMin();
    // The change is computed before either setter runs, because OffsetMin reads both fields they
    // write. Going from -40 to -60 at pivot 0.5, with position 10 and size delta 100, gives change
    // -20, size delta 120 and position 0; the maximum offset stays at 60.
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(change, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    SetSizeDelta(sizeDelta_ + change);
    // The mirror of SetOffsetMin: the pivot takes the share of the growth that lies below it, so
    // the bottom-left edge stays in place.
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(change, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().Size();
    Vector2 sizeDelta = sizeDelta_;
    // Solves the size formula of ResolveLocal for the size delta. With a parent 1000 wide, anchors
    // 0.25 and 0.75 and a wanted size of 600, the anchors span 500 and the delta becomes 100. With
    // separated anchors, a later resize of the parent changes the size again.
    AxisOf(sizeDelta, axis) =
        size - ReadAxis(parentSize, axis) * (ReadAxis(anchorMax_, axis) - ReadAxis(anchorMin_, axis));
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    // Copies of the current values, so the axis that is not being set passes through the setters
    // unchanged.
    Vector2 anchorMin = anchorMin_;
    Vector2 anchorMax = anchorMax_;
    Vector2 sizeDelta = sizeDelta_;
    Vector2 position = anchoredPosition_;
    AxisOf(anchorMin, axis) = anchor;
    AxisOf(anchorMax, axis) = anchor;
    AxisOf(sizeDelta, axis) = size;
    const float pivot = ReadAxis(pivot_, axis);
    // The position is that of the pivot, measured from the chosen edge, and a far edge is
    // approached from the negative side. Right edge, inset 10, size 100, pivot 0.5 gives -10 - 50
    // = -60, so the rectangle spans -110 to -10 from that edge.
    AxisOf(position, axis) = farEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    SetSizeDelta(sizeDelta);
    SetAnchoredPosition(position);
}

engine::Rect RectTransform::ParentRect() const {
    const SceneObject* parentObject = ParentObject();
    if (const RectTransform* parent = parentObject ? parentObject->GetRectTransform() : nullptr) {
        return parent->Rect();
    }
    return rootRect_;
}

engine::Rect RectTransform::Rect() const {
    ResolveLocal();
    return rect_;
}

void RectTransform::ResolveLocal() const {
    // Compared by value rather than by a version: a parent that was resized and resized back, or a
    // root rect set to what it was, costs nothing downstream.
    const engine::Rect parentRect = ParentRect();
    if (!layoutDirty_ && parentRect == parentRect_) {
        return;
    }
    parentRect_ = parentRect;
    layoutDirty_ = false;
    // Anchor span plus size delta: a parent 1000 wide with anchors 0 and 1 and a delta of -20
    // gives 980.
    const float width = parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // The pivot is the origin of local space, so a width of 980 at pivot 0.5 starts at x = -490.
    rect_ = {-pivot_.x * width, -pivot_.y * height, width, height};
    anchorReference_ = {
        parentRect.x + parentRect.width * Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
        parentRect.y + parentRect.height * Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
    // The layout decides x and y; z is carried over from the stored position.
    const Vector3 position(anchorReference_.x + anchoredPosition_.x, anchorReference_.y + anchoredPosition_.y,
                           localPosition_.z);
    // A resize that leaves the pivot where it was changes rect_ without marking the local
    // transform as changed.
    if (position != localPosition_) {
        localPosition_ = position;
        MarkLocalChanged();
    }
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Both anchorReference_ and localPosition_ may be stale until this runs, and the comparison
    // and the subtraction below rely on them.
    ResolveLocal();
    if (position == localPosition_) {
        return;
    }
    // The layout stays resolved: the stored position is exactly the one asked for. A depth-only
    // change leaves the anchored position untouched rather than re-deriving it with rounding.
    const bool moved = position.x != localPosition_.x || position.y != localPosition_.y;
    if (moved) {
        anchoredPosition_ = {position.x - anchorReference_.x, position.y - anchorReference_.y};
    }
    Transform::SetLocalPosition(position);
    if (moved) {
        LayoutChanges::Notify(GetSceneObject(), LayoutChanges::Kind::Moved);
    }
}

void RectTransform::OnParentChanged() {
    Transform::OnParentChanged();
    // The move itself was told by the SceneObject.
    layoutDirty_ = true;
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const engine::Rect rect = Rect();
    corners = {Vector3(rect.XMin(), rect.YMin()), Vector3(rect.XMin(), rect.YMax()),
               Vector3(rect.XMax(), rect.YMax()), Vector3(rect.XMax(), rect.YMin())};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Matrix4x4& localToWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = localToWorld.MultiplyPoint3x4(corner);
    }
}

} // namespace engine
