#pragma once
// Turns a linear progress value into an eased one, for animations such as an enemy's hop. Static and
// stateless. Every curve answers exactly 0 at and below the start of the range and exactly 1 at and
// above its end, even the ones that overshoot inside it. An unknown curve number logs one line and
// answers none.
#include <optional>

#include "game/time/EasingType.h"

namespace Orrin::Game {

class Easing {
public:
    static std::optional<float> Evaluate(float t, EasingType type);
    // t mapped from [start, end] into [0, 1] and eased; start is not checked against end.
    static std::optional<float> Evaluate(float t, float start, float end, EasingType type);
};

} // namespace Orrin::Game
