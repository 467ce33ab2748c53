#pragma once
// The GameAnalytics stand-in of this machine: appends the start and every design event to the
// "gameanalytics" analytics journal. Main thread only; owned by the GameAnalyticsService.
#include <string_view>

#include "framework/analytics/GameAnalyticsClient.h"

namespace KestrelFramework::Fw {

class LocalGameAnalyticsClient final : public GameAnalyticsClient {
public:
    static constexpr std::string_view kJournal = "gameanalytics";

    void Initialize() override;
    void NewDesignEvent(const std::string& eventName, const CustomFields& customFields,
                        bool mergeFields) override;
};

} // namespace KestrelFramework::Fw
