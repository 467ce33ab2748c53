#pragma once
// The settings the attribution wrapper starts with: the app token, a log level carried along, the
// event-parameter layout switch, the token-checker switch and the event-name to event-token table.
// A plain value record; the analytics hub builds one from the project settings.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/util/SerializedDictionary.h"

namespace KestrelFramework::Fw {

class AdjustSDKSettings {
public:
    enum class LogLevel : std::int32_t {
        Verbose = 1,
        Debug = 2,
        Info = 3,
        Warn = 4,
        Error = 5,
        Assert = 6,
        Suppress = 7
    };
    // The levels by name, as settings files spell them.
    static constexpr std::array<std::pair<LogLevel, std::string_view>, 7> kLogLevelNames{{
        {LogLevel::Verbose, "Verbose"},
        {LogLevel::Debug, "Debug"},
        {LogLevel::Info, "Info"},
        {LogLevel::Warn, "Warn"},
        {LogLevel::Error, "Error"},
        {LogLevel::Assert, "Assert"},
        {LogLevel::Suppress, "Suppress"},
    }};
    static std::string_view LogLevelName(LogLevel level);
    static std::optional<LogLevel> ParseLogLevel(std::string_view name);
    static std::optional<LogLevel> LogLevelFromValue(std::int64_t value);
    // The event-token table from its stored form {"_kvpList": [{"Key", "Value"}, ...]}. A malformed
    // table writes one error line naming `what` and answers the empty table (no event is sent).
    static Ferro::SerializedDictionary<std::string> ReadEventTokens(const nlohmann::ordered_json& table,
                                                                    std::string_view what);

    AdjustSDKSettings(std::string appToken, LogLevel logLevel, bool eventLogColumnSeparate,
                      bool eventTokenChecker = true,
                      Ferro::SerializedDictionary<std::string> eventTokens = {});

    std::string AdjustAppToken;
    LogLevel AdjustLogLevel;
    bool AdjustEventLogColumnSeparate;
    bool AdjustEventTokenChecker;
    Ferro::SerializedDictionary<std::string> AdjustEventTokens;
};

} // namespace KestrelFramework::Fw
