/*
 * Checks that the unsubscribe function runs exactly once, whether through destruction, Dispose or
 * after moves, by counting its calls.
 */
#include "engine/reactive/Subscription.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using engine::Subscription;

TEST(Subscription, DestructionUnsubscribesOnce) {
    int calls = 0;
    {
        Subscription subscription([&calls] { ++calls; });
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(calls, 1);
}

TEST(Subscription, MoveHandsTheUnsubscribeOver) {
    int calls = 0;
    Subscription target;
    {
        Subscription source([&calls] { ++calls; });
        Subscription moved(std::move(source));
        // The moved-from source holds nothing any more, so disposing it must not count.
        source.Dispose();
        EXPECT_EQ(calls, 0);
        target = std::move(moved);
    }
    EXPECT_EQ(calls, 0);
    target.Dispose();
    EXPECT_EQ(calls, 1);
}

TEST(Subscription, MoveAssignmentDisposesWhatWasHeld) {
    int first = 0;
    int second = 0;
    Subscription subscription([&first] { ++first; });
    subscription = Subscription([&second] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Self-move must neither run nor lose the held function.
    subscription = std::move(subscription);
    EXPECT_EQ(second, 0);
    subscription.Dispose();
    EXPECT_EQ(second, 1);
}

TEST(Subscription, DisposeIsIdempotentEvenFromItsOwnUnsubscribe) {
    int calls = 0;
    Subscription subscription;
    subscription = Subscription([&] {
        ++calls;
        // Re-enters the Dispose that is running this function; a second run would recurse without
        // end.
        subscription.Dispose();
    });
    subscription.Dispose();
    subscription.Dispose();
    EXPECT_EQ(calls, 1);
}

} // namespace
