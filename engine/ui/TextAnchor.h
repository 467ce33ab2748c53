#pragma once
// Where content sits inside a rectangle: one of nine points (upper/middle/lower by left/center/
// right). Text alignment and layout groups' child alignment use it; the helpers answer the point
// as fractions of the rectangle (0..1 from the bottom-left).
#include "engine/math/Vector2.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// x: 0 left, 0.5 centre, 1 right; y: 1 upper, 0.5 middle, 0 lower.
inline Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

} // namespace engine::ui
