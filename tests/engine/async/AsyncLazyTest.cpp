/*
 * Checks a lazily started task whose outcome is shared by its callers. The first Get runs the
 * factory, and later calls join the running work or receive the kept outcome. Frames are advanced
 * by hand with Step, so the tests can look at the state before, during and after the work. A load
 * counter shows how often the factory really ran, and failure, reset and cancellation are each
 * judged against it.
 */
#include "engine/async/AsyncLazy.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

namespace {

using engine::AsyncLazy;
using engine::Task;

class AsyncLazyTest : public enginetest::EngineFixture {};

// Counts before its first wait, so the counter shows that the body has started even if no frame
// has passed. The fail flag is copied at the call, so changing the test's variable later affects
// only the next load. The counter also goes into the text, so "table 2" can come only from a
// second run.
Task<std::string> LoadTable(int* loads, int frames, bool fail) {
    ++*loads;
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
    }
    if (fail) {
        throw engine::Error("the table is missing");
    }
    co_return "table " + std::to_string(*loads);
}

TEST_F(AsyncLazyTest, StartsInsideTheFirstGetAndSharesOneLoad) {
    int loads = 0;
    AsyncLazy<std::string> lazy([&] { return LoadTable(&loads, 2, false); });
    EXPECT_FALSE(lazy.IsStarted());
    Task<std::string> first = lazy.Get();
    EXPECT_EQ(loads, 1) << "started eagerly inside Get";
    Step();
    // Joins with one of the two frames already spent, and still finishes together with the first
    // caller.
    Task<std::string> second = lazy.Get();
    Step();
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(first.Result(), "table 1");
    EXPECT_EQ(second.Result(), "table 1");
    EXPECT_TRUE(lazy.IsCompleted());

    Task<std::string> later = lazy.Get();
    ASSERT_TRUE(later.IsDone()) << "a finished outcome is answered at once";
    EXPECT_EQ(later.Result(), "table 1");
    EXPECT_EQ(loads, 1);
}

TEST_F(AsyncLazyTest, SharesAFailureUntilResetThenLoadsAgain) {
    engine::LogCapture capture;
    int loads = 0;
    bool fail = true;
    // The factory reads fail each time it runs, which lets the test switch the next load to
    // success.
    AsyncLazy<std::string> lazy([&] { return LoadTable(&loads, 1, fail); });
    Task<std::string> first = lazy.Get();
    Task<std::string> second = lazy.Get();
    Step();
    EXPECT_THROW(first.Result(), engine::Error);
    EXPECT_THROW(second.Result(), engine::Error);
    Task<std::string> third = lazy.Get();
    EXPECT_THROW(third.Result(), engine::Error) << "the failure is kept";
    EXPECT_EQ(loads, 1);

    fail = false;
    // Reset drops the kept failure but starts nothing; the load count rises only at the next Get.
    lazy.Reset();
    EXPECT_FALSE(lazy.IsStarted());
    Task<std::string> retry = lazy.Get();
    EXPECT_EQ(loads, 2);
    Step();
    ASSERT_TRUE(retry.IsDone());
    EXPECT_EQ(retry.Result(), "table 2");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u) << "observed failures are not logged";
}

TEST_F(AsyncLazyTest, ResetKeepsRunningWork) {
    int loads = 0;
    AsyncLazy<std::string> lazy([&] { return LoadTable(&loads, 2, false); });
    Task<std::string> first = lazy.Get();
    // The work is still in flight, so Reset leaves it alone and the next Get joins it. Dropping it
    // would show as a second load.
    lazy.Reset();
    Task<std::string> second = lazy.Get();
    EXPECT_EQ(loads, 1);
    Steps(2);
    EXPECT_EQ(first.Result(), "table 1");
    EXPECT_EQ(second.Result(), "table 1");
}

Task<void> Warm(int* runs) {
    ++*runs;
    co_await engine::NextFrame();
}

TEST_F(AsyncLazyTest, VoidWorkAndAThrowingStartAreSharedOutcomesToo) {
    int runs = 0;
    AsyncLazy<void> warm([&] { return Warm(&runs); });
    Task<void> a = warm.Get();
    Task<void> b = warm.Get();
    Step();
    EXPECT_TRUE(a.IsDone() && b.IsDone());
    EXPECT_FALSE(a.IsFaulted());
    EXPECT_EQ(runs, 1);

    // This lambda is not a coroutine, so it throws while being called, before there is a task. Get
    // has to turn that into a faulted task, and does so without a frame passing.
    AsyncLazy<int> broken([]() -> Task<int> { throw engine::Error("no loader"); });
    Task<int> c = broken.Get();
    Task<int> d = broken.Get();
    ASSERT_TRUE(c.IsFaulted());
    ASSERT_TRUE(d.IsFaulted());
    EXPECT_THROW(c.Result(), engine::Error);
    EXPECT_THROW(d.Result(), engine::Error);
}

