/*
 * Checks a value holder that delivers its current value on subscription and every change after
 * that. Writes equal to the stored value are silent unless forced. The harder cases write to, or
 * destroy, the property from inside a handler while a delivery walk over the subscribers is still
 * running. Each walk hands out the value it started with, so nested writes finish their own walk
 * before the outer one resumes. Handlers log what they receive, and the tests compare the full
 * sequence.
 */
#include "engine/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::ReactiveProperty;
using engine::Subscription;
using Log = std::vector<std::string>;

// The handler refers to the log but copies the name, so the log must outlive the subscription
// while the name may be a temporary.
engine::Handler<int> Record(Log& log, std::string name) {
    return [&log, name](const int& value) { log.push_back(name + "(" + std::to_string(value) + ")"); };
}

TEST(ReactiveProperty, SubscribeDeliversCurrentValueThenEveryChange) {
    ReactiveProperty<int> property(5);
    Log log;
    Subscription s = property.Subscribe(Record(log, "S"));
    property.SetValue(6);
    property.SetValue(7);
    EXPECT_EQ(log, (Log{"S(5)", "S(6)", "S(7)"}));
    EXPECT_EQ(property.Value(), 7);
}

struct FloatWrite {
    float initial;
    float written;
    bool notifies;
};

// NaN compares unequal to itself, so a plain comparison would notify on every NaN write. Here NaN
// over NaN counts as no change, while going to or from NaN does notify.
TEST(ReactiveProperty, EqualWriteNotifiesNobody) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const FloatWrite cases[] = {
        {1.5f, 1.5f, false}, {nan, nan, false}, {nan, 1.0f, true}, {1.0f, nan, true}, {1.0f, 2.0f, true},
    };
    for (const FloatWrite& c : cases) {
        ReactiveProperty<float> property(c.initial);
        int calls = 0;
        Subscription s = property.Subscribe([&](const float&) { ++calls; });
        property.SetValue(c.written);
        // One call comes from subscribing, plus one if the write notifies.
        EXPECT_EQ(calls, c.notifies ? 2 : 1) << c.initial << " <- " << c.written;
    }

    ReactiveProperty<double> doubleNan(std::numeric_limits<double>::quiet_NaN());
    ReactiveProperty<std::string> text("a");
    int calls = 0;
    Subscription d = doubleNan.Subscribe([&](const double&) { ++calls; });
    Subscription t = text.Subscribe([&](const std::string&) { ++calls; });
    doubleNan.SetValue(std::numeric_limits<double>::quiet_NaN());
    text.SetValue("a");
    // Both calls are the initial deliveries; the equal writes added none.
    EXPECT_EQ(calls, 2);
    text.SetValue("b");
    EXPECT_EQ(calls, 3);
}

TEST(ReactiveProperty, ForcedWriteNotifiesEvenWhenEqual) {
    ReactiveProperty<int> property(3);
    Log log;
    Subscription s = property.Subscribe(Record(log, "S"));
    property.SetValueAndForceNotify(3);
    EXPECT_EQ(log, (Log{"S(3)", "S(3)"}));
}

// One arrangement of subscribers, with the delivery order expected when one of them writes during
// the walk.
struct NestedWriteCase {
    const char* name;
    int subscribers;
    int writer; // the subscriber that writes 2 while handling 1
    Log expected;
};

// Found by GoogleTest through argument-dependent lookup, so a failure shows the case name and not
// the raw bytes of the struct.
void PrintTo(const NestedWriteCase& c, std::ostream* os) {
    *os << c.name;
}

class NestedWrite : public testing::TestWithParam<NestedWriteCase> {};

TEST_P(NestedWrite, EachWalkDeliversItsOwnValue) {
    const NestedWriteCase& c = GetParam();
    ReactiveProperty<int> property(0);
    Log log;
    std::vector<Subscription> subs;
    for (int i = 0; i < c.subscribers; ++i) {
        const std::string name = "S" + std::to_string(i + 1);
        subs.push_back(property.Subscribe([&, name, i](const int& value) {
            log.push_back(name + "(" + std::to_string(value) + ")");
            // Reacting to 1 alone keeps the nested delivery of 2 from writing again.
            if (i == c.writer && value == 1) {
                property.SetValue(2);
            }
        }));
    }
    // Drops the initial deliveries of 0, so the expected lists begin with the write of 1.
    log.clear();
    property.SetValue(1);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(property.Value(), 2);
}

