/*
 * Turns game moments into named analytics events whose parameter values are all text. A typed
 * sender fills a map that starts with the common parameter; the Send overload taking a type checks
 * it and looks up its name, and the overload taking a name resolves the hub handle and forwards
 * the event. Nothing is queued or retried here, so an event sent while the hub is gone is dropped.
 * PrintEvent shares the type check and the name table but leaves the hub alone.
 */
#include "game/app/EventLogManager.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "framework/analytics/AnalyticsNumbers.h"

namespace Orrin::Game {

namespace {

namespace Fw = KestrelFramework::Fw;

// Analytics values are invariant decimal text, whatever the machine's locale.
std::string Decimal(int value) {
    return Fw::AnalyticsNumbers::Format(static_cast<std::int64_t>(value));
}

void Put(EventLogManager::Parameters& parameters, std::string_view key, std::string value) {
    parameters.Add(std::string(key), std::move(value));
}

// Keeps the order and any duplicates of the list: {3, 12, 12} becomes "3,12,12".
std::string JoinIds(const std::vector<int>& ids) {
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The separator goes in front of every id but the first, so no comma trails and a single
        // id stands alone.
        if (i > 0) {
            joined += ',';
        }
        joined += Decimal(ids[i]);
    }
    return joined;
}

// Both ends are tested because a cast can put any number into the enum: 4 passes, while -1 and 5
// (Count itself) fail.
bool IsKnown(EventLogType type) {
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < EventLogTypeCount;
}

// Call only after IsKnown has accepted the type. The array access is unchecked, and -1 would turn
// into a huge index.
std::string_view NameOf(EventLogType type) {
    return EventLogManager::EventNames[static_cast<std::size_t>(type)];
}

} // namespace

EventLogManager::EventLogManager(Fw::MediationManager& mediationManager)
    : mediationManager_(mediationManager) {}

EventLogManager::EventLogManager(Fw::MediationManager* mediationManager)
    : mediationManager_(mediationManager) {}

std::string EventLogManager::CommonParameterValue() {
    // The layout version of the game's events: raise it whenever a key or an order changes, so the
    // services can tell old rows from new ones.
    return "1";
}

// Each sender gets its own map, so keys of one event cannot leak into the next.
EventLogManager::Parameters EventLogManager::StartParameters() {
    Parameters parameters;
    Put(parameters, kCommonParameterKey, CommonParameterValue());
    return parameters;
}

void EventLogManager::SendLoginEvent() {
    Send(EventLogType::Login, StartParameters(), AnalyticsTarget::All);
}

void EventLogManager::SendFirstMergeEvent(int totalMergeCount) {
    Parameters parameters = StartParameters();
    Put(parameters, kTotalMergeCountKey, Decimal(totalMergeCount));
    Send(EventLogType::FirstMerge, parameters, AnalyticsTarget::All);
}

void EventLogManager::SendStageClearEvent(int worldId, int stageId, int gameOverCount) {
    Parameters parameters = StartParameters();
    Put(parameters, kWorldIdKey, Decimal(worldId));
    Put(parameters, kStageIdKey, Decimal(stageId));
    Put(parameters, kGameOverCountKey, Decimal(gameOverCount));
    Send(EventLogType::StageClear, parameters, AnalyticsTarget::All);
}

// The int arguments are told apart by position alone: two swapped ones still compile and go out
// under each other's keys.
void EventLogManager::SendGameOverEvent(int worldId, int stageId, int waveNo, int highestWorldId,
                                        int highestStageId, int highestWaveNo,
                                        const std::vector<int>& cardIds, int hpLevel, int deckLevel,
                                        int carryOverLevel, int gameOverCount) {
    Parameters parameters = StartParameters();
    Put(parameters, kWorldIdKey, Decimal(worldId));
    Put(parameters, kStageIdKey, Decimal(stageId));
    Put(parameters, kWaveNoKey, Decimal(waveNo));
    Put(parameters, kHighestWorldIdKey, Decimal(highestWorldId));
    Put(parameters, kHighestStageIdKey, Decimal(highestStageId));
    Put(parameters, kHighestWaveNoKey, Decimal(highestWaveNo));
    Put(parameters, kCardIdsKey, JoinIds(cardIds));
    Put(parameters, kHpLevelKey, Decimal(hpLevel));
    Put(parameters, kDeckLevelKey, Decimal(deckLevel));
    Put(parameters, kCarryOverLevelKey, Decimal(carryOverLevel));
    Put(parameters, kGameOverCountKey, Decimal(gameOverCount));
    Send(EventLogType::GameOver, parameters, AnalyticsTarget::All);
}

void EventLogManager::Send(EventLogType type, const Parameters& parameters, AnalyticsTarget target) {
    if (!IsKnown(type)) {
        engine::Log::Error("EventLogManager: event type " + std::to_string(static_cast<std::int32_t>(type)) +
                           " has no name; nothing is sent");
        return;
    }
    // Passing a std::string selects the overload below, so the hub check lives in one place.
    Send(std::string(NameOf(type)), parameters, target);
}

void EventLogManager::Send(const std::string& eventName, const Parameters& parameters,
                           AnalyticsTarget target) {
    // Resolved anew on each send and used only within this call, since the hub may disappear
    // between two sends.
    Fw::MediationManager* hub = mediationManager_.Get();
    if (!hub) {
        // The hub belongs to the framework's registry and may be torn down before the root.
        engine::Log::Error("EventLogManager: the analytics hub is gone; '" + eventName + "' is not sent");
        return;
    }
    hub->SendEvent(eventName, parameters, target);
}

void EventLogManager::PrintEvent(EventLogType type, const Parameters& parameters) const {
    if (!IsKnown(type)) {
        engine::Log::Error("EventLogManager: event type " + std::to_string(static_cast<std::int32_t>(type)) +
                           " has no name; nothing is printed");
        return;
    }
    std::string text = std::string(kPrintPrefix) + std::string(NameOf(type));
    // The line break comes before each parameter, so an empty map prints the first line alone. A
    // login event prints "analytics event: login", then "event_version = 1" on the next line.
    for (const auto& [key, value] : parameters) {
        text += '\n';
        text += key;
        text += kPrintSeparator;
        text += value;
    }
    engine::Log::Debug(text);
}

} // namespace Orrin::Game
