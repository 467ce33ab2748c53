#pragma once
// The static doorway to the device facilities the game uses directly: the API level, the vibration
// service, the consent request made before analytics start and the store's in-app review flow.
// Its state is made on first use and kept for the run (reset between tests through engine::TestReset).
// It talks to the device through an IAndroidBridge and an IReviewManager factory; by default the
// desktop stand-ins, which answer as this platform does. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/platform/IAndroidBridge.h"
#include "framework/platform/IReviewManager.h"
#include "framework/platform/VibrationService.h"

namespace KestrelFramework::Fw {

class PlatformServices {
public:
    using ConsentCallback = std::function<void(const std::string& message, bool granted)>;
    using ReviewManagerFactory = std::function<std::unique_ptr<IReviewManager>()>;

    // The device's API level: asked of the bridge on the first call and cached. A bridge failure
    // propagates to the caller once the class handle is released; nothing is cached then, so the
    // next call asks again.
    static int GetSdkLevel();
    // The shared service, made on the first use of this class.
    static VibrationService& Vibration();
    // Calls `callback` once, before returning, with the empty text and false: there is no consent
    // form on this platform. A null callback logs one error line.
    static void RequestConsent(const ConsentCallback& callback);
    // Runs the in-app review flow: request it, and when the request reports no error launch it.
    // A request error ends it normally without launching; any exception, cancellation included
    // (also a token already cancelled), fails the task. Nothing is logged or shown.
    static engine::Task<void> RequestReviewAsync(engine::CancellationToken token = {});

    // Replace the device seams; null restores the desktop stand-in. Set them before the first use:
    // the vibration service keeps the handles it took then.
    static void SetBridge(std::shared_ptr<IAndroidBridge> bridge);
    static void SetReviewManagerFactory(ReviewManagerFactory factory);
    static IAndroidBridge& Bridge();
};

} // namespace KestrelFramework::Fw
