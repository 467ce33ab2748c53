#include "framework/analytics/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "framework/analytics/AnalyticsNumbers.h"

namespace KestrelFramework::Fw {

bool RemoteConfigValue::BooleanValue() const {
    std::string lower = text_;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 6> truths{"1", "true", "t", "yes", "y", "on"};
    return std::find(truths.begin(), truths.end(), lower) != truths.end();
}

std::int64_t RemoteConfigValue::LongValue() const {
    if (auto value = AnalyticsNumbers::ParseInt64(text_)) {
        return *value;
    }
    // A value written as a float ("12.0") still has an integer reading, truncated.
    if (auto value = AnalyticsNumbers::ParseDouble(text_);
        value && std::isfinite(*value) && std::fabs(*value) < 9.2e18) {
        return static_cast<std::int64_t>(*value);
    }
    return 0;
}

double RemoteConfigValue::DoubleValue() const {
    return AnalyticsNumbers::ParseDouble(text_).value_or(0.0);
}

std::vector<std::uint8_t> RemoteConfigValue::ByteArrayValue() const {
    return std::vector<std::uint8_t>(text_.begin(), text_.end());
}

} // namespace KestrelFramework::Fw
