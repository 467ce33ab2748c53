#pragma once
// The analytics hub: every analytics event goes through SendEvent, out to Firebase, GameAnalytics and
// Adjust by AnalyticsTarget bits. Its start-up (consent, attribution, GameAnalytics, the start event,
// the periodic performance event) ends in IsExistsCMPRequest, which the start-up scene waits for; it
// also tracks the foreground period. Owns its GameAnalytics and Adjust wrappers; only references the
// FirebaseApp listed before it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/analytics/AdjustSDK.h"
#include "framework/analytics/AnalyticsTarget.h"
#include "framework/analytics/GameAnalyticsService.h"
#include "framework/core/ManagerBase.h"
#include "framework/util/OrderedDictionary.h"

namespace KestrelFramework::Fw {

class FirebaseApp;

class MediationManager : public ManagerBase {
public:
    using Parameters = Ferro::OrderedDictionary<std::string, std::string>;
    using ScheduleCallback = std::function<Parameters(const Parameters&)>;

    static constexpr std::string_view kStartEventName = "app_start";
    static constexpr std::string_view kBuildEnvironmentKey = "build_environment";
    static constexpr std::string_view kSystemMemoryKey = "system_memory_mb";
    static constexpr std::string_view kGraphicsQualityKey = "graphics_quality";
    static constexpr std::string_view kPerformanceEventName = "performance";
    static constexpr std::string_view kTimeSinceStartKey = "time_since_start";
    static constexpr std::string_view kForegroundStartUnixTimeKey = "foreground_start_unix_time";
    static constexpr std::string_view kForegroundTimeKey = "foreground_time";
    // The fixed text of the ad-mediation extra parameters handed over at start-up.
    static constexpr std::string_view kMediationParameterName = "kestrel_analytics";

    MediationManager();
    // Test seam, before Initialize: wrappers over the given clients in place of the local ones.
    MediationManager(std::shared_ptr<GameAnalyticsClient> gameAnalyticsClient,
                     std::shared_ptr<AdjustClient> adjustClient);

    std::vector<std::type_index> GetInstanceTypes() override;
    // Takes the FirebaseApp, starts loading the GameAnalytics service object and asks for consent;
    // consent is answered inside that call here, so the asynchronous start-up begins at once.
    void Initialize(Context& context) override;

    // Sends to each destination whose bit is set, in the order Firebase, GameAnalytics, Adjust;
    // each gets its own copy of the map and none is waited for. Without a FirebaseApp the Firebase
    // bit is skipped with one error line per hub.
    void SendEvent(const std::string& eventName, const Parameters& parameters, AnalyticsTarget target);
    void SendEvent(const std::string& eventName, const std::string& key, const std::string& value,
                   AnalyticsTarget target);

    // The consent callback's shape; both arguments are ignored. Every call runs the whole
    // asynchronous start-up again.
    void Init(const std::string& text, bool flag);
    // Sends the start event once the context is published; returns at once.
    void SendStartLogs();
    // Applied to each periodic performance event's map; none (an empty function) sends it as made.
    void SetScheduleCustomCallback(ScheduleCallback callback);

    // Ready: the start-up ended; never goes back.
    bool IsExistsCMPRequest() const { return isExistsCMPRequest_; }
    // The start-up ended with an error (logged); the start-up scene goes on as if ready.
    bool IsInitializeFailed() const { return isInitializeFailed_; }
    AdjustSDK& Adjust() { return *adjust_; }
    GameAnalyticsService& GameAnalytics() { return *gameAnalytics_; }

    // The current foreground period: its start in Unix seconds (UTC) and in scaled engine time.
    std::int64_t ForegroundStartUnixTime() const { return foregroundStartUnixTime; }
    float ForegroundStartTime() const { return foregroundStartTime; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnConsentResult(const std::string& text, bool flag);
    void OnPauseChanged(bool paused);
    void BeginForegroundPeriod(float startTime);
    bool HasFirebase();
    engine::Task<void> InitAsync();
    engine::Task<void> InitStepsAsync();
    engine::Task<void> SendStartLogsAsync();
    engine::Task<void> StartPerformanceLogAsync(float interval);
    engine::Task<void> PerformanceLogRoutine(engine::Ref<Context> context, float interval);

    ScheduleCallback scheduleCustomCallback;
    std::int64_t foregroundStartUnixTime = 0;
    float foregroundStartTime = 0.0f;
    bool platformHookFlag = true;
    bool isPaused = false;
    bool isExistsCMPRequest_ = false;
    bool isInitializeFailed_ = false;
    bool reportedMissingFirebase_ = false;
    bool reportedMissingMonitor_ = false;
    engine::Ref<FirebaseApp> firebase_;
    std::unique_ptr<AdjustSDK> adjust_;
    std::unique_ptr<GameAnalyticsService> gameAnalytics_;
};

} // namespace KestrelFramework::Fw
