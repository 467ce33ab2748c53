/*
 * Opens one class handle on demand, keeps it in a function-local state and registers an empty
 * handler. SetupImpressionListener goes through ClassHandle first, which turns a bridge failure
 * into a log line, so the registration goes ahead either way.
 */
#include "framework/platform/ImpressionListenerPlatform.h"

#include <exception>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "framework/analytics/MediationImpressionIntegration.h"
#include "framework/platform/PlatformServices.h"

namespace KestrelFramework::Fw {

namespace {

struct State {
    bool opened = false;
    BridgeHandle handle = 0;
};

State& TheState() {
    static State state;
    return state;
}

engine::TestResetEntry resetEntry{"KestrelFramework::Fw::ImpressionListenerPlatform",
                                  [] { TheState() = State{}; }};

} // namespace

BridgeHandle ImpressionListenerPlatform::ClassHandle() {
    State& state = TheState();
    if (!state.opened) {
        try {
            state.handle = PlatformServices::Bridge().OpenClass(kClassName);
            // Set only after OpenClass returns, so a throw leaves the handle at 0 and the class
            // unopened. The flag, not the handle, decides: a bridge that answers 0 without
            // throwing is not asked again.
            state.opened = true;
        } catch (...) {
            // The feed does nothing either way; a start-up must not fail over it.
            engine::Log::Error(std::string("ImpressionListenerPlatform: cannot open '") + kClassName +
                               "': " + engine::DescribeException(std::current_exception()));
        }
    }
    return state.handle;
}

void ImpressionListenerPlatform::SetupImpressionListener() {
    ClassHandle();
    MediationImpressionIntegration::ListenForImpressions([](const std::string&) {});
}

} // namespace KestrelFramework::Fw
