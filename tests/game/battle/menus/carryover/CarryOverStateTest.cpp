/*
 * Exercises CarryOverState, which holds the cards offered, the cards kept, the number required and
 * the mode that follows from them. SetCandidates opens the choice, Select and Unselect move the
 * count, and the mode switches between Selecting and AllSelected as the count reaches or leaves
 * the required number. Ids may repeat, so several tests check that copies of a card are handled
 * one at a time. SetRequiredCount comes before SetCandidates in these tests, because the latter
 * compares the two and may lower the count.
 */
#include "game/battle/menus/carryover/CarryOverState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using enginetest::CallLog;

// Logs what the window and the battle flow hear, after the current values.
struct CarryOverWatch {
    // Both subscriptions deliver their current value while the members are built, so the log is
    // cleared at the end and holds just the changes made after construction.
    explicit CarryOverWatch(const CarryOverState& state)
        : modeSub(state.Mode().Subscribe(
              [this](CarryOverMode m) { log.Add(std::string(CarryOverModeNames[static_cast<int>(m)])); })),
          countSub(state.SelectedCount().Subscribe([this](int n) { log.Add(fmt::format("Count {}", n)); })) {
        log.Clear();
    }
    // Declared before the subscriptions because members are built in this order and the callbacks
    // write to the log during construction. It is also destroyed after them. The callbacks hold
    // the watch's address, so a watch has to stay where it was made.
    CallLog log;
    engine::Subscription modeSub;
    engine::Subscription countSub;
};

TEST(CarryOverState, SetCandidatesOpensThenStartsSelecting) {
    CarryOverState state;
    CarryOverWatch watch(state);
    state.SetCandidates({7, 7, 9});
    EXPECT_EQ(state.CandidateIds(), (std::vector<int>{7, 7, 9}));
    // Both modes are set within the one call, so a subscriber sees Show before Selecting although
    // a later read of the value finds only Selecting.
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Show", "Selecting"}));
}

// A deck merged down below the carry-over count can still be kept whole: the count is lowered to the
// cards offered, and only then.
TEST(CarryOverState, SetCandidatesLowersARequiredCountAboveTheCandidatesToThem) {
    // Each row is the required count, the cards offered and the count expected afterwards. 5 of
    // three cards becomes 3 and 1 of none becomes 0, while 3 and 2 of three cards stay as they
    // are.
    for (const auto& [required, offered, expected] : std::vector<std::tuple<int, std::vector<int>, int>>{
             {5, {3, 7, 12}, 3}, {3, {3, 7, 12}, 3}, {2, {3, 7, 12}, 2}, {1, {}, 0}}) {
        SCOPED_TRACE(fmt::format("{} of {}", required, offered.size()));
        CarryOverState state;
        state.SetRequiredCount(required);
        engine::LogCapture capture;
        state.SetCandidates(offered);
        EXPECT_EQ(state.RequiredCount(), expected);
        // The info line belongs to the lowering itself: 3 of 3 is already enough and must log
        // nothing.
        EXPECT_EQ(capture.Count(engine::LogLevel::Info, "all of them can be kept"),
                  required > expected ? 1u : 0u);
        // Keeping that many of the cards offered completes the choice.
        for (int i = 0; i < expected; ++i) {
            state.Select(offered[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(state.SelectedCount().Value(), state.RequiredCount());
        // With no cards offered the loop selects nothing, so there is no completed choice to
        // check.
        if (expected > 0) {
            EXPECT_EQ(state.Mode().Value(), CarryOverMode::AllSelected);
        }
    }
}

TEST(CarryOverState, ReachingTheRequiredCountSelectsAllAndReleasingOneGoesBack) {
    CarryOverState state;
    state.SetRequiredCount(3);
    state.SetCandidates({1, 2, 3, 4, 5});
    // Made after the opening, so Show and Selecting do not appear in its log.
    CarryOverWatch watch(state);
    state.Select(2);
    state.Select(5);
    state.Select(1);
    state.Unselect(5);
    EXPECT_EQ(state.SelectedIds(), (std::vector<int>{2, 1}));
    // The count is announced before the mode that follows from it, both on the way up and on the
    // way down. Releasing 5 from {2, 5, 1} leaves the others in the order they were kept.
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Count 1", "Count 2", "Count 3", "AllSelected",
                                                         "Count 2", "Selecting"}));
}

// The required count is left at its starting value, 0. SetCandidates still ends in Selecting, the
// first Select completes the choice, and after Unselect a count of 0 still meets 0, so the mode
// stays AllSelected.
TEST(CarryOverState, WithNothingToKeepTheFirstSelectionIsAlreadyEnough) {
    CarryOverState state;
    state.SetCandidates({1, 2});
    EXPECT_EQ(state.Mode().Value(), CarryOverMode::Selecting);
    state.Select(1);
    EXPECT_EQ(state.Mode().Value(), CarryOverMode::AllSelected);
    state.Unselect(1);
    EXPECT_EQ(state.SelectedCount().Value(), 0);
    EXPECT_EQ(state.Mode().Value(), CarryOverMode::AllSelected);
}

