/*
 * Pins the anchors to the parent's corners, then zeroes the offsets, which are measured from those
 * anchors, so no margin remains.
 */
#include "game/ui/RectLayoutUtil.h"

namespace Orrin::Game {

void RectLayoutUtil::StretchToParent(engine::RectTransform& rect) {
    rect.SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect.SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect.SetPivot(engine::Vector2(0.5f, 0.5f));
    rect.SetOffsetMin(engine::Vector2(0.0f, 0.0f));
    rect.SetOffsetMax(engine::Vector2(0.0f, 0.0f));
}

} // namespace Orrin::Game
