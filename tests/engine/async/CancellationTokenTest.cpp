/*
 * Pins down the contract between a cancellation source, its tokens and their callbacks. Cancel
 * runs the registered callbacks inside the call, in order and once, and a token that is already
 * cancelled runs a new callback immediately. Disposing a source without cancelling it leaves its
 * tokens usable but silent, and a linked source takes cancellation from its inputs without passing
 * it back.
 */
#include "engine/async/CancellationToken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;

TEST(CancellationToken, DefaultTokenNeverFires) {
    CancellationToken token;
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    bool called = false;
    // Registering on a token without a source is allowed; the callback is simply not called.
    auto sub = token.Register([&] { called = true; });
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    EXPECT_FALSE(called);
}

TEST(CancellationToken, CancelRunsCallbacksOnceInRegistrationOrderInsideTheCall) {
    CancellationTokenSource source;
    std::vector<std::string> calls;
    auto first = source.Token().Register([&] { calls.push_back("first"); });
    auto removed = source.Token().Register([&] { calls.push_back("removed"); });
    auto second = source.Token().Register([&] { calls.push_back("second"); });
    // Disposed before Cancel, so the callback is gone while its neighbours keep their order.
    removed.Dispose();

    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    source.Cancel();
    EXPECT_EQ(calls.size(), 2u) << "Cancel is idempotent";
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), engine::OperationCanceled);

    // Registering on a cancelled token runs the callback at once.
    auto late = source.Token().Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST(CancellationToken, CallbacksRunOverASnapshotAndAThrowingOneIsLogged) {
    engine::LogCapture capture;
    CancellationTokenSource source;
    std::vector<std::string> calls;
    // Declared outside the callback so that the registration made inside it outlives that call.
    engine::Subscription added;
    auto throwing = source.Token().Register([&] {
        calls.push_back("throwing");
        throw engine::Error("bad handler");
    });
    auto adding = source.Token().Register([&] {
        calls.push_back("adding");
        // Registered during Cancel: the token is already cancelled, so it runs at once.
        added = source.Token().Register([&] { calls.push_back("added"); });
    });
    source.Cancel();
    // The exception does not stop the callbacks after it. "added" appears once: it ran on
    // registration, and the walk in progress did not run it again.
    EXPECT_EQ(calls, (std::vector<std::string>{"throwing", "adding", "added"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "bad handler"), 1u);
}

TEST(CancellationToken, CancelAfterDisposeIsANoOpAndTheTokenOutlivesItsSource) {
    CancellationToken token;
    bool called = false;
    engine::Subscription sub;
    {
        // The inner block ends the source while the token and the subscription live on, so both
        // must cope without it.
        CancellationTokenSource source;
        token = source.Token();
        sub = token.Register([&] { called = true; });
        source.Dispose();
        source.Dispose();
        // Comes after Dispose, so it neither calls the callback nor marks the token as cancelled.
        source.Cancel();
    }
    EXPECT_FALSE(called);
    EXPECT_FALSE(token.IsCancellationRequested());
    // Still true after the source is gone: this tells a token that came from a source from a
    // default one, not whether it can still fire.
    EXPECT_TRUE(token.CanBeCanceled());
    sub.Dispose(); // after the source is gone: a no-op
}

TEST(CancellationToken, LinkedSourceFiresWithAnyOfItsTokens) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    auto linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    // Cancellation flows from the inputs to the linked source only; a sibling token is untouched.
    EXPECT_FALSE(a.IsCancellationRequested());

    CancellationTokenSource done;
    done.Cancel();
    // An input that was cancelled beforehand counts at creation, so the new source starts out
    // cancelled.
    auto already = CancellationTokenSource::CreateLinked({a.Token(), done.Token()});
    EXPECT_TRUE(already.IsCancellationRequested());
}

} // namespace
