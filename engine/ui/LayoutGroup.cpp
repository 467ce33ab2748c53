/*
 * Holds what the layout groups share: totals kept while a scope is open, the list of child rects
 * to place, and the arithmetic from needed space to start offset. The scope count and stamp are
 * common to all groups, so one increment outdates every kept total without visiting any group.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Assert.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

namespace {
int openScopes = 0;
// Moves on at each scope's opening and closing; 0 is never a live stamp.
std::uint64_t scopeStamp = 1;
} // namespace

LayoutGroup::TotalsScope::TotalsScope() {
    ++openScopes;
    ++scopeStamp;
}

LayoutGroup::TotalsScope::~TotalsScope() {
    --openScopes;
    ++scopeStamp;
}

LayoutGroup::AxisTotals LayoutGroup::Totals(int axis) const {
    // An axis other than 0 or 1 has no slot in the two-element arrays, so it goes straight to
    // CalculateAxis.
    if (openScopes == 0 || (axis != 0 && axis != 1)) {
        return CalculateAxis(axis);
    }
    // Stamps start at 0 in a group and at 1 here, so the first ask inside a scope calculates.
    if (keptStamp_[axis] != scopeStamp) {
        kept_[axis] = CalculateAxis(axis);
        keptStamp_[axis] = scopeStamp;
    }
    return kept_[axis];
}

RectTransform& LayoutGroup::OwnRect() const {
    RectTransform* rect = GetSceneObject().GetRectTransform();
    ENGINE_ASSERT(rect != nullptr, "a layout group needs a RectTransform: " + GetSceneObject().Name());
    return *rect;
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        RectTransform* rect = object.Child(i).GetRectTransform();
        if (rect && !object.Child(i).IsDestroyed() && !LayoutUtility::IgnoresLayout(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

float LayoutGroup::SizeAlong(const RectTransform& rect, int axis) {
    const Rect bounds = rect.Rect();
    return axis == 0 ? bounds.width : bounds.height;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = SizeAlong(OwnRect(), axis);
    const float surplus = available - requiredSpace;
    // Measured from the top on the vertical axis, so upper is 0 and lower is 1.
    const Vector2 fraction = AnchorFraction(childAlignment_);
    const float alignment = axis == 0 ? fraction.x : 1.0f - fraction.y;
    // A rect of 300 with content 180 and padding 10 on both sides has surplus 100, so centred
    // content starts at 60. When the content is too large the surplus is negative, and centred
    // content sticks out beyond the padding equally at both ends.
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, SizeAlong(child, axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

} // namespace engine::ui
