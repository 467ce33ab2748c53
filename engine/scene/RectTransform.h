#pragma once
// The Transform of a UI object: a rectangle laid out against its parent's rectangle, in pixels of
// the reference canvas (y-up). Anchors are fractions of the parent rectangle, the pivot a fraction
// of this one; the anchored position places the pivot relative to the anchors' reference point.
// The rectangle and the local x and y follow from these and the parent rectangle, resolved on read.
// A root, or a child of a plain Transform, lays out against its root rect (a canvas sets it).
// Every change that moves, resizes or re-anchors the rectangle is told to the UI layout
// (LayoutChanges).
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/LayoutChanges.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // New rectangles: anchored at the parent's centre, pivot at their own centre, 100 x 100.
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    // Moving the pivot keeps the anchored position, so the rectangle moves around the pivot.
    void SetPivot(Vector2 pivot);
    // The size beyond the anchors' span: the whole size for point anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);

    // Edges relative to the anchors: bottom-left and top-right. Writing one edge keeps the other.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // Sets the size along `axis` to `size` under the parent's current rectangle.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors this rectangle to one parent edge, `inset` away from it, `size` long across it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In local space: x = -pivot.x * width, y = -pivot.y * height.
    engine::Rect Rect() const;
    // The rectangle the anchors refer to, in the parent's local space.
    engine::Rect ParentRect() const;
    engine::Rect RootRect() const { return rootRect_; }
    void SetRootRect(engine::Rect rect);

    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Moves the anchored position so that the pivot lands on `position`; z is kept as given.
    void SetLocalPosition(Vector3 position) override;

protected:
    friend class SceneObject;
    RectTransform() = default;
    void OnParentChanged() override;
    void ResolveLocal() const override;

private:
    // Invalidates the resolved rect and tells the UI layout (LayoutChanges).
    void MarkLayoutChanged(LayoutChanges::Kind kind);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    engine::Rect rootRect_{0.0f, 0.0f, 1080.0f, 1920.0f};

    // Resolved layout, valid while nothing here changed and the parent rectangle equals parentRect_.
    mutable bool layoutDirty_ = true;
    mutable engine::Rect parentRect_;
    mutable engine::Rect rect_;
    mutable Vector2 anchorReference_; // where the pivot sits at anchored position zero
};

} // namespace engine