TEST(CarryOverState, UnselectReleasesTheFirstKeptCopyOfTheCard) {
    CarryOverState state;
    state.SetRequiredCount(3);
    state.SetCandidates({7, 9, 7});
    state.Select(7);
    state.Select(9);
    state.Select(7);
    // The kept list is {7, 9, 7}; dropping the first 7 gives {9, 7}, while dropping the last would
    // give {7, 9}.
    state.Unselect(7);
    EXPECT_EQ(state.SelectedIds(), (std::vector<int>{9, 7}));
    EXPECT_EQ(state.SelectedCount().Value(), 2);
}

struct NotKeptUnselectCase {
    const char* name;
    int requiredCount;
    std::vector<int> kept;
    int unselected;
};
void PrintTo(const NotKeptUnselectCase& c, std::ostream* os) {
    *os << c.name;
}

class CarryOverStateUnselectNotKept : public testing::TestWithParam<NotKeptUnselectCase> {};

TEST_P(CarryOverStateUnselectNotKept, LogsAndChangesNothing) {
    const NotKeptUnselectCase& c = GetParam();
    CarryOverState state;
    state.SetRequiredCount(c.requiredCount);
    state.SetCandidates({7, 9, 9});
    for (int id : c.kept) {
        state.Select(id);
    }
    // Read from the state because the cases differ: one card of 1 required is AllSelected, two of
    // 3 is still Selecting.
    const CarryOverMode modeBefore = state.Mode().Value();
    // Attached after the selections, so an empty log means that Unselect announced neither a count
    // nor a mode.
    CarryOverWatch watch(state);
    engine::LogCapture capture;
    state.Unselect(c.unselected);
    EXPECT_EQ(state.SelectedIds(), c.kept);
    EXPECT_EQ(state.SelectedCount().Value(), static_cast<int>(c.kept.size()));
    EXPECT_EQ(state.Mode().Value(), modeBefore);
    EXPECT_TRUE(watch.log.calls.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "CarryOverState.Unselect"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarryOverStateUnselectNotKept,
    testing::Values(NotKeptUnselectCase{"NothingKept", 1, {}, 7},
                    // Counting down here would light the restart button with a card too few.
                    NotKeptUnselectCase{"AnotherCardKept", 1, {9}, 7},
                    NotKeptUnselectCase{"TwoCopiesOfAnotherCardKept", 3, {9, 9}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct NotKeptCase {
    const char* name;
    std::vector<int> candidates;
    std::vector<int> kept;
    std::vector<int> expected;
};
void PrintTo(const NotKeptCase& c, std::ostream* os) {
    *os << c.name;
}

class CarryOverStateNotKept : public testing::TestWithParam<NotKeptCase> {};

TEST_P(CarryOverStateNotKept, TakesOneCandidateOutPerKeptIdInCandidateOrder) {
    const NotKeptCase& c = GetParam();
    CarryOverState state;
    // Asking for as many cards as the case keeps makes the choice complete once the loop ends.
    state.SetRequiredCount(static_cast<int>(c.kept.size()));
    state.SetCandidates(c.candidates);
    for (int id : c.kept) {
        state.Select(id);
    }
    EXPECT_EQ(state.GetNotKeptIds(), c.expected);
    EXPECT_EQ(state.CandidateIds(), c.candidates);
}

// RestStaysInOrder shows which copy goes: taking 8 and the first 3 out of {3, 5, 3, 8, 5} leaves
// {5, 3, 5}, while taking the second 3 would leave {3, 5, 5}. EverythingKept gives the ids in
// another order than offered, which must not matter.
INSTANTIATE_TEST_SUITE_P(Cases, CarryOverStateNotKept,
                         testing::Values(NotKeptCase{"OneOfTwoCopiesKept", {7, 7, 9}, {7}, {7, 9}},
                                         NotKeptCase{"NothingKept", {3, 5, 3}, {}, {3, 5, 3}},
                                         NotKeptCase{"EverythingKept", {3, 5, 3}, {3, 3, 5}, {}},
                                         NotKeptCase{"RestStaysInOrder", {3, 5, 3, 8, 5}, {8, 3}, {5, 3, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarryOverState, ASecondRestartReachesTheFlowOnce) {
    CarryOverState state;
    state.SetCandidates({1});
    state.Select(1);
    int restarts = 0;
    // as_const picks the Mode() that a const state offers, the one the watch above subscribes
    // through; the writes below go through the non-const one.
    engine::Subscription sub = std::as_const(state).Mode().Subscribe([&](CarryOverMode m) {
        if (m == CarryOverMode::Restart) {
            ++restarts;
        }
    });
    state.Mode().SetValue(CarryOverMode::Restart);
    // Writing the value already held is not announced again, so a double press cannot restart
    // twice.
    state.Mode().SetValue(CarryOverMode::Restart);
    EXPECT_EQ(restarts, 1);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
