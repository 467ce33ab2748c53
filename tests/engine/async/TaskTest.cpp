#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameScheduler.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::CancellationToken;
using engine::LogCapture;
using engine::LogLevel;
using engine::Task;

class TaskTest : public enginetest::EngineFixture {};

Task<int> ValueAfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
    }
    co_return value;
}

Task<void> AddAfterChild(std::vector<std::string>* calls, int frames) {
    calls->push_back("parent begins");
    int value = co_await ValueAfterFrames(frames, 7);
    calls->push_back("parent got " + std::to_string(value) + " in frame " +
                     std::to_string(engine::Time::FrameCount()));
}

TEST_F(TaskTest, RunsEagerlyToItsFirstSuspension) {
    std::vector<std::string> calls;
    Task<void> task = AddAfterChild(&calls, 0);
    // Nothing suspended: the whole chain ran inside the call.
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"parent begins", "parent got 7 in frame 0"}));

    calls.clear();
    Task<void> pending = AddAfterChild(&calls, 2);
    EXPECT_FALSE(pending.IsDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"parent begins"}));
}

TEST_F(TaskTest, PendingChildResumesItsAwaiterInTheFrameItFinishes) {
    std::vector<std::string> calls;
    Task<void> task = AddAfterChild(&calls, 2);
    Step();
    EXPECT_FALSE(task.IsDone());
    Step();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(calls.back(), "parent got 7 in frame 2");
}

TEST_F(TaskTest, ResultRethrowsTheFailureAndCountsItObserved) {
    LogCapture capture;
    {
        Task<int> failed = engine::FromError<int>(std::make_exception_ptr(engine::Error("no card")));
        ASSERT_TRUE(failed.IsFaulted());
        EXPECT_THROW(failed.Result(), engine::Error);
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    Task<int> value = engine::FromResult(5);
    EXPECT_EQ(value.Result(), 5);
}

Task<void> FailAsync(bool later, bool cancel) {
    if (later) {
        co_await engine::NextFrame();
    }
    if (cancel) {
        throw engine::OperationCanceled("the view closed");
    }
    throw engine::Error("the card was missing");
}

// Forget keeps a cancellation silent and logs a failure once; a routine logs both.
TEST_F(TaskTest, DetachedFailuresAreLoggedByTheirMode) {
    struct Case {
        bool routine;
        bool cancel;
        const char* expected; // null: nothing logged
    };
    const Case cases[] = {
        {false, false, "unhandled error in unobserved task: the card was missing"},
        {false, true, nullptr},
        {true, false, "unhandled error in routine: the card was missing"},
        {true, true, "unhandled error in routine: canceled: the view closed"},
    };
    for (bool later : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "routine " << c.routine << " cancel " << c.cancel << " later " << later);
            LogCapture capture;
            Task<void> task = FailAsync(later, c.cancel);
            if (c.routine) {
                std::move(task).ForgetAsRoutine();
            } else {
                std::move(task).Forget();
            }
            Steps(2);
            if (c.expected) {
                ASSERT_EQ(capture.Entries().size(), 1u);
                EXPECT_EQ(capture.Entries()[0].text, c.expected);
            } else {
                EXPECT_TRUE(capture.Entries().empty());
            }
        }
    }
}

TEST_F(TaskTest, DestroyingAnUnfinishedTaskDetachesIt) {
    std::vector<std::string> calls;
    { Task<void> task = AddAfterChild(&calls, 1); }
    EXPECT_EQ(engine::detail::DetachedFrameCount(), 1u);
    Step();
    EXPECT_EQ(calls.back(), "parent got 7 in frame 1");
    EXPECT_EQ(engine::detail::DetachedFrameCount(), 0u);
}

class Presenter : public engine::Object {
public:
    // A member coroutine: the frame pins *this, so it may resume after the owner let go.
    Task<void> ShowAsync(CancellationToken token) {
        try {
            co_await engine::Delay(5.0f, token);
        } catch (const engine::OperationCanceled&) {
            label = "closed";
        }
        closedInFrame = engine::Time::FrameCount();
    }
    std::string label = "open";
    std::int64_t closedInFrame = 0;
};

TEST_F(TaskTest, MemberCoroutinePinsItsObjectUntilItFinishes) {
    engine::CancellationTokenSource source;
    auto presenter = engine::MakeObject<Presenter>();
    Presenter* raw = presenter.get();
    engine::Ref<Presenter> ref(*raw);
    raw->ShowAsync(source.Token()).Forget();

    presenter.reset();
    EXPECT_FALSE(ref); // liveness ended
    Step();
    EXPECT_EQ(engine::detail::BuriedCount(), 1u); // the sweep left the pinned memory alone

    source.Cancel();
    {
        engine::detail::Pin reader(*raw); // the test's own hold, to read the result
        Step();                           // resumes on valid memory (the sanitizer build checks)
        EXPECT_EQ(raw->label, "closed");
        EXPECT_EQ(raw->closedInFrame, 2);
    }
    Step();
    EXPECT_EQ(engine::detail::BuriedCount(), 0u);
}

