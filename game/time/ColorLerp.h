#pragma once
// Straight per-component interpolation between two colours, the companion of Easing for colour
// fades. Static and stateless.
#include "engine/math/Color.h"

namespace Orrin::Game {

class ColorLerp {
public:
    // t is clamped to 0..1 first; each component is from + (to - from) * t.
    static engine::Color Lerp(const engine::Color& from, const engine::Color& to, float t);
};

} // namespace Orrin::Game
