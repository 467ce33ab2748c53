/*
 * Writes each SDK start and each tracked event as one journal entry, with the environment and log
 * level as names; nothing is kept between calls, so an entry depends only on its arguments.
 */
#include "framework/analytics/LocalAdjustClient.h"

#include <string>

#include "framework/analytics/AnalyticsJournal.h"

namespace KestrelFramework::Fw {

void LocalAdjustClient::InitSdk(const Config& config) {
    AnalyticsJournal::Append(kJournal,
                             {{"init_sdk", config.appToken},
                              {"environment", std::string(EnvironmentName(config.environment))},
                              {"log_level", std::string(AdjustSDKSettings::LogLevelName(config.logLevel))},
                              {"allow_suppress_log_level", config.allowSuppressLogLevel},
                              {"launch_deferred_deeplink", config.launchDeferredDeeplink},
                              {"ad_services_attribution", config.adServicesAttribution},
                              {"advertising_id_reading", config.advertisingIdReading},
                              {"skan_attribution", config.skanAttribution}});
}

void LocalAdjustClient::TrackEvent(const Event& event) {
    // A list of pairs, not an object: the service keeps every parameter as added.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const auto& [key, value] : event.callbackParameters) {
        // As the target is an array, the braces append a two-element array, not an object member:
        // key "a" with values "1" and "2" gives [["a","1"],["a","2"]]. An event without parameters
        // leaves [] rather than null.
        parameters.push_back({key, value});
    }
    AnalyticsJournal::Append(kJournal,
                             {{"track_event", event.token}, {"callback_parameters", std::move(parameters)}});
}

} // namespace KestrelFramework::Fw