// Writes its output only if it is resumed with a value, so an empty string afterwards shows that
// the wait was cut off.
Task<void> AwaitLazy(AsyncLazy<std::string>* lazy, std::string* out) {
    *out = co_await lazy->Get();
}

TEST_F(AsyncLazyTest, AStoppedAwaiterLeavesTheOthersServed) {
    int loads = 0;
    AsyncLazy<std::string> lazy([&] { return LoadTable(&loads, 1, false); });
    std::string stoppedOut;
    std::string keptOut;
    // Detaching gives an id by which the waiting frame can be stopped; the empty handler ignores
    // whatever exception reaches it.
    const std::uint64_t stopped = AwaitLazy(&lazy, &stoppedOut).DetachWith([](std::exception_ptr) {});
    Task<void> kept = AwaitLazy(&lazy, &keptOut);
    // Stopped while the load is still running, so its completion must skip this waiter and still
    // resume the other.
    engine::detail::StopDetachedFrame(stopped);
    Step();
    EXPECT_TRUE(stoppedOut.empty());
    EXPECT_EQ(keptOut, "table 1");
}

// A cache that must retry: the awaiters of the failed run get its failure, the next Get loads again
// (once, however many ask), and a success is then kept.
TEST_F(AsyncLazyTest, ForgettingFailuresRetriesAtTheNextGetAndKeepsTheSuccess) {
    int loads = 0;
    bool fail = true;
    AsyncLazy<std::string> lazy([&] { return LoadTable(&loads, 1, fail); }, engine::LazyFailures::Forget);
    Task<std::string> first = lazy.Get();
    Task<std::string> second = lazy.Get();
    Step();
    EXPECT_THROW(first.Result(), engine::Error);
    EXPECT_THROW(second.Result(), engine::Error);
    EXPECT_TRUE(lazy.IsCompleted()) << "forgotten at the next Get, not at once";

    fail = false;
    Task<std::string> retry = lazy.Get();
    // The first Get after the failure starts the retry and this one joins it, so the load count is
    // 2 and not 3.
    Task<std::string> alongside = lazy.Get();
    EXPECT_EQ(loads, 2);
    Step();
    EXPECT_EQ(retry.Result(), "table 2");
    EXPECT_EQ(alongside.Result(), "table 2");
    // A further load would now fail, so the answer below can only be the kept success.
    fail = true;
    EXPECT_EQ(lazy.Get().Result(), "table 2");
    EXPECT_EQ(loads, 2);
}

// Get(ct): the awaiter whose token fires leaves at the next update walk with a cancellation; the
// work runs on and serves the others; an already cancelled token ends the call at once.
TEST_F(AsyncLazyTest, AnAwaitersOwnTokenEndsOnlyItsWait) {
    engine::LogCapture capture;
    int loads = 0;
    AsyncLazy<std::string> lazy([&] { return LoadTable(&loads, 3, false); });
    engine::CancellationTokenSource leaving;
    Task<std::string> left = lazy.Get(leaving.Token());
    // A default token cannot fire, so this caller waits for the work itself.
    Task<std::string> staying = lazy.Get(engine::CancellationToken{});
    Step();
    leaving.Cancel();
    // Cancel does not finish the waiter inside the call; it leaves during the following step. By
    // then two of the work's three frames have passed, so the other caller is still waiting.
    EXPECT_FALSE(left.IsDone());
    Step();
    ASSERT_TRUE(left.IsDone());
    EXPECT_THROW(left.Result(), engine::OperationCanceled);
    EXPECT_FALSE(staying.IsDone());
    Steps(3);
    ASSERT_TRUE(staying.IsDone());
    EXPECT_EQ(staying.Result(), "table 1");
    EXPECT_EQ(loads, 1);

    // The result is ready by now, yet the cancelled token wins and the caller gets the
    // cancellation.
    Task<std::string> late = lazy.Get(leaving.Token());
    ASSERT_TRUE(late.IsDone());
    EXPECT_THROW(late.Result(), engine::OperationCanceled);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
