/*
 * Keeps the bridge, the review factory, the vibration service and the cached API level in one
 * state behind TheState(). The public calls that use the device pass through EnsureCreated, while
 * Bridge() and the two setters do not, so a bridge can be installed before anything is built and
 * fetched while the service is being made.
 */
#include "framework/platform/PlatformServices.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "framework/platform/DesktopAndroidBridge.h"
#include "framework/platform/DesktopReviewManager.h"

namespace KestrelFramework::Fw {

namespace {

struct State {
    bool created = false;
    // Negative means not known yet. A negative answer from the bridge is returned but asked for
    // again on the next call.
    int cachedSdkLevel = -1;
    std::unique_ptr<VibrationService> vibration;
    std::shared_ptr<IAndroidBridge> bridge;
    PlatformServices::ReviewManagerFactory reviewManagerFactory;
};

State& TheState() {
    static State state;
    return state;
}

// Members are assigned in declaration order, so the vibration service is destroyed before this
// state lets go of its bridge.
engine::TestResetEntry resetEntry{"KestrelFramework::Fw::PlatformServices", [] { TheState() = State{}; }};

// First use of the class. The vibration service asks for the API level while it is made, so the
// state counts as created before it is built; a failed build leaves the class unused, and the
// next use tries again.
void EnsureCreated() {
    State& state = TheState();
    if (state.created) {
        return;
    }
    state.created = true;
    // A failed build may already have cached a level, so a retry forgets it and asks the current
    // bridge.
    state.cachedSdkLevel = -1;
    try {
        state.vibration = std::make_unique<VibrationService>(PlatformServices::Bridge());
    } catch (...) {
        state.created = false;
        throw;
    }
}

} // namespace

IAndroidBridge& PlatformServices::Bridge() {
    State& state = TheState();
    if (!state.bridge) {
        state.bridge = std::make_shared<DesktopAndroidBridge>();
    }
    return *state.bridge;
}

void PlatformServices::SetBridge(std::shared_ptr<IAndroidBridge> bridge) {
    // Swaps the bridge only: a level already cached and a service already built stay as they are.
    TheState().bridge = std::move(bridge);
}

void PlatformServices::SetReviewManagerFactory(ReviewManagerFactory factory) {
    TheState().reviewManagerFactory = std::move(factory);
}

int PlatformServices::GetSdkLevel() {
    EnsureCreated();
    State& state = TheState();
    if (state.cachedSdkLevel >= 0) {
        return state.cachedSdkLevel;
    }
    IAndroidBridge& bridge = Bridge();
    const BridgeHandle build = bridge.OpenClass(AndroidNames::BuildVersionClass);
    int level = -1;
    try {
        level = bridge.GetStaticInt(build, AndroidNames::SdkLevelField);
    } catch (...) {
        // Both paths release the class once, and the level is cached only after the release has
        // returned.
        bridge.ReleaseClass(build);
        throw;
    }
    bridge.ReleaseClass(build);
    state.cachedSdkLevel = level;
    return level;
}

VibrationService& PlatformServices::Vibration() {
    EnsureCreated();
    return *TheState().vibration;
}

void PlatformServices::RequestConsent(const ConsentCallback& callback) {
    EnsureCreated();
    if (!callback) {
        engine::Log::Error("PlatformServices::RequestConsent: no callback given; nothing to answer");
        return;
    }
    callback(std::string(), false);
}

engine::Task<void> PlatformServices::RequestReviewAsync(engine::CancellationToken token) {
    // Checked before any setup, so a cancelled token creates neither the service nor a manager.
    token.ThrowIfCancellationRequested();
    EnsureCreated();
    // This reference is used only before the first co_await, so replacing the factory during a
    // flow does not affect it.
    const ReviewManagerFactory& factory = TheState().reviewManagerFactory;
    // The manager lives in this frame for the whole flow.
    std::unique_ptr<IReviewManager> manager = factory ? factory() : std::make_unique<DesktopReviewManager>();
    if (!manager) {
        throw engine::Error("PlatformServices::RequestReviewAsync: the review manager factory gave none");
    }
    ReviewFlowRequest request = co_await manager->RequestReviewFlowAsync(token);
    // With the default desktop manager the request always carries an error, so the flow ends here.
    if (request.Failed()) {
        co_return;
    }
    // The token may have fired while the request was finishing; this keeps the launch from
    // starting then.
    token.ThrowIfCancellationRequested();
    co_await manager->LaunchReviewFlowAsync(request.info, token);
}

} // namespace KestrelFramework::Fw
