/*
 * Pins down how a Subject calls its handlers: in what order, when completions run, and what
 * happens when a handler emits, subscribes, unsubscribes, throws or destroys the subject in the
 * middle of a walk. Handlers append entries such as A(1) or done:A to a log, and a test compares
 * the whole log with the expected sequence, so a missing, extra or misplaced call fails alike. The
 * last suite disposes a thousand subscriptions one by one and checks the order of the rest.
 */
#include "engine/reactive/Subject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Subject;
using engine::Subscription;
using Log = std::vector<std::string>;

class SubjectTest : public testing::Test {
protected:
    // The name is captured by value because the handler outlives this call, while the fixture is
    // captured as a pointer, so the handler may run only as long as the fixture lives.
    engine::Handler<int> Record(std::string name) {
        return [this, name](const int& value) { log.push_back(name + "(" + std::to_string(value) + ")"); };
    }
    std::function<void()> RecordDone(std::string name) {
        return [this, name] { log.push_back("done:" + name); };
    }

    Subject<int> subject;
    Log log;
};

TEST_F(SubjectTest, NotifiesSynchronouslyInSubscriptionOrder) {
    Subscription a = subject.Subscribe(Record("A"));
    Subscription b = subject.Subscribe(Record("B"));
    subject.OnNext(1);
    EXPECT_EQ(log, (Log{"A(1)", "B(1)"}));
}

TEST_F(SubjectTest, ReentrantOnNextIsDepthFirst) {
    Subscription a = subject.Subscribe([&](const int& value) {
        log.push_back("A(" + std::to_string(value) + ")");
        // Only the value 1 emits again, otherwise the recursion would not end. The nested
        // OnNext(2) runs through A and B in full before the outer walk goes on to B with 1.
        if (value == 1) {
            subject.OnNext(2);
        }
    });
    Subscription b = subject.Subscribe(Record("B"));
    subject.OnNext(1);
    EXPECT_EQ(log, (Log{"A(1)", "A(2)", "B(2)", "B(1)"}));
}

