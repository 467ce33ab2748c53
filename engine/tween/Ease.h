#pragma once
// The easing curves a tween maps its progress through. EaseValue(ease, t) takes the progress t of
// one pass (0..1, clamped) and answers the eased progress; every curve gives exactly 0 at 0 and
// exactly 1 at 1, and the Back and Elastic curves overshoot in between. A tween built without
// SetEase uses DefaultEase (OutQuad: fast start, gentle stop).
#include <array>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    InExpo,
    OutExpo,
    InOutExpo,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Every ease in declaration order, with its name ("OutBounce"), for tables and log lines.
inline constexpr std::array<Ease, 22> AllEases = {
    Ease::Linear,       Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic,   Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo,
};
std::string_view EaseName(Ease ease);

float EaseValue(Ease ease, float t);

} // namespace engine
