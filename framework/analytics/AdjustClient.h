#pragma once
// The calls AdjustSDK makes into the attribution service: start it with a configuration, and track
// one event (a token and its callback parameters). LocalAdjustClient is the stand-in of this
// machine; tests hand AdjustSDK a recording fake. The AdjustSDK that holds a client owns it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/analytics/AdjustSDKSettings.h"

namespace KestrelFramework::Fw {

class AdjustClient {
public:
    enum class Environment { Sandbox, Production };
    static std::string_view EnvironmentName(Environment environment) {
        return environment == Environment::Production ? "Production" : "Sandbox";
    }

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        bool allowSuppressLogLevel = false;
        AdjustSDKSettings::LogLevel logLevel = AdjustSDKSettings::LogLevel::Info;
        bool launchDeferredDeeplink = false;
        bool adServicesAttribution = false;
        bool advertisingIdReading = false;
        bool skanAttribution = false;
    };

    struct Event {
        explicit Event(std::string eventToken) : token(std::move(eventToken)) {}
        void AddCallbackParameter(std::string key, std::string value) {
            callbackParameters.emplace_back(std::move(key), std::move(value));
        }
        std::string token;
        std::vector<std::pair<std::string, std::string>> callbackParameters; // in the order added
    };

    virtual ~AdjustClient() = default;
    virtual void InitSdk(const Config& config) = 0;
    virtual void TrackEvent(const Event& event) = 0;
};

} // namespace KestrelFramework::Fw
