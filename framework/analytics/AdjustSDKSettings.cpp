#include "framework/analytics/AdjustSDKSettings.h"

namespace KestrelFramework::Fw {

std::string_view AdjustSDKSettings::LogLevelName(LogLevel level) {
    for (const auto& [value, name] : kLogLevelNames) {
        if (value == level) {
            return name;
        }
    }
    return {};
}

std::optional<AdjustSDKSettings::LogLevel> AdjustSDKSettings::ParseLogLevel(std::string_view name) {
    for (const auto& [value, text] : kLogLevelNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<AdjustSDKSettings::LogLevel> AdjustSDKSettings::LogLevelFromValue(std::int64_t value) {
    for (const auto& [level, name] : kLogLevelNames) {
        if (static_cast<std::int64_t>(level) == value) {
            return level;
        }
    }
    return std::nullopt;
}

AdjustSDKSettings::AdjustSDKSettings(std::string appToken, LogLevel logLevel, bool eventLogColumnSeparate,
                                     bool eventTokenChecker,
                                     Ferro::SerializedDictionary<std::string> eventTokens)
    : AdjustAppToken(std::move(appToken)), AdjustLogLevel(logLevel),
      AdjustEventLogColumnSeparate(eventLogColumnSeparate), AdjustEventTokenChecker(eventTokenChecker),
      AdjustEventTokens(std::move(eventTokens)) {}

} // namespace KestrelFramework::Fw
