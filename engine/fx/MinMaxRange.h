#pragma once
// A particle value given by a lower and an upper constant: each new particle (or each use) draws
// uniformly between them; equal constants draw nothing. A plain value owned by its settings.
#include "engine/core/Random.h"

namespace engine {

struct MinMaxRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMaxRange() = default;
    constexpr MinMaxRange(float constant) : min(constant), max(constant) {}
    constexpr MinMaxRange(float min, float max) : min(min), max(max) {}

    // Skipping the draw for a constant keeps a system's sequence the same whatever else is constant.
    float Draw(Random& random) const { return min == max ? min : random.Range(min, max); }

    friend constexpr bool operator==(const MinMaxRange&, const MinMaxRange&) = default;
};

} // namespace engine
