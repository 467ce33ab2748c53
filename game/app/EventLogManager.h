#pragma once
// The game's analytics events: each Send...Event builds a fresh parameter map (the common
// parameter first, then the event's own in a fixed order) and hands it to the analytics hub for
// every service. The application root creates it over the hub at start-up and owns it; it keeps
// only a weak handle on the hub, which the framework's registry owns. Main thread only.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/analytics/AnalyticsTarget.h"
#include "framework/analytics/MediationManager.h"
#include "game/app/EventLogType.h"

namespace Orrin::Game {

class EventLogManager {
public:
    using Parameters = KestrelFramework::Fw::MediationManager::Parameters;
    using AnalyticsTarget = KestrelFramework::Fw::AnalyticsTarget;

    // Indexed by EventLogType; the services receive these names as they stand.
    static constexpr std::array<std::string_view, EventLogTypeCount> EventNames = {
        "login", "first_play", "first_merge", "stage_clear", "game_over"};

    // Parameter keys, as the services receive them.
    static constexpr std::string_view kCommonParameterKey = "event_version";
    static constexpr std::string_view kTotalMergeCountKey = "total_merge_count";
    static constexpr std::string_view kWorldIdKey = "world_id";
    static constexpr std::string_view kStageIdKey = "stage_id";
    static constexpr std::string_view kWaveNoKey = "wave_no";
    static constexpr std::string_view kHighestWorldIdKey = "highest_world_id";
    static constexpr std::string_view kHighestStageIdKey = "highest_stage_id";
    static constexpr std::string_view kHighestWaveNoKey = "highest_wave_no";
    static constexpr std::string_view kCardIdsKey = "card_ids";
    static constexpr std::string_view kHpLevelKey = "hp_level";
    static constexpr std::string_view kDeckLevelKey = "deck_level";
    static constexpr std::string_view kCarryOverLevelKey = "carry_over_level";
    static constexpr std::string_view kGameOverCountKey = "game_over_count";

    // The first line of PrintEvent's text comes after this prefix; each parameter is written as
    // key, separator, value on a line of its own.
    static constexpr std::string_view kPrintPrefix = "analytics event: ";
    static constexpr std::string_view kPrintSeparator = " = ";

    explicit EventLogManager(KestrelFramework::Fw::MediationManager& mediationManager);
    // Over no hub (none is registered): every send logs that the hub is gone.
    explicit EventLogManager(KestrelFramework::Fw::MediationManager* mediationManager);

    // Each sends its event to AnalyticsTarget::All.
    void SendLoginEvent();
    void SendFirstMergeEvent(int totalMergeCount);
    void SendStageClearEvent(int worldId, int stageId, int gameOverCount);
    // `cardIds` go out joined by "," without spaces; an empty list sends the empty text.
    void SendGameOverEvent(int worldId, int stageId, int waveNo, int highestWorldId, int highestStageId,
                           int highestWaveNo, const std::vector<int>& cardIds, int hpLevel, int deckLevel,
                           int carryOverLevel, int gameOverCount);

    // Hands the event to the hub under the name of `type`. A type outside 0 ... 4, or a hub that
    // is gone, logs one error line and sends nothing.
    void Send(EventLogType type, const Parameters& parameters, AnalyticsTarget target);
    void Send(const std::string& eventName, const Parameters& parameters, AnalyticsTarget target);

    static std::string CommonParameterValue();

    // Debug aid: writes the event as one debug-level log entry; sends nothing.
    void PrintEvent(EventLogType type, const Parameters& parameters) const;

private:
    // A fresh map holding only the common parameter.
    static Parameters StartParameters();

    engine::Ref<KestrelFramework::Fw::MediationManager> mediationManager_;
};

} // namespace Orrin::Game
