#pragma once
// Sizes its own rect to what its content asks for along each axis (the minimum or the preferred
// size of the object's layout elements: its Text, Image or layout group), or leaves the axis
// alone (Unconstrained). Runs in the layout passes, children's fitters before their parents'.
#include "engine/scene/Component.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

    // Applies the fit along one axis (0: horizontal, 1: vertical).
    void Fit(int axis);

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace engine::ui
