/*
 * Records GameAnalytics calls as journal entries, turning the custom fields into a nested JSON
 * object and sending nothing.
 */
#include "framework/analytics/LocalGameAnalyticsClient.h"

#include "framework/analytics/AnalyticsJournal.h"

namespace KestrelFramework::Fw {

void LocalGameAnalyticsClient::Initialize() {
    AnalyticsJournal::Append(kJournal, {{"initialize", true}});
}

void LocalGameAnalyticsClient::NewDesignEvent(const std::string& eventName, const CustomFields& customFields,
                                              bool mergeFields) {
    // Created as an object so that an event without custom fields is written with {} and not null.
    // The merge flag is only recorded, not acted on.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [name, value] : customFields) {
        fields[name] = value;
    }
    AnalyticsJournal::Append(
        kJournal,
        {{"design_event", eventName}, {"custom_fields", std::move(fields)}, {"merge_fields", mergeFields}});
}

} // namespace KestrelFramework::Fw
