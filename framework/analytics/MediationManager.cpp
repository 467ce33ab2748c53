/*
 * Starts the analytics wrappers, fans events out to them and sends a performance event at a fixed
 * interval. Initialize requests consent, and the answer leads through Init to InitAsync, which
 * runs InitStepsAsync and turns a failure into a flag. The steps run in order: Adjust,
 * GameAnalytics, the first foreground period, then the optional logs. Pause and focus changes both
 * update one foreground state, which the periodic routine reads for its timings.
 */
#include "framework/analytics/MediationManager.h"

#include <unistd.h>

#include <chrono>
#include <exception>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/analytics/AdMediationSettings.h"
#include "framework/analytics/AnalyticsNumbers.h"
#include "framework/analytics/FirebaseApp.h"
#include "framework/analytics/PerformanceMonitor.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "framework/platform/BuildEnvironment.h"
#include "framework/platform/PlatformServices.h"

namespace KestrelFramework::Fw {

namespace {

std::int64_t UnixSecondsNow() {
    // Wall-clock time in whole seconds; it can jump when the system clock is set, so durations are
    // taken from the engine clock instead.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf answers -1 when a value is not available; the start event then carries 0.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying so that the byte count fits even where long has 32 bits. For
    // example, 2097152 pages of 4096 bytes give 8192.
    return static_cast<std::int64_t>(pages) * static_cast<std::int64_t>(pageSize) / (1024 * 1024);
}

// The renderer has a single quality level.
constexpr std::int64_t kGraphicsQualityLevel = 0;

} // namespace

MediationManager::MediationManager()
    : adjust_(std::make_unique<AdjustSDK>()), gameAnalytics_(std::make_unique<GameAnalyticsService>()) {}

MediationManager::MediationManager(std::shared_ptr<GameAnalyticsClient> gameAnalyticsClient,
                                   std::shared_ptr<AdjustClient> adjustClient)
    : adjust_(std::make_unique<AdjustSDK>(std::move(adjustClient))),
      gameAnalytics_(std::make_unique<GameAnalyticsService>(std::move(gameAnalyticsClient))) {}

std::vector<std::type_index> MediationManager::GetInstanceTypes() {
    return {std::type_index(typeid(MediationManager))};
}

void MediationManager::Initialize(Context& context) {
    // Without a FirebaseApp the reference stays empty, and HasFirebase turns the Firebase sends
    // away.
    if (FirebaseApp* firebase = context.GetManager<FirebaseApp>()) {
        firebase_ = engine::Ref<FirebaseApp>(*firebase);
    }
    gameAnalytics_->LoadServiceObject();
    PlatformServices::RequestConsent(
        [this](const std::string& text, bool flag) { OnConsentResult(text, flag); });
}

void MediationManager::OnConsentResult(const std::string& text, bool flag) {
    Init(text, flag);
}

void MediationManager::Init(const std::string&, bool) {
    // Nobody awaits this task, so InitAsync has to catch and log every failure itself.
    InitAsync().Forget();
}

// A failed start-up is logged and remembered instead of holding the game on a blank screen: the
// start-up scene goes on when it sees IsInitializeFailed.
engine::Task<void> MediationManager::InitAsync() {
    std::exception_ptr failure;
    try {
        co_await InitStepsAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The steps threw before their last line, so this run has not set isExistsCMPRequest_.
        // Whoever waits for the start-up must look at both flags or could wait forever.
        isInitializeFailed_ = true;
        engine::Log::Exception(failure, "MediationManager initialization", this);
    }
}

engine::Task<void> MediationManager::InitStepsAsync() {
    const ProjectSettings* settings = ProjectSettings::Instance();
    if (!settings) {
        throw engine::Error("MediationManager: the project settings are missing; analytics do not start");
    }
    // Taken now: the settings are not read again across the waits below.
    const bool enabledLog = settings->enabledLog;
    const float logIntervalSeconds = settings->logIntervalSeconds;

    AdMediationSettings::SetDoNotSell(!platformHookFlag);
    AdMediationSettings::SetExtraParameters({std::string(kMediationParameterName), 0, 0});

    adjust_->Init(AdjustSDKSettings(settings->adjustAppToken, settings->adjustLogLevel,
                                    settings->adjustEventLogColumnSeparate, settings->adjustEventTokenChecker,
                                    settings->adjustEventTokens));

    auto gameAnalyticsStart = gameAnalytics_->InitializeAsync(DestroyCancellationToken());
    co_await std::move(gameAnalyticsStart);

    // The first period counts from the start of the engine clock, i.e. the start of the app.
    BeginForegroundPeriod(0.0f);

    if (enabledLog) {
        SendStartLogs();
        // This wait ends once the periodic routine has been started, not when it finishes; the
        // routine loops without end and would otherwise hold up the ready flag.
        auto performanceLog = StartPerformanceLogAsync(logIntervalSeconds);
        co_await std::move(performanceLog);
    }
    // Set last, and also when logging is off: the flag means the steps have ended, not that events
    // were sent.
    isExistsCMPRequest_ = true;
}

void MediationManager::SendStartLogs() {
    SendStartLogsAsync().Forget();
}

engine::Task<void> MediationManager::SendStartLogsAsync() {
    // Awaited only for its timing; the context itself is not used. This runs as its own task, so
    // the start-up goes on without waiting for the start event.
    auto published = Context::GetContextAsync();
    co_await std::move(published);
    Parameters parameters;
    parameters.Add(std::string(kBuildEnvironmentKey),
                   std::string(BuildEnvironment::Name(BuildEnvironment::Current())));
    parameters.Add(std::string(kSystemMemoryKey), AnalyticsNumbers::Format(SystemMemoryMegabytes()));
    parameters.Add(std::string(kGraphicsQualityKey), AnalyticsNumbers::Format(kGraphicsQualityLevel));
    SendEvent(std::string(kStartEventName), parameters, AnalyticsTarget::All);
}

engine::Task<void> MediationManager::StartPerformanceLogAsync(float interval) {
    Context* context = co_await Context::GetContextAsync();
    if (!context) {
        // The error passes through InitStepsAsync to InitAsync and marks the whole start-up as
        // failed.
        throw engine::Error("MediationManager: the published context is gone; no performance log");
    }
    // The routine gets a reference instead of a raw pointer because it outlives this call and must
    // notice when the context is gone.
    StartRoutine(PerformanceLogRoutine(engine::Ref<Context>(*context), interval));
}

engine::Task<void> MediationManager::PerformanceLogRoutine(engine::Ref<Context> context, float interval) {
    for (;;) {
        // Waiting comes first, so the first performance event is sent one full interval after the
        // start. It also keeps the continue below from spinning.
        co_await engine::Delay(interval);
        // Looked up again after every wait, as the context or its monitor may have changed
        // meanwhile.
        Context* current = context.Get();
        PerformanceMonitor* monitor = current ? current->PerformanceMonitor() : nullptr;
        if (!monitor) {
            // Logged once per hub, but the loop keeps trying, so a monitor that appears later
            // still gets its events sent.
            if (!reportedMissingMonitor_) {
                reportedMissingMonitor_ = true;
                engine::Log::Error(
                    "MediationManager: no PerformanceMonitor is registered; the performance event "
                    "is not sent",
                    this);
            }
            continue;
        }
        Parameters parameters = monitor->MakePerformanceLogData();
        // Read once so that both timings below agree: at 130 with a period begun at 100, the time
        // since start is 130 and the foreground time 30.
        const float timeSinceStart = engine::Time::TimeSinceStart();
        parameters[std::string(kTimeSinceStartKey)] = AnalyticsNumbers::Format(timeSinceStart);
        parameters[std::string(kForegroundStartUnixTimeKey)] =
            AnalyticsNumbers::Format(foregroundStartUnixTime);
        parameters[std::string(kForegroundTimeKey)] =
            AnalyticsNumbers::Format(timeSinceStart - foregroundStartTime);
        if (scheduleCustomCallback) {
            // Runs last, so the callback sees the timing keys too. Its result replaces the map,
            // and any key it leaves out is not sent.
            parameters = scheduleCustomCallback(parameters);
        }
        SendEvent(std::string(kPerformanceEventName), parameters, AnalyticsTarget::All);
    }
}

void MediationManager::SetScheduleCustomCallback(ScheduleCallback callback) {
    // Replaces the previous callback; the routine reads this field for each event, so the change
    // applies from the next one.
    scheduleCustomCallback = std::move(callback);
}

bool MediationManager::HasFirebase() {
    if (firebase_) {
        return true;
    }
    // The flag limits the error to one line, since this check runs for each event aimed at
    // Firebase.
    if (!reportedMissingFirebase_) {
        reportedMissingFirebase_ = true;
        engine::Log::Error(
            "MediationManager: no FirebaseApp is registered before the hub; Firebase events are "
            "skipped",
            this);
    }
    return false;
}

void MediationManager::SendEvent(const std::string& eventName, const Parameters& parameters,
                                 AnalyticsTarget target) {
    // The target bit is tested first, so an event not meant for Firebase never triggers the
    // missing-app error. A missing app does not stop the other destinations.
    if (HasTarget(target, AnalyticsTarget::FirebaseApp) && HasFirebase()) {
        firebase_.Get()->LogEvent(eventName, parameters);
    }
    if (HasTarget(target, AnalyticsTarget::GameAnalytics)) {
        gameAnalytics_->SendEvent(eventName, parameters);
    }
    if (HasTarget(target, AnalyticsTarget::Adjust)) {
        adjust_->SendEvent(eventName, parameters);
    }
}

void MediationManager::SendEvent(const std::string& eventName, const std::string& key,
                                 const std::string& value, AnalyticsTarget target) {
    if (HasTarget(target, AnalyticsTarget::FirebaseApp) && HasFirebase()) {
        firebase_.Get()->LogEvent(eventName, key, value);
    }
    if (HasTarget(target, AnalyticsTarget::GameAnalytics)) {
        gameAnalytics_->SendEvent(eventName, key, value);
    }
    if (HasTarget(target, AnalyticsTarget::Adjust)) {
        adjust_->SendEvent(eventName, key, value);
    }
}

void MediationManager::OnApplicationPause(bool paused) {
    OnPauseChanged(paused);
}

void MediationManager::OnApplicationFocus(bool focused) {
    // Losing focus counts as a pause, so the flag is inverted to fit the shared handler.
    OnPauseChanged(!focused);
}

void MediationManager::OnPauseChanged(bool paused) {
    // One switch to the background can report both a pause and a lost focus; the second changes
    // nothing. The first signal of a return ends the pause, and the other is then ignored, so the
    // period is not restarted twice.
    if (paused == isPaused) {
        return;
    }
    isPaused = paused;
    // Going into a pause leaves the old marks in place; only the return starts a new period.
    if (!paused) {
        BeginForegroundPeriod(engine::Time::TimeSinceStart());
    }
}

void MediationManager::BeginForegroundPeriod(float startTime) {
    // Both marks are replaced together: the Unix time is sent as the period's start, while the
    // engine time is the base for its length.
    foregroundStartUnixTime = UnixSecondsNow();
    foregroundStartTime = startTime;
}

} // namespace KestrelFramework::Fw
