#pragma once
// Sizes its own rect to what its content asks for along each axis (the minimum or the preferred
// size of the object's layout elements: its Text, Image or layout group), or leaves the axis
// alone (Unconstrained). Runs in the layout passes, children's fitters before their parents'.
// Changing a fit mode marks the canvas for layout (LayoutSystem).
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSystem.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { LayoutSystem::SetProperty(*this, horizontalFit_, mode); }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { LayoutSystem::SetProperty(*this, verticalFit_, mode); }

    // Applies the fit along one axis (0: horizontal, 1: vertical).
    void Fit(int axis);

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace engine::ui
