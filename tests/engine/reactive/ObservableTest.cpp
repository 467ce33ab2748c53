/*
 * Checks the operators that build one stream from another: skip, filter, map and merge. An
 * observable is a recipe; operator state such as the skip count starts when somebody subscribes.
 * Values, completion and disposal have to travel through the whole chain, and an observable may
 * outlive the source it was made from. Most tests write the deliveries to a log and compare the
 * complete order.
 */
#include "engine/reactive/Observable.h"

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Observable;
using engine::ReactiveProperty;
using engine::Subject;
using engine::Subscription;
using Log = std::vector<std::string>;

// A skips the initial 1 and then gets 2 and 3. B subscribes when the value is 2, skips that with a
// count of its own, and gets 3. With a shared count B would have received the 2 as well.
TEST(Observable, SkipCountsPerSubscription) {
    ReactiveProperty<int> property(1);
    Observable<int> changes = property.AsObservable().Skip(1);
    Log log;
    Subscription a = changes.Subscribe([&](const int& v) { log.push_back("A(" + std::to_string(v) + ")"); });
    property.SetValue(2);
    Subscription b = changes.Subscribe([&](const int& v) { log.push_back("B(" + std::to_string(v) + ")"); });
    property.SetValue(3);
    EXPECT_EQ(log, (Log{"A(2)", "A(3)", "B(3)"}));
}

TEST(Observable, WhereAndSelectChainAndPassCompletionThrough) {
    Subject<int> subject;
    Log log;
    // Odd numbers are dropped before the mapping, so 2 gives "#20" and 4 gives "#40". Completion
    // passes both operators though it carries no value.
    Subscription s =
        subject.AsObservable()
            .Where([](const int& v) { return v % 2 == 0; })
            .Select([](const int& v) { return "#" + std::to_string(v * 10); })
            .Subscribe([&](const std::string& v) { log.push_back(v); }, [&] { log.push_back("done"); });
    for (int v = 1; v <= 4; ++v) {
        subject.OnNext(v);
    }
    subject.OnCompleted();
    EXPECT_EQ(log, (Log{"#20", "#40", "done"}));
}

TEST(Observable, MergeDeliversEverySourceAndCompletesAfterAll) {
    Subject<int> left;
    Subject<int> right;
    Log log;
    // The inner skip counts values from the right source alone, while the outer one counts the
    // merged stream.
    Subscription s = engine::Merge(left.AsObservable(), right.AsObservable().Skip(1))
                         .Skip(1)
                         .Subscribe([&](const int& v) { log.push_back(std::to_string(v)); },
                                    [&] { log.push_back("done"); });
    left.OnNext(1);  // skipped by the outer Skip
    right.OnNext(2); // skipped by the inner Skip
    right.OnNext(3);
    left.OnNext(4);
    // Disposing a subject completes it, but the merged stream stays open while the other source is
    // alive.
    left.Dispose();
    EXPECT_EQ(log, (Log{"3", "4"}));
    right.Dispose();
    EXPECT_EQ(log, (Log{"3", "4", "done"}));
}

TEST(Observable, DisposingMergedSubscriptionEndsEverySource) {
    Subject<engine::Unit> left;
    ReactiveProperty<int> right(0);
    int calls = 0;
    Subscription s = engine::Merge(left.AsObservable().Select([](const engine::Unit&) { return -1; }),
                                   right.AsObservable())
                         .Subscribe([&](const int&) { ++calls; });
    EXPECT_EQ(calls, 1); // the property's current value
    // Shows the left source is connected before the disposal below is checked; otherwise the
    // missing subscribers would prove nothing.
    left.OnNext({});
    EXPECT_EQ(calls, 2);
    s.Dispose();
    EXPECT_FALSE(left.HasSubscribers());
    EXPECT_FALSE(right.HasSubscribers());
}

// Both sources are destroyed at the end of the inner block while their observables live on.
// Subscribing then gives completion and no value, even for the property, which would otherwise
// deliver its current one.
TEST(Observable, SourceGoneBeforeSubscribeCompletesAtOnce) {
    Observable<int> fromSubject;
    Observable<int> fromProperty;
    {
        Subject<int> subject;
        ReactiveProperty<int> property(1);
        fromSubject = subject.AsObservable();
        fromProperty = property.AsObservable().Where([](const int&) { return true; });
    }
    int completions = 0;
    int values = 0;
    Subscription a = fromSubject.Subscribe([&](const int&) { ++values; }, [&] { ++completions; });
    Subscription b = engine::Merge(fromSubject, fromProperty)
                         .Subscribe([&](const int&) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(values, 0);
    // One completion from the plain subscription and one from the merge, which reports once for
    // its two dead sources.
    EXPECT_EQ(completions, 2);
}

} // namespace
