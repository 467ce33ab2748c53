#pragma once
// The attribution wrapper: starts the attribution service with the app token and sends events
// whose names have a token in the settings' table, their parameters either as one "event_content"
// text or one callback parameter each. The analytics hub creates and owns the one instance; the
// settings are class-wide (the last Init's), the client is the instance's own.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/analytics/AdjustClient.h"
#include "framework/analytics/AdjustSDKSettings.h"
#include "framework/util/OrderedDictionary.h"

namespace KestrelFramework::Fw {

class AdjustSDK {
public:
    using Parameters = Ferro::OrderedDictionary<std::string, std::string>;

    static constexpr std::string_view EventContentName = "event_content";

    AdjustSDK();
    explicit AdjustSDK(std::shared_ptr<AdjustClient> client);

    // Stores the settings class-wide and starts the service (always Production, log level Info).
    void Init(AdjustSDKSettings settings);
    // Events without a token are dropped silently; missing settings or an empty name log an error.
    void SendEvent(const std::string& eventName, const Parameters& data);
    void SendEvent(const std::string& eventName, const std::string& key, const std::string& value);

    // True with the event's token; false with an empty token (and an error line when no settings
    // are stored or the name is empty).
    static bool TryGetToken(std::string_view eventName, std::string& token);
    // {"key":"value",...} in the map's order, every value a quoted text; quotes, backslashes and
    // control characters escaped as JSON requires, other text (non-ASCII included) unchanged.
    static std::string DictionaryToJson(const Parameters& dict);
    // The class-wide settings of the last Init, none before.
    static const std::optional<AdjustSDKSettings>& Settings();

    AdjustClient& Client() { return *client_; }

private:
    std::shared_ptr<AdjustClient> client_;
};

} // namespace KestrelFramework::Fw
