#pragma once
// Reads the sizes an object asks the layout for, along an axis (0: horizontal, 1: vertical):
// the largest over its enabled ILayoutElement components, unless an enabled LayoutElement sets
// the value. Preferred is never below minimum. Computed on each call (no cache).
#include "engine/scene/RectTransform.h"

namespace engine::ui {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a layout group skips the object (inactive, or an enabled LayoutElement ignores it).
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine::ui
