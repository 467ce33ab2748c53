#pragma once
// Base of the components that place their object's child rects (HorizontalLayoutGroup,
// VerticalLayoutGroup, GridLayoutGroup): padding, where the children sit when they take less
// room than the rect (childAlignment), and the children it lays out (active ones, in sibling
// order, not ignoring layout). The LayoutRebuilder calls SetLayoutHorizontal, then
// SetLayoutVertical, parents before children; children are anchored to the top-left. Changing a
// setting marks the canvas for layout (LayoutSystem).
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { LayoutSystem::SetProperty(*this, padding_, padding); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) {
        LayoutSystem::SetProperty(*this, childAlignment_, alignment);
    }

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float MinWidth() const override { return Totals(0).min; }
    float PreferredWidth() const override { return Totals(0).preferred; }
    float FlexibleWidth() const override { return Totals(0).flexible; }
    float MinHeight() const override { return Totals(1).min; }
    float PreferredHeight() const override { return Totals(1).preferred; }
    float FlexibleHeight() const override { return Totals(1).flexible; }

    // While one lives, each group works its totals along an axis out once and answers them again
    // (LayoutRebuilder opens one for each axis of a pass: within it nothing the totals along that
    // axis read changes, since a group's totals depend only on the objects under it, fitted before
    // it is asked, and the width a wrapped text or a grid reads is settled by the horizontal
    // axis). Without one every ask works them out afresh. Opening or closing one forgets every
    // kept total, so nested scopes are safe. Main thread only.
    class TotalsScope {
    public:
        TotalsScope();
        ~TotalsScope();
        TotalsScope(const TotalsScope&) = delete;
        TotalsScope& operator=(const TotalsScope&) = delete;
    };

protected:
    struct AxisTotals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    LayoutGroup() = default;
    // What the group needs along an axis (0: horizontal, 1: vertical), padding included.
    virtual AxisTotals CalculateAxis(int axis) const = 0;
    // CalculateAxis, kept for the TotalsScope in force.
    AxisTotals Totals(int axis) const;

    RectTransform& OwnRect() const;
    std::vector<RectTransform*> RectChildren() const;
    // Where content of the given size starts along the axis, measured from the left or the top.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `position` in from the left (axis 0) or the top (axis 1), keeping or setting
    // its size along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static float SizeAlong(const RectTransform& rect, int axis);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    mutable AxisTotals kept_[2];
    mutable std::uint64_t keptStamp_[2] = {0, 0}; // the scope stamp they were worked out in
};

} // namespace engine::ui
