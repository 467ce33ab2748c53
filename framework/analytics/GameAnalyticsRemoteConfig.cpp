/*
 * The bool and number reads make a round trip: the default becomes text, ReadText passes it with
 * the key to the client, and the text that comes back is parsed, so a default goes through the
 * same parser as a configured value. A service that is not ready ends a read before any value is
 * asked for, without a log line. Text of the wrong kind gives none as well, not the caller's
 * default, so callers must handle none in both cases.
 */
#include "framework/analytics/GameAnalyticsRemoteConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "framework/analytics/AnalyticsNumbers.h"
#include "framework/analytics/LocalGameAnalyticsRemoteConfigClient.h"

namespace KestrelFramework::Fw {

namespace {
// Empty or all-blank text leaves early because substr would throw with a start of npos. For "
// true\n" first is 1 and last is 4, so four characters remain.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

std::vector<std::type_index> GameAnalyticsRemoteConfig::GetInstanceTypes() {
    return {std::type_index(typeid(GameAnalyticsRemoteConfig))};
}

void GameAnalyticsRemoteConfig::SetClient(std::shared_ptr<GameAnalyticsRemoteConfigClient> client) {
    client_ = std::move(client);
}

GameAnalyticsRemoteConfigClient& GameAnalyticsRemoteConfig::Client() {
    if (!client_) {
        // Made on first use, so a read before Initialize also finds a client.
        client_ = std::make_shared<LocalGameAnalyticsRemoteConfigClient>();
    }
    return *client_;
}

void GameAnalyticsRemoteConfig::Initialize(Context&) {
    Client();
    StartRoutine(RefreshRoutine(kRefreshIntervalSeconds));
}

engine::Task<void> GameAnalyticsRemoteConfig::RefreshRoutine(float interval) {
    for (;;) {
        // The wait comes first, so the first announcement falls one full interval after the start.
        // The client is looked up again on each round, not held across the wait.
        co_await engine::Delay(interval);
        Client().RemoteConfigsUpdated();
    }
}

std::optional<std::string> GameAnalyticsRemoteConfig::ReadText(const std::string& key,
                                                               const std::string& defaultText) {
    GameAnalyticsRemoteConfigClient& client = Client();
    if (!client.IsRemoteConfigsReady()) {
        return std::nullopt;
    }
    return client.GetRemoteConfigsValueAsString(key, defaultText);
}

std::optional<bool> GameAnalyticsRemoteConfig::GetBool(const std::string& key, bool defaultValue) {
    auto text = ReadText(key, defaultValue ? "True" : "False");
    if (!text) {
        return std::nullopt;
    }
    // Case and surrounding blanks don't count, so the default's "True" matches and " FALSE " reads
    // as false; "1" or "yes" is logged and gives none.
    const std::string word = Lower(Trimmed(*text));
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    engine::Log::Error(
        "GameAnalyticsRemoteConfig: the value of \"" + key + "\" is not a bool: \"" + *text + "\"", this);
    return std::nullopt;
}

std::optional<std::string> GameAnalyticsRemoteConfig::GetString(const std::string& key,
                                                                const std::string& defaultValue) {
    return ReadText(key, defaultValue);
}

std::optional<std::int64_t> GameAnalyticsRemoteConfig::GetLong(const std::string& key,
                                                               std::int64_t defaultValue) {
    auto text = ReadText(key, AnalyticsNumbers::Format(defaultValue));
    if (!text) {
        return std::nullopt;
    }
    // None also covers overflow: 9223372036854775808 is one above the largest 64-bit value and is
    // logged like a word.
    auto value = AnalyticsNumbers::ParseInt64(*text);
    if (!value) {
        engine::Log::Error("GameAnalyticsRemoteConfig: the value of \"" + key +
                               "\" is not a 64-bit integer: \"" + *text + "\"",
                           this);
    }
    return value;
}

std::optional<double> GameAnalyticsRemoteConfig::GetDouble(const std::string& key, double defaultValue) {
    auto text = ReadText(key, AnalyticsNumbers::Format(defaultValue));
    if (!text) {
        return std::nullopt;
    }
    auto value = AnalyticsNumbers::ParseDouble(*text);
    if (!value) {
        engine::Log::Error("GameAnalyticsRemoteConfig: the value of \"" + key + "\" is not a number: \"" +
                               *text + "\"",
                           this);
    }
    return value;
}

} // namespace KestrelFramework::Fw
