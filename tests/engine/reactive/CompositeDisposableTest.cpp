/*
 * Checks when a bag of subscriptions and callbacks ends its items, and in what order. Ending
 * happens on an explicit dispose or on destruction, newest item first, and each item ends once. A
 * disposed bag stays usable as a target: whatever is added later ends immediately and is not
 * stored.
 */
#include "engine/reactive/CompositeDisposable.h"

#include "engine/reactive/Subject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::CompositeDisposable;
using engine::Subscription;

TEST(CompositeDisposable, DisposeEndsItemsNewestFirstOnce) {
    std::vector<std::string> ended;
    CompositeDisposable bag;
    bag.Add(Subscription([&] { ended.push_back("first"); }));
    bag.Add([&] { ended.push_back("second"); });
    bag.Add(Subscription([&] { ended.push_back("third"); }));
    bag.Dispose();
    // The repeated call must add nothing to the list.
    bag.Dispose();
    EXPECT_EQ(ended, (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_TRUE(bag.IsDisposed());
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposable, ItemAddedAfterDisposeEndsAtOnce) {
    CompositeDisposable bag;
    bag.Dispose();
    int calls = 0;
    bag.Add([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposable, DestructorEndsItems) {
    int calls = 0;
    {
        CompositeDisposable bag;
        bag.Add([&] { ++calls; });
        bag.Add([&] { ++calls; });
    }
    EXPECT_EQ(calls, 2);
}

// An item's disposal that adds to the bag or disposes it again must not skip or repeat anything.
TEST(CompositeDisposable, ReentrantAddAndDisposeDuringDisposal) {
    std::vector<std::string> ended;
    CompositeDisposable bag;
    bag.Add([&] { ended.push_back("a"); });
    bag.Add([&] { ended.push_back("b"); });
    // This item disposes the bag from inside its own disposal. The items still waiting, "b" and
    // "a", must end once each, whichever of the two calls reaches them.
    bag.Add([&] {
        ended.push_back("c");
        bag.Dispose();
    });
    // Added last, so it runs first. The bag already counts as disposed by then, so "late" ends
    // inside the Add call, before "c".
    bag.Add([&] {
        ended.push_back("d");
        bag.Add([&] { ended.push_back("late"); });
    });
    bag.Dispose();
    EXPECT_EQ(ended, (std::vector<std::string>{"d", "late", "c", "b", "a"}));
}

TEST(CompositeDisposable, EndsSubjectSubscriptions) {
    engine::Subject<int> subject;
    int received = 0;
    {
        CompositeDisposable bag;
        bag.Add(subject.Subscribe([&](const int&) { ++received; }));
        bag.Add(subject.Subscribe([&](const int&) { ++received; }));
        subject.OnNext(1);
        EXPECT_EQ(received, 2);
    }
    // The bag has gone out of scope, so this value reaches nobody and the count stays at 2.
    subject.OnNext(2);
    EXPECT_EQ(received, 2);
    EXPECT_FALSE(subject.HasSubscribers());
}

} // namespace
