// The app loop with a window that goes away: a scripted window event source and an injected clock,
// so the real-clock path runs without the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/IWindowEventSource.h"
#include "engine/platform/QuitSignals.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace std::chrono_literals;
using engine::AppHost;

struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    std::function<std::chrono::steady_clock::time_point()> Reader() {
        return [this] { return now; };
    }
};

// What the game sees: the platform notifications (with the number of updates run before them),
// every update's delta, and the fixed steps.
class GameProbe : public engine::Component {
public:
    std::vector<std::string> pauses;
    std::vector<float> updateDeltas;
    int fixedSteps = 0;

protected:
    void OnApplicationPause(bool paused) override {
        pauses.push_back((paused ? "Pause after " : "Resume after ") + std::to_string(updateDeltas.size()));
    }
    void OnApplicationQuit() override {
        pauses.push_back("Quit after " + std::to_string(updateDeltas.size()));
    }
    void OnUpdate() override { updateDeltas.push_back(engine::Time::UnscaledDeltaTime()); }
    void OnFixedUpdate() override { ++fixedSteps; }
};

// A window that goes away on cue and comes back after `waitsAway` waits, posting the pause
// changes as the SDL pump does. Each wait stands for a minute of wall time and notes what the
// game's clock and counters read meanwhile.
class ScriptedWindow final : public engine::IWindowEventSource {
public:
    struct Seen {
        std::int64_t frame;
        float time;
        std::size_t updates;
        int fixedSteps;
        int timeout;
    };

    ScriptedWindow(engine::Engine& engine, FakeClock& clock, const GameProbe& probe)
        : engine_(engine), clock_(clock), probe_(probe) {}

    void GoAway(int waitsAway) {
        away_ = true;
        waitsAway_ = waitsAway;
        engine_.PostApplicationPause(true);
    }
    bool Suspended() const override { return away_; }
    void WaitForEvents(int timeoutMilliseconds) override {
        clock_.now += 60s;
        seen.push_back({engine::Time::FrameCount(), engine::Time::UnscaledTimeSinceStart(),
                        probe_.updateDeltas.size(), probe_.fixedSteps, timeoutMilliseconds});
        if (onWait) {
            onWait();
        }
        if (static_cast<int>(seen.size()) >= waitsAway_ && away_) {
            away_ = false;
            engine_.PostApplicationPause(false);
        }
    }

    std::vector<Seen> seen;
    std::function<void()> onWait;

private:
    engine::Engine& engine_;
    FakeClock& clock_;
    const GameProbe& probe_;
    bool away_ = false;
    int waitsAway_ = 0;
};

class AppHostWindow : public testing::Test {
protected:
    AppHostWindow() : probe_(engine::SceneObject::Create("Game").AddComponent<GameProbe>()) {}

    // A real-clock run of `frames` frames, 16 ms of fake wall time each; `afterFrame` sees the
    // number of the frame that just ran.
    std::int64_t Run(std::int64_t frames, std::function<void(std::int64_t)> afterFrame) {
        engine::LoopOptions loop;
        loop.frames = frames;
        loop.clock = clock_.Reader();
        loop.afterFrame = [this, afterFrame] {
            clock_.now += 16ms;
            afterFrame(engine::Time::FrameCount());
            return true;
        };
        return AppHost::Run(engine_, loop);
    }

    engine::Engine engine_;
    FakeClock clock_;
    GameProbe& probe_;
    ScriptedWindow window_{engine_, clock_, probe_};
};

TEST_F(AppHostWindow, MinimisedWindowStopsTheGameAfterThePauseFrameAndGoesOnWhenRestored) {
    const engine::Subscription attached = AppHost::AttachWindowEvents(window_);
    const std::int64_t ran = Run(10, [this](std::int64_t frame) {
        if (frame == 3) {
            window_.GoAway(3);
        }
    });

    EXPECT_EQ(ran, 10);
    // Frame 4 delivered the pause and ran whole; then three waits saw the game stand still.
    EXPECT_EQ(probe_.pauses, (std::vector<std::string>{"Pause after 3", "Resume after 4", "Quit after 9"}));
    ASSERT_EQ(window_.seen.size(), 3u);
    for (const auto& seen : window_.seen) {
        EXPECT_EQ(seen.frame, 4);
        EXPECT_EQ(seen.updates, 4u);
        EXPECT_EQ(seen.fixedSteps, window_.seen.front().fixedSteps);
        EXPECT_FLOAT_EQ(seen.time, window_.seen.front().time);
        EXPECT_EQ(seen.timeout, AppHost::kSuspendedWaitMilliseconds);
    }
    // The three minutes away never reach the game: the resume frame gets one nominal frame, then
    // the clock's 16 ms frames go on.
    ASSERT_EQ(probe_.updateDeltas.size(), 10u);
    EXPECT_FLOAT_EQ(probe_.updateDeltas[4], AppHost::kFixedDelta);
    EXPECT_FLOAT_EQ(probe_.updateDeltas[5], 0.016f);
    EXPECT_LT(engine::Time::UnscaledTimeSinceStart(), 1.0f);
    EXPECT_GT(probe_.fixedSteps, window_.seen.front().fixedSteps);
}

