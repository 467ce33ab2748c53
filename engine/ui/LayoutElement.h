#pragma once
// Overrides what the layout reads from an object: minimum, preferred and flexible sizes (a
// negative value leaves that one to the object's other elements), or takes the object out of
// its parent's layout group altogether (ignoreLayout).
#include "engine/scene/Component.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
    float MinWidth() const { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }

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
