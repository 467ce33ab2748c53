#pragma once
// SIGTERM and SIGINT as a quit. Install() points both signals at a handler that only records that
// one arrived; AppHost's loop turns a recorded signal into Engine::RequestQuit before every frame
// (and while it waits for a suspended window), so the game ends the way closing its window ends it:
// OnApplicationQuit is delivered in one more frame and the store writes at quit. The handler is
// one-shot: a second signal while that quit runs takes the signal's default action and ends the
// process at once. Disposing the subscription puts back the handlers found at Install. Without an
// Install a signal keeps its default action. Main thread only, apart from the handler itself.
#include "engine/reactive/Subscription.h"

namespace engine {

class QuitSignals {
public:
    [[nodiscard]] static Subscription Install();
    // True once for each signal recorded since the last call.
    static bool TakePending();
};

} // namespace engine