// With two subscribers and the first writing, S1 gets 1 and writes 2, the inner walk gives 2 to S1
// and S2, then the outer walk resumes and gives S2 its 1. Later subscribers can therefore see 2
// before 1, although the stored value is already 2. When the last one writes, no outer deliveries
// remain.
INSTANTIATE_TEST_SUITE_P(
    ReactiveProperty, NestedWrite,
    testing::Values(
        NestedWriteCase{"TwoFirstWrites", 2, 0, {"S1(1)", "S1(2)", "S2(2)", "S2(1)"}},
        NestedWriteCase{"ThreeFirstWrites", 3, 0, {"S1(1)", "S1(2)", "S2(2)", "S3(2)", "S2(1)", "S3(1)"}},
        NestedWriteCase{"ThreeMiddleWrites", 3, 1, {"S1(1)", "S2(1)", "S1(2)", "S2(2)", "S3(2)", "S3(1)"}},
        NestedWriteCase{"ThreeLastWrites", 3, 2, {"S1(1)", "S2(1)", "S3(1)", "S1(2)", "S2(2)", "S3(2)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReactiveProperty, WriteDuringInitialDeliveryReachesEveryone) {
    ReactiveProperty<int> property(1);
    Log log;
    Subscription first = property.Subscribe(Record(log, "S1"));
    log.clear();
    // The new subscriber must be registered before its initial delivery runs; otherwise the 2 it
    // writes from inside that delivery would reach S1 but not itself.
    Subscription second = property.Subscribe([&](const int& value) {
        log.push_back("S2(" + std::to_string(value) + ")");
        if (value == 1) {
            property.SetValue(2);
        }
    });
    EXPECT_EQ(log, (Log{"S2(1)", "S1(2)", "S2(2)"}));
}

// The writer subscribes first, so its nested write replaces the stored vector before the outer
// walk gets to the reader. The thousand elements need new storage, so a walk that still referred
// to the property's old buffer would read freed memory.
TEST(ReactiveProperty, VectorReallocatedByNestedWriteKeepsTheOuterWalkValid) {
    ReactiveProperty<std::vector<int>> property(std::vector<int>{7});
    std::vector<std::vector<int>> seen;
    Subscription writer = property.Subscribe([&](const std::vector<int>& value) {
        if (value == std::vector<int>{8}) {
            property.SetValue(std::vector<int>(1000, 9));
        }
    });
    Subscription reader = property.Subscribe([&](const std::vector<int>& value) { seen.push_back(value); });
    seen.clear();
    property.SetValue(std::vector<int>{8});
    // The inner walk's nines come first, then the outer walk's original 8.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::vector<int>(1000, 9));
    EXPECT_EQ(seen[1], std::vector<int>{8});
}

TEST(ReactiveProperty, DisposeCompletesOnceAndLeavesTheValueReadable) {
    ReactiveProperty<int> property(1);
    Log log;
    Subscription s = property.Subscribe(Record(log, "S"), [&] { log.push_back("done"); });
    property.Dispose();
    property.Dispose();
    // Writes after disposal still change the value but notify nobody, not even the forced one.
    property.SetValue(4);
    property.SetValueAndForceNotify(5);
    // A late subscriber gets completion at once and no current value.
    Subscription late = property.Subscribe(Record(log, "Late"), [&] { log.push_back("late done"); });
    EXPECT_EQ(log, (Log{"S(1)", "done", "late done"}));
    EXPECT_EQ(property.Value(), 5);
    EXPECT_TRUE(property.IsDisposed());
}

TEST(ReactiveProperty, PropertyDestroyedByItsHandlerThenSubscriptionsDisposed) {
    auto property = std::make_unique<ReactiveProperty<std::string>>("a");
    Log log;
    Subscription first = property->Subscribe([&](const std::string& value) {
        log.push_back("S1(" + value + ")");
        if (value == "b") {
            // Destroys the property in the middle of its own walk. The walk must notice and stop,
            // so S2 does not receive "b".
            property.reset();
        }
    });
    Subscription second =
        property->Subscribe([&](const std::string& value) { log.push_back("S2(" + value + ")"); });
    property->SetValue("b");
    EXPECT_EQ(log, (Log{"S1(a)", "S2(a)", "S1(b)"}));
    // The subscriptions outlive the property, so disposing them must cope with a source that no
    // longer exists.
    first.Dispose();
    second.Dispose();
}

TEST(ReactiveProperty, ReadOnlyViewReadsAndSubscribes) {
    ReactiveProperty<int> property(2);
    // The view is a reference to the same object, not a copy, so it follows later writes made
    // through the property.
    engine::ReadOnlyReactiveProperty<int>& view = property;
    Log log;
    Subscription s = view.Subscribe(Record(log, "V"));
    property.SetValue(3);
    EXPECT_EQ(view.Value(), 3);
    EXPECT_EQ(log, (Log{"V(2)", "V(3)"}));
}

} // namespace
