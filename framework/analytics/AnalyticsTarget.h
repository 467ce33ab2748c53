#pragma once
// The destinations of one analytics event, as bits: MediationManager::SendEvent tests FirebaseApp (2),
// GameAnalytics (4) and Adjust (8) and ignores every other bit; All is 255, not 15.
#include <cstdint>

namespace KestrelFramework::Fw {

enum class AnalyticsTarget : std::int32_t {
    None = 0,
    AppsFlyer = 1,
    FirebaseApp = 2,
    GameAnalytics = 4,
    Adjust = 8,
    All = 255
};

constexpr AnalyticsTarget operator|(AnalyticsTarget a, AnalyticsTarget b) {
    return static_cast<AnalyticsTarget>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasTarget(AnalyticsTarget target, AnalyticsTarget bit) {
    return (static_cast<std::int32_t>(target) & static_cast<std::int32_t>(bit)) != 0;
}

} // namespace KestrelFramework::Fw
