#pragma once
// Picks an index from integer weights by a value in [0, 1): index i is chosen with a probability
// proportional to its weight when the value is uniform, and a zero weight is never chosen there.
// The sums are 32-bit and wrap as two's complement, as the weights' own type does.
#include <cstdint>
#include <vector>

namespace KestrelFramework::Fw {

class ThresholdPicker {
public:
    // The first index whose running sum exceeds floor(total * value) (computed in float), or -1 when
    // none does (value 1 or more, an empty list) or the value is NaN.
    static int Pick(const std::vector<std::int32_t>& weights, float value);

    // floor(x) as a 32-bit integer: positive infinity is the smallest integer, other values beyond the
    // range saturate to the nearest end. NaN has no integer; the caller checks for it first.
    static std::int32_t FloorToInt32(float x);
};

} // namespace KestrelFramework::Fw
