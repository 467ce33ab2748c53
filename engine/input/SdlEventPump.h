#pragma once
// The platform adapter, a PlatformEvents system (step 1): SDL mouse (left button) and finger events
// become pointer events in window pixels, flipped here to y-up (fingers: normalised coordinates
// times the window size; SDL's touch-synthesised mouse events are skipped); resize sets Pointer's
// window size; quit and focus go to the Engine. The window going away (minimised, or the app sent
// to the background) posts OnApplicationPause(true) once, its coming back (restored or maximised,
// and in the foreground) OnApplicationPause(false). It is the app loop's window event source
// (attached to AppHost while it lives), so the loop sleeps on its events while the window is away.
// Made by the app's boot after the Engine and window (not owned; null: each event's own window
// gives the size).
#include "engine/platform/IWindowEventSource.h"
#include "engine/reactive/Subscription.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Engine;
}

namespace engine::input {

class SdlEventPump final : public IWindowEventSource {
public:
    explicit SdlEventPump(Engine& engine, SDL_Window* window = nullptr);
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Polls every pending SDL event (the PlatformEvents system calls it).
    void Pump();
    // Translates one event; answers whether it was one of ours.
    bool HandleEvent(const SDL_Event& event);

    bool Suspended() const override { return minimised_ || background_; }
    // SDL_WaitEventTimeout for the first event, then every pending one. Without SDL's events
    // initialised nothing could bring the window back, so it counts as back at once.
    void WaitForEvents(int timeoutMilliseconds) override;

private:
    // Sets one of the away flags and posts the pause change when Suspended() changes with it.
    void SetAway(bool& flag, bool away);

    Engine& engine_;
    SDL_Window* window_;
    bool minimised_ = false;
    bool background_ = false;
    Subscription system_;
    Subscription host_;
};

} // namespace engine::input
