/*
 * Blends two colours linearly, channel by channel, alpha included.
 */
#include "game/time/ColorLerp.h"

#include "engine/math/Mathf.h"

namespace Orrin::Game {

engine::Color ColorLerp::Lerp(const engine::Color& from, const engine::Color& to, float t) {
    // Clamping prevents overshoot: a t of 1.5 counts as 1.
    const float k = engine::Mathf::Clamp01(t);
    return engine::Color(from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                         from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k);
}

} // namespace Orrin::Game
