#pragma once
// The platform side of the ad-impression feed: on its first use it opens the device's impression
// listener class (kClassName) through PlatformServices' bridge and keeps the handle for the run
// (reset between tests through engine::TestReset). SetupImpressionListener, which the GameAnalytics
// start-up calls, hands a handler that does nothing to the mediation impression integration, itself
// empty here, so the call has no effect beyond that first use. Main thread only.
#include "framework/platform/IAndroidBridge.h"

namespace KestrelFramework::Fw {

class ImpressionListenerPlatform {
public:
    static constexpr const char* kClassName = "org.kestrel.framework.ImpressionListener";

    // Opens the class on the first use. A bridge that cannot open it is logged once per attempt and
    // answers 0; nothing is kept then, so the next use tries again.
    static BridgeHandle ClassHandle();
    static void SetupImpressionListener();
};

} // namespace KestrelFramework::Fw
