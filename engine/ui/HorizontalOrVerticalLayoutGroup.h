#pragma once
// Shared logic of HorizontalLayoutGroup and VerticalLayoutGroup: children in a row or a column,
// `spacing` apart. With childControlWidth/Height the group sizes the children on that axis from
// their minimum, preferred and flexible sizes (childForceExpand makes every child flexible);
// otherwise it only places them and keeps their size. Along the row the leftover room goes to
// flexible children, or is split by childAlignment when none is flexible.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { LayoutSystem::SetProperty(*this, spacing_, spacing); }
    bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { LayoutSystem::SetProperty(*this, childControlWidth_, value); }
    bool ChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { LayoutSystem::SetProperty(*this, childControlHeight_, value); }
    bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) {
        LayoutSystem::SetProperty(*this, childForceExpandWidth_, value);
    }
    bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) {
        LayoutSystem::SetProperty(*this, childForceExpandHeight_, value);
    }

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    AxisTotals CalculateAxis(int axis) const override;

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth_ : childControlHeight_; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_; }
    // True when `axis` runs across the row (the vertical axis of a horizontal group).
    bool IsAcross(int axis) const { return vertical_ != (axis == 1); }
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    float spacing_ = 0.0f;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
};

} // namespace engine::ui