// A routine whose helper hides the routine's own object, which stops the routine. `depth` helpers
// deep, the innermost hides it at once or after waiting a frame.
class Hider : public engine::Component {
public:
    explicit Hider(std::vector<std::string>& calls) : calls_(calls) {}

    Task<void> RoutineAsync(int depth, bool helperWaitsFirst) {
        Unwind unwind{calls_, "routine unwound"};
        co_await engine::NextFrame();
        co_await HelperAsync(depth, helperWaitsFirst);
        calls_.push_back("routine after the helper");
        co_await engine::NextFrame();
        calls_.push_back("routine resumed");
    }

private:
    struct Unwind {
        std::vector<std::string>& calls;
        std::string text;
        ~Unwind() { calls.push_back(text); }
    };
    Task<void> HelperAsync(int depth, bool waitFirst) {
        if (depth > 1) {
            co_await HelperAsync(depth - 1, waitFirst);
            calls_.push_back("outer helper after the inner one");
            co_return;
        }
        if (waitFirst) {
            co_await engine::NextFrame();
        }
        GetSceneObject().SetActive(false);
        calls_.push_back("helper hid the object");
    }
    std::vector<std::string>& calls_;
};

// The stop comes while the helper runs; once it returns, the stopped routine does not run on: not
// past its co_await, nor past that of a suspended outer helper. An outer helper that never
// suspended is running code called since the stop, like the helper itself: it runs to its end.
// The sanitizer build checks that the frames go without a leak or a use after free.
TEST_F(TaskTest, RoutineStoppedByTheTaskItAwaitsEndsWhenThatTaskReturns) {
    struct Case {
        int depth;
        bool helperWaitsFirst;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> hidThenUnwound{"helper hid the object", "routine unwound"};
    const Case cases[] = {
        {1, true, hidThenUnwound},
        {1, false, hidThenUnwound},
        {2, true, hidThenUnwound},
        {2, false, {"helper hid the object", "outer helper after the inner one", "routine unwound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " waits first " << c.helperWaitsFirst);
        std::vector<std::string> calls;
        engine::SceneObject& object = engine::SceneObject::Create("popup");
        auto& hider = object.AddComponent<Hider>(calls);
        hider.StartRoutine(hider.RoutineAsync(c.depth, c.helperWaitsFirst));
        Steps(c.helperWaitsFirst ? 2 : 1);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(hider.RunningRoutineCount(), 0u);
        EXPECT_EQ(engine::detail::DetachedFrameCount(), 0u);
        EXPECT_EQ(engine::detail::FrameScheduler::Current().PendingCount(), 0u);
        object.SetActive(true);
        Steps(3);
        EXPECT_EQ(calls, c.expected) << "never resumes";
        engine::SceneObject::Destroy(object);
        Step();
    }
}

Task<void> WaitForTokenAsync(CancellationToken token, bool failOnCancel) {
    try {
        co_await engine::Delay(30.0f, token);
    } catch (const engine::OperationCanceled&) {
        if (!failOnCancel) {
            throw;
        }
    }
    throw engine::Error("the save was not written");
}

// Shutdown ends the scenes, which fires the destroy tokens, and delivers those cancellations: a
// routine they end was not in error. A routine that fails on the way still is.
TEST_F(TaskTest, RoutineCanceledByTheShutdownIsNotLoggedButItsFailureIs) {
    struct View : engine::Component {};
    LogCapture capture;
    engine::SceneObject& object = engine::SceneObject::Create("view");
    auto& component = object.AddComponent<View>();
    WaitForTokenAsync(component.DestroyCancellationToken(), false).ForgetAsRoutine();
    WaitForTokenAsync(component.DestroyCancellationToken(), true).ForgetAsRoutine();
    Step();
    Shutdown();
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u)
        << (capture.Entries().empty() ? std::string() : capture.Entries().front().text);
    EXPECT_EQ(capture.Count(LogLevel::Error, "unhandled error in routine: the save was not written"), 1u);
    EXPECT_EQ(engine::detail::DetachedFrameCount(), 0u);
}

TEST_F(TaskTest, ObjectsWithoutPinsGoAtTheNextSweep) {
    // What an earlier test's ended frames released may wait for this sweep too.
    const std::size_t waiting = engine::detail::BuriedCount();
    auto presenter = engine::MakeObject<Presenter>();
    presenter.reset();
    EXPECT_EQ(engine::detail::BuriedCount(), waiting + 1);
    Step();
    EXPECT_EQ(engine::detail::BuriedCount(), 0u);
}

} // namespace
