#pragma once
// Runs the layout of one UI subtree now: for each axis (horizontal, then vertical), the
// content-size fitters bottom-up (children before parents, so a parent fits content already
// sized), then the layout groups top-down (parents before children, so a child's group sees the
// size its parent gave it). The LayoutSystem runs it on the root canvases whose layout changed,
// at the frame's Layout step; call it directly to read rects in the middle of a frame.
#include "engine/scene/RectTransform.h"

namespace engine::ui {

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace engine::ui