TEST_F(SubjectTest, SubscriptionMadeDuringWalkWaitsForTheNextWalk) {
    // Declared outside the handler so that the subscription outlives it; a local one would
    // unsubscribe as soon as the handler returned.
    Subscription late;
    Subscription a = subject.Subscribe([&](const int& value) {
        log.push_back("A(" + std::to_string(value) + ")");
        if (value == 1) {
            late = subject.Subscribe(Record("Late"));
        }
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (Log{"A(1)", "A(2)", "Late(2)"}));
}

struct UnsubscribeCase {
    const char* name;
    int target; // which of A, B, C the handler of B disposes during the first walk
    Log expected;
};

void PrintTo(const UnsubscribeCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsubscribeDuringWalk : public SubjectTest, public testing::WithParamInterface<UnsubscribeCase> {};

TEST_P(UnsubscribeDuringWalk, SkipsOnlyTheDisposedSubscriber) {
    std::array<Subscription, 3> subs;
    subs[0] = subject.Subscribe(Record("A"));
    subs[1] = subject.Subscribe([&](const int& value) {
        log.push_back("B(" + std::to_string(value) + ")");
        // Runs again in the second walk when B is still subscribed, so for Earlier and Later it
        // also disposes an already disposed subscription, which has to change nothing.
        subs[GetParam().target].Dispose();
    });
    subs[2] = subject.Subscribe(Record("C"));
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, GetParam().expected);
}

// Earlier: A has had its turn when B disposes it, so only A(2) is missing. Later: C is disposed
// before its turn, so even C(1) is missing.
INSTANTIATE_TEST_SUITE_P(
    Subject, UnsubscribeDuringWalk,
    testing::Values(UnsubscribeCase{"Earlier", 0, {"A(1)", "B(1)", "C(1)", "B(2)", "C(2)"}},
                    UnsubscribeCase{"Itself", 1, {"A(1)", "B(1)", "C(1)", "A(2)", "C(2)"}},
                    UnsubscribeCase{"Later", 2, {"A(1)", "B(1)", "A(2)", "B(2)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubjectTest, HandlerDisposingTheSubjectCompletesEveryoneAndEndsTheWalk) {
    Subscription a = subject.Subscribe(Record("A"), RecordDone("A"));
    Subscription b = subject.Subscribe(
        [&](const int& value) {
            log.push_back("B(" + std::to_string(value) + ")");
            subject.Dispose();
        },
        RecordDone("B"));
    Subscription c = subject.Subscribe(Record("C"), RecordDone("C"));
    subject.OnNext(1);
    // C gets its completion but not the value: Dispose completes all three inside B's handler, and
    // the walk then stops before C.
    EXPECT_EQ(log, (Log{"A(1)", "B(1)", "done:A", "done:B", "done:C"}));
    EXPECT_TRUE(subject.IsDisposed());

    log.clear();
    subject.OnNext(2);
    subject.Dispose();
    Subscription late = subject.Subscribe(Record("Late"), RecordDone("Late"));
    subject.OnNext(3);
    EXPECT_EQ(log, (Log{"done:Late"}));
}

TEST_F(SubjectTest, SubjectDestroyedByItsOwnHandler) {
    auto owned = std::make_unique<Subject<int>>();
    Subscription a = owned->Subscribe([&](const int& value) {
        log.push_back("A(" + std::to_string(value) + ")");
        // Destroys the subject while its OnNext is still on the stack, so OnNext must not touch
        // the subject once the handler returns.
        owned.reset();
    });
    Subscription b = owned->Subscribe(Record("B"), RecordDone("B"));
    owned->OnNext(1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log, (Log{"A(1)"})); // destruction ends subscriptions without completing them
    a.Dispose();
    b.Dispose();
}

TEST_F(SubjectTest, DisposalAfterTheSourceIsGoneIsANoOp) {
    Subscription kept;
    engine::Observable<int> stream;
    {
        Subject<int> local;
        kept = local.Subscribe(Record("A"));
        stream = local.AsObservable();
    }
    kept.Dispose();
    kept.Dispose();
    Subscription late = stream.Subscribe(Record("Late"), RecordDone("Late"));
    EXPECT_EQ(log, (Log{"done:Late"}));
}

TEST_F(SubjectTest, HandlerExceptionLeavesTheSubjectUsable) {
    Subscription a = subject.Subscribe([&](const int& value) {
        if (value == 1) {
            throw std::runtime_error("boom");
        }
        log.push_back("A(" + std::to_string(value) + ")");
    });
    Subscription b = subject.Subscribe(Record("B"));
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    b.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(log, (Log{"A(2)"}));
}

// The handler (and what it captures) goes when unsubscribed; during a walk, when the walk ends.
TEST_F(SubjectTest, UnsubscribedHandlerIsReleased) {
    auto token = std::make_shared<int>(0);
    Subscription outside = subject.Subscribe([token](const int&) {});
    EXPECT_EQ(token.use_count(), 2);
    outside.Dispose();
    EXPECT_EQ(token.use_count(), 1);

    Subscription self;
    self = subject.Subscribe([&, token](const int&) {
        self.Dispose();
        // The handler reads its own captured token after disposing itself, so its captures must
        // stay alive until the walk ends: the count is still 2 here and 1 once OnNext has
        // returned.
        log.push_back(std::to_string(token.use_count()));
    });
    subject.OnNext(1);
    EXPECT_EQ(log, (Log{"2"}));
    EXPECT_EQ(token.use_count(), 1);
}

enum class DisposeOrder { Forward, Reverse, EvenThenOdd, MiddleOut };

void PrintTo(DisposeOrder order, std::ostream* os) {
    // Indexed by the enumerator's value, so the names must keep the enum's order.
    const char* names[] = {"Forward", "Reverse", "EvenThenOdd", "MiddleOut"};
    *os << names[static_cast<int>(order)];
}

class ManySubscriptions : public testing::TestWithParam<DisposeOrder> {};

// Large lists compact behind the scenes; the survivors must still be called once each, in order.
TEST_P(ManySubscriptions, SurvivorsStayInOrderWhileOthersAreDisposed) {
    constexpr int count = 1000;
    Subject<int> subject;
    std::vector<int> called;
    std::vector<Subscription> subs(count);
    for (int i = 0; i < count; ++i) {
        subs[i] = subject.Subscribe([&called, i](const int&) { called.push_back(i); });
    }
    std::vector<int> order;
    for (int i = 0; i < count; ++i) {
        switch (GetParam()) {
        case DisposeOrder::Forward:
            order.push_back(i);
            break;
        case DisposeOrder::Reverse:
            order.push_back(count - 1 - i);
            break;
        case DisposeOrder::EvenThenOdd:
            // With count 1000, i = 0 to 499 gives 0, 2, up to 998, then i = 500 to 999 gives 1, 3,
            // up to 999.
            order.push_back(i < count / 2 ? 2 * i : 2 * (i - count / 2) + 1);
            break;
        case DisposeOrder::MiddleOut:
            // Alternates upwards and downwards from the middle: 500, 499, 501, 498, and so on,
            // ending with 999 and 0.
            order.push_back(i % 2 == 0 ? count / 2 + i / 2 : count / 2 - 1 - i / 2);
            break;
        }
    }
    for (int step = 0; step < count; ++step) {
        subs[order[step]].Dispose();
        // A check searches the disposal list for each index, so it runs only at every 97th step
        // and at step 998, when one subscriber is left.
        if (step % 97 == 0 || step == count - 2) {
            called.clear();
            subject.OnNext(step);
            std::vector<int> expected;
            for (int i = 0; i < count; ++i) {
                // Reaching the end of the first step + 1 entries means that i has not been
                // disposed yet.
                if (std::find(order.begin(), order.begin() + step + 1, i) == order.begin() + step + 1) {
                    expected.push_back(i);
                }
            }
            ASSERT_EQ(called, expected) << "after " << step + 1 << " disposals";
        }
    }
    EXPECT_FALSE(subject.HasSubscribers());
}

INSTANTIATE_TEST_SUITE_P(Subject, ManySubscriptions,
                         testing::Values(DisposeOrder::Forward, DisposeOrder::Reverse,
                                         DisposeOrder::EvenThenOdd, DisposeOrder::MiddleOut));

} // namespace
