/*
 * Translates SDL events into engine input and application state. The PlatformEvents step calls
 * Pump, which drains SDL's queue through HandleEvent; WaitForEvents blocks for a first event, then
 * drains the rest the same way. Pointer events go to InputSystem, window sizes to Pointer, and
 * quit, focus and pause to the Engine. The minimised and background flags change only through
 * SetAway, which compares their combined state before and after.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/AppHost.h"

namespace engine::input {

namespace {
// The fixed window wins over the event's own. Id 0 or an id SDL doesn't know gives null, which
// SizeOf answers with Pointer's size.
SDL_Window* WindowOf(SDL_Window* fixed, Uint32 windowId) {
    if (fixed) {
        return fixed;
    }
    return windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
}

// A window's size in window pixels; without a window, the size Pointer already knows.
Vector2 SizeOf(SDL_Window* window) {
    if (!window) {
        return Pointer::WindowSize();
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Queue(PointerEventKind kind, Vector2 windowPosition, bool touch, std::int64_t pointerId = 0) {
    InputSystem::Enqueue(PointerEvent{kind, windowPosition, touch, pointerId});
}
} // namespace

SdlEventPump::SdlEventPump(Engine& engine, SDL_Window* window) : engine_(engine), window_(window) {
    if (window_) {
        Pointer::SetWindowSize(SizeOf(window_));
    }
    InputSystem::EnsureAttached();
    // The callback captures `this`, so the registration must not outlast the pump; system_ holds
    // it as a member.
    system_ = engine_.AddSystem(FramePhase::PlatformEvents, [this] { Pump(); });
    host_ = AppHost::AttachWindowEvents(*this);
}

void SdlEventPump::WaitForEvents(int timeoutMilliseconds) {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        // No event could bring the window back: count it as back rather than let the loop wait on.
        SetAway(minimised_, false);
        SetAway(background_, false);
        return;
    }
    SDL_Event event;
    // Zero means the timeout passed without an event, and nothing is handled. Otherwise SDL has
    // already taken the event off its queue, so it must be handled here: Pump would not see it
    // again.
    if (SDL_WaitEventTimeout(&event, timeoutMilliseconds) != 0) {
        HandleEvent(event);
        Pump();
    }
}

void SdlEventPump::SetAway(bool& flag, bool away) {
    // Read before the write, since `flag` is one of the two members Suspended() combines.
    // Minimised and then sent to the background posts one pause; a restore while still in the
    // background posts nothing, and the return to the foreground posts the resume.
    const bool was = Suspended();
    flag = away;
    if (Suspended() != was) {
        engine_.PostApplicationPause(!was);
    }
}

void SdlEventPump::Pump() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
}

bool SdlEventPump::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL also reports a touch as a mouse event; letting it through would count each finger
        // twice, here and in the finger cases below.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        const Vector2 size = SizeOf(WindowOf(window_, event.button.windowID));
        // SDL counts y down from the top edge, the engine up from the bottom: in a window 600
        // high, y 100 becomes 500.
        const Vector2 position{static_cast<float>(event.button.x),
                               size.y - static_cast<float>(event.button.y)};
        Queue(event.type == SDL_MOUSEBUTTONDOWN ? PointerEventKind::Down : PointerEventKind::Up, position,
              false);
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        const Vector2 size = SizeOf(WindowOf(window_, event.motion.windowID));
        Queue(PointerEventKind::Move,
              {static_cast<float>(event.motion.x), size.y - static_cast<float>(event.motion.y)}, false);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const Vector2 size = SizeOf(WindowOf(window_, event.tfinger.windowID));
        // Finger coordinates are fractions of the window: (0.25, 0.25) in an 800 by 600 window
        // becomes (200, 450) after the flip.
        const Vector2 position{event.tfinger.x * size.x, size.y - event.tfinger.y * size.y};
        const PointerEventKind kind = event.type == SDL_FINGERDOWN ? PointerEventKind::Down
                                      : event.type == SDL_FINGERUP ? PointerEventKind::Up
                                                                   : PointerEventKind::Move;
        // SDL's finger id keeps simultaneous touches apart; the mouse goes with the default id 0.
        Queue(kind, position, true, static_cast<std::int64_t>(event.tfinger.fingerId));
        return true;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // SDL can send both for one resize. They carry the same width and height, so the second
        // just sets the size again.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            Pointer::SetWindowSize(
                {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetAway(minimised_, true);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back straight to maximised, so both clear the flag.
        // Maximising a window that was not minimised changes nothing and posts nothing.
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetAway(minimised_, false);
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.PostApplicationFocus(true);
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.PostApplicationFocus(false);
            return true;
        default:
            return false;
        }
    case SDL_APP_WILLENTERBACKGROUND:
        SetAway(background_, true);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        SetAway(background_, false);
        return true;
    case SDL_QUIT:
        engine_.RequestQuit();
        return true;
    default:
        return false;
    }
}

} // namespace engine::input
