/*
 * Converts log levels between enum, name and number through the one kLogLevelNames table, and
 * reads the event-token table from JSON. An unknown level gives an empty result instead of an
 * exception, and a token table is checked in full before it is converted.
 */
#include "framework/analytics/AdjustSDKSettings.h"

#include "engine/core/Log.h"

namespace KestrelFramework::Fw {

std::string_view AdjustSDKSettings::LogLevelName(LogLevel level) {
    for (const auto& [value, name] : kLogLevelNames) {
        if (value == level) {
            return name;
        }
    }
    // Reached when the value is not in the table, for example a LogLevel cast from 0.
    return {};
}

std::optional<AdjustSDKSettings::LogLevel> AdjustSDKSettings::ParseLogLevel(std::string_view name) {
    for (const auto& [value, text] : kLogLevelNames) {
        // The match is exact and case-sensitive: "Info" is found, "info" is not.
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<AdjustSDKSettings::LogLevel> AdjustSDKSettings::LogLevelFromValue(std::int64_t value) {
    for (const auto& [level, name] : kLogLevelNames) {
        // The level is widened rather than the input narrowed: cut to 32 bits, 4294967299 would
        // become 3 and pass for Info.
        if (static_cast<std::int64_t>(level) == value) {
            return level;
        }
    }
    return std::nullopt;
}

Ferro::SerializedDictionary<std::string>
AdjustSDKSettings::ReadEventTokens(const nlohmann::ordered_json& table, std::string_view what) {
    // A bad table costs the attribution events, not the start-up: it is reported and left empty.
    const auto malformed = [&what] {
        engine::Log::Error("AdjustSDKSettings: the event-token table of " + std::string(what) +
                           " is malformed; no event tokens are used");
        return Ferro::SerializedDictionary<std::string>();
    };
    // The order matters, as at() throws when the key is absent.
    if (!table.is_object() || !table.contains("_kvpList") || !table.at("_kvpList").is_array()) {
        return malformed();
    }
    // One bad record rejects the whole table, so a partly filled one is never returned.
    for (const auto& record : table.at("_kvpList")) {
        if (!record.is_object() || !record.contains("Key") || !record.contains("Value") ||
            !record.at("Key").is_string() || !record.at("Value").is_string()) {
            return malformed();
        }
    }
    return table.get<Ferro::SerializedDictionary<std::string>>();
}

AdjustSDKSettings::AdjustSDKSettings(std::string appToken, LogLevel logLevel, bool eventLogColumnSeparate,
                                     bool eventTokenChecker,
                                     Ferro::SerializedDictionary<std::string> eventTokens)
    : AdjustAppToken(std::move(appToken)), AdjustLogLevel(logLevel),
      AdjustEventLogColumnSeparate(eventLogColumnSeparate), AdjustEventTokenChecker(eventTokenChecker),
      AdjustEventTokens(std::move(eventTokens)) {}

} // namespace KestrelFramework::Fw
