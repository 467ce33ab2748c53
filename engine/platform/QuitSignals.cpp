#include "engine/platform/QuitSignals.h"

#include <csignal>

#include <signal.h>

namespace engine {

namespace {

volatile std::sig_atomic_t pending = 0;

extern "C" void RecordQuitSignal(int) {
    pending = 1;
}

constexpr int kSignals[] = {SIGTERM, SIGINT};

} // namespace

Subscription QuitSignals::Install() {
    struct Previous {
        struct sigaction actions[std::size(kSignals)];
    };
    Previous previous{};
    struct sigaction action {};
    action.sa_handler = &RecordQuitSignal;
    sigemptyset(&action.sa_mask);
    // One-shot, so that a second Ctrl+C still ends a quit that hangs; restarting keeps blocking
    // reads from failing with EINTR.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &action, &previous.actions[i]);
    }
    return Subscription([previous] {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], &previous.actions[i], nullptr);
        }
    });
}

bool QuitSignals::TakePending() {
    if (pending == 0) {
        return false;
    }
    pending = 0;
    return true;
}

} // namespace engine
