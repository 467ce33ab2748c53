#pragma once
// The platform adapter, a PlatformEvents system (step 1): SDL mouse (left button) and finger events
// become pointer events in window pixels, flipped here to y-up (fingers: normalised coordinates
// times the window size; SDL's touch-synthesised mouse events are skipped); resize sets Pointer's
// window size; quit, background/foreground and focus go to the Engine. Made by the app's boot
// after the Engine and window (not owned; null: each event's own window gives the size).
#include "engine/reactive/Subscription.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Engine;
}

namespace engine::input {

class SdlEventPump {
public:
    explicit SdlEventPump(Engine& engine, SDL_Window* window = nullptr);
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Polls every pending SDL event (the PlatformEvents system calls it).
    void Pump();
    // Translates one event; answers whether it was one of ours.
    bool HandleEvent(const SDL_Event& event);

private:
    Engine& engine_;
    SDL_Window* window_;
    Subscription system_;
};

} // namespace engine::input
