/*
 * Checks one cell's state by the notifications it sends and the order they come in. MergeWatch
 * subscribes to the mode, the mark and the sort index and writes them into a single log, so the
 * tests can compare order across the three. The drag tests run one body over three operations, and
 * the rest cover construction, a change of card, and which repeated writes are still heard.
 */
#include "game/battle/menus/mergecard/MergeCardState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/reactive/Subscription.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using enginetest::CallLog;

// Logs what the cell's presenter and the list hear, after the current values.
struct MergeWatch {
    // The callbacks hold this, so a watch has to stay where it was built. Subscribing logs the
    // current values first, and the Clear at the end drops those lines so that a test sees only
    // what its own calls cause.
    explicit MergeWatch(const MergeCardState& state) {
        subs.push_back(state.Mode().Subscribe(
            [this](MergeMode m) { log.Add("Mode " + std::string(MergeModeNames[static_cast<int>(m)])); }));
        subs.push_back(
            state.Mergeable().Subscribe([this](bool m) { log.Add(fmt::format("Mergeable {}", m)); }));
        subs.push_back(
            state.SortIndex().Subscribe([this](int i) { log.Add(fmt::format("SortIndex {}", i)); }));
        log.Clear();
    }
    CallLog log;
    // Declared after the log, so the subscriptions are destroyed before the log they write to.
    std::vector<engine::Subscription> subs;
};

TEST(MergeCardState, ANewCellIsIdleWithoutAMarkAtItsIndex) {
    MergeCardState state(5, 2, 6, 3);
    EXPECT_FALSE(state.IsDisposed());
    EXPECT_EQ(state.CardId(), 5);
    EXPECT_EQ(state.Level(), 2);
    EXPECT_EQ(state.LevelUpCardId(), 6);
    EXPECT_EQ(state.SortIndex().Value(), 3);
    EXPECT_EQ(state.Mode().Value(), MergeMode::Idling);
    EXPECT_FALSE(state.Mergeable().Value());
}

struct DragModeCase {
    const char* name;
    void (MergeCardState::*operation)();
    const char* expectedMode;
};
void PrintTo(const DragModeCase& c, std::ostream* os) {
    *os << c.name;
}

class MergeCardStateDragMode : public testing::TestWithParam<DragModeCase> {};

TEST_P(MergeCardStateDragMode, SetsTheModeThenPutsTheMarkOut) {
    MergeCardState state(5, 2, 6, 0);
    // The mark is lit before the watch starts: putting it out is then a real change, and
    // "Mergeable false" can be heard after the mode.
    state.SetMergeable(true);
    MergeWatch watch(state);
    (state.*GetParam().operation)();
    EXPECT_EQ(watch.log.calls,
              (std::vector<std::string>{std::string("Mode ") + GetParam().expectedMode, "Mergeable false"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeCardStateDragMode,
                         testing::Values(DragModeCase{"Src", &MergeCardState::SetMergeSrc, "MergeSrc"},
                                         DragModeCase{"Dst", &MergeCardState::SetMergeDst, "MergeDst"},
                                         DragModeCase{"Disable", &MergeCardState::SetMergeDisable,
                                                      "MergeDisable"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MergeCardState, SetCardIsInPlaceWhenTheNewIdIsHeard) {
    MergeCardState state(5, 2, 6, 0);
    std::vector<std::string> heard;
    // Unlike the mode, this sends nothing on subscribing: the only line heard comes from SetCard,
    // with id, level and next id already new.
    engine::Subscription sub = state.CardChanged().Subscribe([&](int id) {
        heard.push_back(fmt::format("{} {} {} {}", id, state.CardId(), state.Level(), state.LevelUpCardId()));
    });
    state.SetCard(6, 3, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"6 6 3 0"}));
}

TEST(MergeCardState, SetSortIndexReappliesAnUnchangedIndex) {
    MergeCardState state(5, 2, 6, 3);
    MergeWatch watch(state);
    // The index is 3 already and is still announced, whereas a mode set to its present value is
    // not.
    state.SetSortIndex(3);
    state.SetSortIndex(1);
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"SortIndex 3", "SortIndex 1"}));
}

TEST(MergeCardState, ModeWrittenDirectlyNotifiesOnlyChanges) {
    MergeCardState state(5, 2, 6, 3);
    MergeWatch watch(state);
    // The mark of a new cell is already out, so only the mode is logged here.
    state.SetMergeSrc();
    state.Mode().SetValue(MergeMode::MergeEnd);
    state.Mode().SetValue(MergeMode::Idling);
    // The repeated Idling adds no fourth line to the log.
    state.Mode().SetValue(MergeMode::Idling);
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Mode MergeSrc", "Mode MergeEnd", "Mode Idling"}));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
