#pragma once
// The window's side of the app loop: whether the window is away (minimised, or the app sent to the
// background) and a way to sleep until its next event. The SDL event pump is the real one and
// attaches itself to AppHost; headless runs have none. Main thread only.
namespace engine {

class IWindowEventSource {
public:
    virtual ~IWindowEventSource() = default;
    // True from the event that takes the window away until the one that brings it back.
    virtual bool Suspended() const = 0;
    // Blocks until an event arrives or the timeout passes, then handles every pending event.
    virtual void WaitForEvents(int timeoutMilliseconds) = 0;
};

} // namespace engine
