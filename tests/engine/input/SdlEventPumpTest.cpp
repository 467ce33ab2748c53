/*
 * Feeds hand-made SDL events to the pump and checks what reaches the engine: pointer input in y-up
 * window pixels, window size, focus, pause and quit. HandleEvent only queues or posts most of
 * these, so a Step has to follow before objects hear them. Later tests put events into SDL's real
 * queue and let WaitForEvents take them, at last inside the app loop on a fake clock. The pump's
 * suspended state ties these together, deciding when a pause or resume is posted and when the loop
 * sleeps.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pointer.h"
#include "engine/input/SdlEventPump.h"
#include "engine/platform/AppHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "support/InputTestSupport.h"

namespace {

using engine::Vector2;

// Logs application messages in arrival order; the loop test adds its own "Update" entries to the
// same list to show where in a frame each message falls.
class AppEvents : public engine::Component {
public:
    std::vector<std::string> calls;

protected:
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { calls.push_back("Quit"); }
};

// Pointer events land on a recorder covering one quarter of a 540 x 960 window: window pixels
// are y-up after the pump, so a press near the window's top reaches the top of the canvas.
class SdlEventPumpTest : public inputtest::UiFixture {
protected:
    // Half the 1080 x 1920 canvas, so each window pixel is two canvas units in the expected
    // positions.
    SdlEventPumpTest() : pump_(GetEngine()) { engine::input::Pointer::SetWindowSize({540.0f, 960.0f}); }

    // SDL_Event is a union, so only the member that matches the type is filled in. Passing
    // SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.which = which;
        }
        return event;
    }
    static SDL_Event Window(Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        return event;
    }
    static SDL_Event App(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        return event;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 with y pointing down, not as
    // pixels.
    static SDL_Event Finger(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    engine::input::SdlEventPump pump_;
};

TEST_F(SdlEventPumpTest, MouseAndFingerPositionsAreFlippedToYUpWindowPixels) {
    struct Case {
        SDL_Event event;
        Vector2 window;
        Vector2 canvas;
    };
    // For the first row y is 960 - 60 = 900 in the window and 1800 on the canvas. For the finger,
    // 0.25 from the top of 960 is 240, which gives 720 and 1440. The rows run in order on one
    // pump, so the mouse has to be released before the finger counts.
    const std::vector<Case> cases = {
        {Mouse(SDL_MOUSEMOTION, 100, 60), {100.0f, 900.0f}, {200.0f, 1800.0f}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 540, 0), {540.0f, 960.0f}, {1080.0f, 1920.0f}},
        {Mouse(SDL_MOUSEBUTTONUP, 540, 0), {540.0f, 960.0f}, {1080.0f, 1920.0f}}, // lets the finger in
        {Finger(SDL_FINGERMOTION, 0.5f, 0.25f), {270.0f, 720.0f}, {540.0f, 1440.0f}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(pump_.HandleEvent(c.event));
        // The position is read after the frame that delivers the queued event.
        Step();
        EXPECT_EQ(engine::input::Pointer::WindowPosition(), c.window);
        EXPECT_EQ(engine::input::Pointer::CanvasPosition(), c.canvas);
    }
}

TEST_F(SdlEventPumpTest, TouchSynthesisedMouseEventsAndOtherButtonsAreSkipped) {
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(pump_.HandleEvent(right));
    // The touch also arrives as a finger event, so taking this one as well would handle the same
    // touch twice.
    EXPECT_FALSE(pump_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(pump_.HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID)));
    EXPECT_EQ(engine::input::InputSystem::PendingCount(), 0u);
}

TEST_F(SdlEventPumpTest, FingerTapClicksThroughTheEventSystemAndEndsTheHover) {
    engine::SceneObject& top = Box("Top", nullptr, {540.0f, 1440.0f}, {400.0f, 400.0f});
    top.AddComponent<inputtest::Recorder>(log_);
    // Lands at (540, 1440) on the canvas, the middle of the box.
    pump_.HandleEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    Step();
    EXPECT_TRUE(engine::input::Pointer::IsPressed());
    pump_.HandleEvent(Finger(SDL_FINGERUP, 0.5f, 0.25f));
    Step();
    // The closing Exit is particular to fingers: a lifted finger hovers over nothing, whereas a
    // mouse stays where it was.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"Top:Enter", "Top:Down", "Top:InitDrag", "Top:Up",
                                                    "Top:Click", "Top:Exit"}));
}

TEST_F(SdlEventPumpTest, WindowAndAppEventsReachTheEngine) {
    auto& app = engine::SceneObject::Create("App").AddComponent<AppEvents>();
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = 1080;
    event.window.data2 = 1920;
    EXPECT_TRUE(pump_.HandleEvent(event));
    EXPECT_EQ(engine::input::Pointer::WindowSize(), (Vector2{1080.0f, 1920.0f}));

    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pump_.HandleEvent(event);
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    pump_.HandleEvent(event);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    pump_.HandleEvent(background);
    background.type = SDL_APP_DIDENTERFOREGROUND;
    pump_.HandleEvent(background);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump_.HandleEvent(quit);
    // SDL_QUIT only posts the request; the next frame carries it out, after the messages posted
    // before it.
    EXPECT_FALSE(GetEngine().QuitRequested());
    Step();
    EXPECT_TRUE(GetEngine().QuitRequested());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"Blur", "Focus", "Pause", "Resume", "Quit"}));
}

TEST_F(SdlEventPumpTest, TheWindowGoingAwayPostsOnePauseUntilItIsBack) {
    auto& app = engine::SceneObject::Create("App").AddComponent<AppEvents>();
    struct Case {
        SDL_Event event;
        bool suspended;
    };
    // Minimised and in the background are separate reasons to be suspended, and both must end: the
    // restore in row 2 leaves the pump suspended until the app is in the foreground in row 3.
    // Repeated minimise or maximise events change nothing, and maximising counts as coming back.
    // Eight rows therefore give two pauses and two resumes.
    const std::vector<Case> cases = {
        {Window(SDL_WINDOWEVENT_MINIMIZED), true},  {App(SDL_APP_WILLENTERBACKGROUND), true},
        {Window(SDL_WINDOWEVENT_RESTORED), true},   {App(SDL_APP_DIDENTERFOREGROUND), false},
        {Window(SDL_WINDOWEVENT_MINIMIZED), true},  {Window(SDL_WINDOWEVENT_MINIMIZED), true},
        {Window(SDL_WINDOWEVENT_MAXIMIZED), false}, {Window(SDL_WINDOWEVENT_MAXIMIZED), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_TRUE(pump_.HandleEvent(cases[i].event)) << i;
        EXPECT_EQ(pump_.Suspended(), cases[i].suspended) << i;
        // One frame per row, so that a surplus pause or resume would be delivered and show up in
        // the log.
        Step();
    }
    EXPECT_EQ(app.calls, (std::vector<std::string>{"Pause", "Resume", "Pause", "Resume"}));
}

// SDL's own event queue (no video needed), empty before and after.
class SdlEventQueue {
public:
    SdlEventQueue() : ok_(SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
        // Drops whatever was queued during start-up, so that tests see only their own events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~SdlEventQueue() {
        // SDL counts subsystem starts, so the quit must pair with a start that succeeded. It also
        // leaves events uninitialised for the test that requires that.
        if (ok_) {
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            SDL_QuitSubSystem(SDL_INIT_EVENTS);
        }
    }
    bool Ok() const { return ok_; }
    // By value because SDL_PushEvent wants a non-const pointer; SDL copies the event into its
    // queue. A failed ASSERT leaves only this function, not the calling test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

private:
    bool ok_;
};

TEST_F(SdlEventPumpTest, WithoutSdlEventsTheWindowCountsAsBackWhenTheLoopWaits) {
    // A precondition: with the event subsystem running, the wait below would read a real queue
    // instead.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_EVENTS), 0u);
    auto& app = engine::SceneObject::Create("App").AddComponent<AppEvents>();
    pump_.HandleEvent(Window(SDL_WINDOWEVENT_MINIMIZED));
    pump_.HandleEvent(App(SDL_APP_WILLENTERBACKGROUND));
    Step();
    // With no queue there is nothing that could ever report the window's return, so the wait
    // clears both the minimise and the background reason instead of leaving the loop suspended.
    pump_.WaitForEvents(engine::AppHost::kSuspendedWaitMilliseconds);
    EXPECT_FALSE(pump_.Suspended());
    Step();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"Pause", "Resume"}));
}

TEST_F(SdlEventPumpTest, WaitingHandlesEveryQueuedEventAndAnEmptyQueueChangesNothing) {
    SdlEventQueue queue;
    ASSERT_TRUE(queue.Ok()) << SDL_GetError();
    EXPECT_EQ(engine::AppHost::WindowEvents(), &pump_);
    // A timeout of 0 returns at once. Unlike the case without SDL events, an empty queue says
    // nothing about the window.
    pump_.WaitForEvents(0);
    EXPECT_FALSE(pump_.Suspended());
    queue.Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    queue.Push(Mouse(SDL_MOUSEMOTION, 10, 10));
    // One wait drains the queue: the minimise suspends the pump, and the motion behind it becomes
    // a pending input event that no frame has delivered yet.
    pump_.WaitForEvents(0);
    EXPECT_TRUE(pump_.Suspended());
    EXPECT_EQ(engine::input::InputSystem::PendingCount(), 1u);
    // Given null, SDL_PollEvent only tells whether an event is waiting and removes none.
    EXPECT_EQ(SDL_PollEvent(nullptr), 0);
}

// The loop on a fake clock with the real pump: the restore is queued in the frame that delivered the
// pause, so only the loop's wait can take it before the next frame.
TEST_F(SdlEventPumpTest, TheAppLoopSleepsOnThePumpWhileTheWindowIsMinimised) {
    using namespace std::chrono_literals;
    SdlEventQueue queue;
    ASSERT_TRUE(queue.Ok()) << SDL_GetError();
    auto& app = engine::SceneObject::Create("App").AddComponent<AppEvents>();
    std::vector<float> deltas;
    const engine::Subscription updates = GetEngine().EveryUpdate().Add([&] {
        app.calls.push_back("Update");
        deltas.push_back(engine::Time::UnscaledDeltaTime());
    });
    // Time moves only where afterFrame advances it, so the deltas are exact and the test never
    // really waits.
    std::chrono::steady_clock::time_point now{};
    engine::LoopOptions loop;
    loop.frames = 6;
    loop.clock = [&now] { return now; };
    // The frame counter carries on from earlier frames, so the loop's own frames are numbered
    // relative to this.
    const std::int64_t first = engine::Time::FrameCount();
    loop.afterFrame = [&] {
        now += 16ms;
        const std::int64_t frame = engine::Time::FrameCount() - first;
        if (frame == 1) {
            queue.Push(Window(SDL_WINDOWEVENT_MINIMIZED));
        } else if (frame == 3) {
            queue.Push(Window(SDL_WINDOWEVENT_RESTORED));
            // Stands for a minute spent minimised. Without the loop's correction, frame 4 would
            // see a delta of about 60 seconds.
            now += 60s;
        }
        return true;
    };
    EXPECT_EQ(engine::AppHost::Run(GetEngine(), loop), 6);
    // Frame 2 polls the minimise, frame 3 delivers the pause; the wait takes the restore, so frame 4
    // delivers the resume, one nominal frame long.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"Update", "Update", "Pause", "Update", "Resume", "Update",
                                                   "Update", "Quit", "Update"}));
    // Stops the test before deltas[3], the delta of frame 4, is read from a list that is too
    // short. The Quit logged before the last Update shows that the loop announces its end within
    // the sixth frame.
    ASSERT_EQ(deltas.size(), 6u);
    EXPECT_FLOAT_EQ(deltas[3], engine::AppHost::kFixedDelta);
    EXPECT_FALSE(pump_.Suspended());
}

} // namespace
