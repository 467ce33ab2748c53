#pragma once
// Overrides what the layout reads from an object: minimum, preferred and flexible sizes (a
// negative value leaves that one to the object's other elements), or takes the object out of
// its parent's layout group altogether (ignoreLayout). Changing a value marks the canvas for
// layout (LayoutSystem).
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSystem.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { LayoutSystem::SetProperty(*this, ignoreLayout_, value); }
    float MinWidth() const { return minWidth_; }
    void SetMinWidth(float value) { LayoutSystem::SetProperty(*this, minWidth_, value); }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float value) { LayoutSystem::SetProperty(*this, minHeight_, value); }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { LayoutSystem::SetProperty(*this, preferredWidth_, value); }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { LayoutSystem::SetProperty(*this, preferredHeight_, value); }
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { LayoutSystem::SetProperty(*this, flexibleWidth_, value); }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { LayoutSystem::SetProperty(*this, flexibleHeight_, value); }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

} // namespace engine::ui