// Headless runs attach no window; a window that is still there does not stop the loop either.
class AppHostPauseWithoutAway : public AppHostWindow, public testing::WithParamInterface<bool> {};

TEST_P(AppHostPauseWithoutAway, APostedPauseChangesNothingInStepping) {
    engine::Subscription attached;
    if (GetParam()) {
        attached = AppHost::AttachWindowEvents(window_);
    }
    const std::int64_t ran = Run(6, [this](std::int64_t frame) {
        if (frame == 2) {
            engine_.PostApplicationPause(true);
        }
    });
    EXPECT_EQ(ran, 6);
    EXPECT_EQ(probe_.updateDeltas.size(), 6u);
    EXPECT_TRUE(engine_.ApplicationPaused());
    EXPECT_TRUE(window_.seen.empty());
    EXPECT_EQ(probe_.pauses, (std::vector<std::string>{"Pause after 2", "Quit after 5"}));
}

INSTANTIATE_TEST_SUITE_P(Runs, AppHostPauseWithoutAway, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WindowStillThere" : "Headless";
                         });

TEST_F(AppHostWindow, QuitWhileMinimisedEndsTheWaitAndRunsTheQuitFrame) {
    const engine::Subscription attached = AppHost::AttachWindowEvents(window_);
    window_.onWait = [this] {
        if (window_.seen.size() == 2) {
            engine_.RequestQuit(); // the window closed from the task bar, say
        }
    };
    const std::int64_t ran = Run(100, [this](std::int64_t frame) {
        if (frame == 2) {
            window_.GoAway(1000);
        }
    });
    EXPECT_EQ(ran, 4);
    EXPECT_EQ(window_.seen.size(), 2u);
    EXPECT_TRUE(window_.Suspended());
    EXPECT_EQ(probe_.pauses, (std::vector<std::string>{"Pause after 2", "Quit after 3"}));
}

// SIGTERM and SIGINT end the run as a quit (OnApplicationQuit in one more frame), with or without
// a window, and also while the window is away.
class AppHostSignal : public AppHostWindow, public testing::WithParamInterface<int> {};

TEST_P(AppHostSignal, IsTakenAsAQuitInTheNextFrame) {
    const engine::Subscription installed = engine::QuitSignals::Install();
    const std::int64_t ran = Run(1000, [&](std::int64_t frame) {
        if (frame == 3) {
            std::raise(GetParam());
        }
    });
    EXPECT_EQ(ran, 4);
    EXPECT_EQ(probe_.pauses, (std::vector<std::string>{"Quit after 3"}));
    EXPECT_FALSE(engine::QuitSignals::TakePending());
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, AppHostSignal, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Interrupt");
                         });

TEST_F(AppHostWindow, ATerminationSignalWhileMinimisedEndsTheWait) {
    const engine::Subscription installed = engine::QuitSignals::Install();
    const engine::Subscription attached = AppHost::AttachWindowEvents(window_);
    window_.onWait = [this] {
        if (window_.seen.size() == 2) {
            std::raise(SIGTERM);
        }
    };
    const std::int64_t ran = Run(100, [this](std::int64_t frame) {
        if (frame == 2) {
            window_.GoAway(1000);
        }
    });
    EXPECT_EQ(ran, 4);
    EXPECT_EQ(window_.seen.size(), 2u);
    EXPECT_EQ(probe_.pauses, (std::vector<std::string>{"Pause after 2", "Quit after 3"}));
}

// Disposing the installation puts the earlier handler back, and the handler is one-shot.
TEST(QuitSignals, InstallRecordsOneSignalAndDisposalRestoresTheEarlierHandler) {
    static volatile std::sig_atomic_t earlier = 0;
    const auto previous = std::signal(SIGTERM, [](int) { earlier = 1; });
    {
        const engine::Subscription installed = engine::QuitSignals::Install();
        EXPECT_FALSE(engine::QuitSignals::TakePending());
        std::raise(SIGTERM);
        EXPECT_TRUE(engine::QuitSignals::TakePending());
        EXPECT_FALSE(engine::QuitSignals::TakePending());
        EXPECT_EQ(earlier, 0);
    }
    std::raise(SIGTERM);
    EXPECT_EQ(earlier, 1);
    EXPECT_FALSE(engine::QuitSignals::TakePending());
    std::signal(SIGTERM, previous);
}

TEST(AppHost, TheNewestWindowSourceIsAttachedUntilItsOwnSubscriptionEnds) {
    class Idle final : public engine::IWindowEventSource {
        bool Suspended() const override { return false; }
        void WaitForEvents(int) override {}
    } first, second;
    EXPECT_EQ(AppHost::WindowEvents(), nullptr);
    engine::Subscription a = AppHost::AttachWindowEvents(first);
    engine::Subscription b = AppHost::AttachWindowEvents(second);
    a.Dispose();
    EXPECT_EQ(AppHost::WindowEvents(), &second);
    b.Dispose();
    EXPECT_EQ(AppHost::WindowEvents(), nullptr);
}

} // namespace
