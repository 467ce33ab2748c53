#pragma once
// The calls GameAnalyticsService makes into the GameAnalytics service: start it, and record one
// design event with custom fields. LocalGameAnalyticsClient is the stand-in of this machine; tests
// hand the service a recording fake. The service that holds a client owns it.
#include <string>

#include <nlohmann/json.hpp>

#include "framework/util/OrderedDictionary.h"

namespace KestrelFramework::Fw {

class GameAnalyticsClient {
public:
    // Field name to value object, in insertion order.
    using CustomFields = Ferro::OrderedDictionary<std::string, nlohmann::ordered_json>;

    virtual ~GameAnalyticsClient() = default;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventName, const CustomFields& customFields,
                                bool mergeFields) = 0;
};

} // namespace KestrelFramework::Fw
