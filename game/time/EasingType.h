#pragma once
// The easing curves by number. Enemy rows of the master data store a curve as this number, so the
// order and the values are fixed: never insert or renumber, only append. Count names no curve.
#include <cstdint>

namespace Orrin::Game {

enum class EasingType : std::int32_t {
    Linear = 0,
    EaseInSin = 1,
    EaseOutSin = 2,
    EaseInOutSin = 3,
    EaseInQuad = 4,
    EaseOutQuad = 5,
    EaseInOutQuad = 6,
    EaseInCubic = 7,
    EaseOutCubic = 8,
    EaseInOutCubic = 9,
    EaseInQuart = 10,
    EaseOutQuart = 11,
    EaseInOutQuart = 12,
    EaseInQuint = 13,
    EaseOutQuint = 14,
    EaseInOutQuint = 15,
    EaseInExpo = 16,
    EaseOutExpo = 17,
    EaseInOutExpo = 18,
    EaseInCirc = 19,
    EaseOutCirc = 20,
    EaseInOutCirc = 21,
    EaseInBack = 22,
    EaseOutBack = 23,
    EaseInOutBack = 24,
    EaseInBounce = 25,
    EaseOutBounce = 26,
    EaseInOutBounce = 27,
    EaseInElastic = 28,
    EaseOutElastic = 29,
    EaseInOutElastic = 30,
    EaseInZeroOne = 31,
    EaseOutZeroOne = 32,
    EaseInOutZeroOne = 33,
    Count = 34,
};

} // namespace Orrin::Game
