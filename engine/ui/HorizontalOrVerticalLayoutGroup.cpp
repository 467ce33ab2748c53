/*
 * Measures a line of children and then places them, one axis per call. CalculateAxis adds child
 * sizes up along the line and takes the largest across it; SetChildrenAlongAxis reads the sums
 * back through Totals and turns their difference from the rect's real size into a shrink factor or
 * a flexible multiplier. Both ask GetChildSizes, so measuring and placing agree on what a child
 * wants.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis) const {
    ChildSizes sizes;
    if (Controls(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child the group does not size has its current size as both minimum and preferred, so
        // its slot never shrinks below it; only a flexible share can widen the slot.
        sizes.min = SizeAlong(child, axis);
        sizes.preferred = sizes.min;
    }
    if (Expands(axis)) {
        sizes.flexible = Mathf::Max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutGroup::AxisTotals HorizontalOrVerticalLayoutGroup::CalculateAxis(int axis) const {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool across = IsAcross(axis);
    // Starting at the padding makes an empty group ask for its padding alone.
    AxisTotals totals{padding, padding, 0.0f};
    const std::vector<RectTransform*> children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (across) {
            totals.min = Mathf::Max(sizes.min + padding, totals.min);
            totals.preferred = Mathf::Max(sizes.preferred + padding, totals.preferred);
            totals.flexible = Mathf::Max(sizes.flexible, totals.flexible);
        } else {
            totals.min = totals.min + (sizes.min + spacing_);
            totals.preferred = totals.preferred + (sizes.preferred + spacing_);
            totals.flexible = totals.flexible + sizes.flexible;
        }
    }
    // Each child added one spacing, but none follows the last: three children of 50 with spacing
    // 10 reach 180, less 10 is 170.
    if (!across && !children.empty()) {
        totals.min = totals.min - spacing_;
        totals.preferred = totals.preferred - spacing_;
    }
    totals.preferred = Mathf::Max(totals.min, totals.preferred);
    return totals;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = SizeAlong(OwnRect(), axis);
    const std::vector<RectTransform*> children = RectChildren();
    const float alignmentFraction =
        axis == 0 ? AnchorFraction(ChildAlignment()).x : 1.0f - AnchorFraction(ChildAlignment()).y;
    if (IsAcross(axis)) {
        const float innerSize = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // With size 100 and inner size 80, a flexible child fills 80 and one preferring 50
            // stays at 50; a flexible child with minimum 90 gets 90 and runs into the padding.
            const float required =
                Mathf::Clamp(innerSize, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = GetStartOffset(axis, required);
            if (Controls(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - SizeAlong(*child, axis)) * alignmentFraction;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    const AxisTotals totals = Totals(axis);
    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        if (totals.flexible == 0.0f) {
            const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
            // GetStartOffset adds the padding itself, so it is taken out of the total first.
            position = GetStartOffset(axis, totals.preferred - padding);
        } else {
            // A surplus of 100 over flexible sizes 1 and 3 gives 25, so the children grow by 25
            // and 75.
            flexibleMultiplier = surplus / totals.flexible;
        }
    }
    // Below the preferred total the children shrink toward their minimums together.
    float minToPreferred = 0.0f;
    if (totals.min != totals.preferred) {
        // Minimum 100, preferred 200 and size 150 give 0.5; below 100 it stays 0 and the line
        // overflows.
        minToPreferred = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float childSize = Mathf::LerpUnclamped(sizes.min, sizes.preferred, minToPreferred) +
                                sizes.flexible * flexibleMultiplier;
        if (Controls(axis)) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - SizeAlong(*child, axis)) * alignmentFraction;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, which may differ when the group does
        // not control it.
        position = position + childSize + spacing_;
    }
}

} // namespace engine::ui
