/*
 * Drives the state of a selectable cell directly, without a view, and checks both its values and
 * the order in which its streams fire. A CellWatch subscribes to one state and writes what it
 * hears into a single log, so one comparison covers content and order across the streams. The
 * enable cases run as a table: each row brings a new state to a starting point, calls one member
 * function and compares two flags.
 */
#include "game/battle/menus/selectcard/SelectCardState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/reactive/Subscription.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using enginetest::CallLog;

std::string NameOf(SelectionMode mode) {
    return std::string(SelectionModeNames[static_cast<int>(mode)]);
}

// Logs what a cell's presenter and window hear, after the current values.
struct CellWatch {
    // The callbacks capture this, so a watch has to stay where it was built; a copy would leave
    // them writing to the first object's log.
    explicit CellWatch(const SelectCardState& state) {
        subs.push_back(state.Mode().Subscribe([this](SelectionMode m) { log.Add("Mode " + NameOf(m)); }));
        subs.push_back(state.Index().Subscribe([this](int i) { log.Add(fmt::format("Index {}", i)); }));
        subs.push_back(state.CardId().Subscribe([this](int id) { log.Add(fmt::format("CardId {}", id)); }));
        subs.push_back(state.SelectionChanged().Subscribe([this](SelectCardState::SelectionChange c) {
            log.Add(fmt::format("SelectionChanged {} {}", NameOf(c.Mode), c.CardId));
        }));
        subs.push_back(state.Clicked().Subscribe([this](int i) { log.Add(fmt::format("Clicked {}", i)); }));
        // Drops what was heard while subscribing, so the expected lists hold just what a test's
        // own calls cause.
        log.Clear();
    }
    CallLog log;
    // Declared after the log and so destroyed before it, since the callbacks write to the log.
    std::vector<engine::Subscription> subs;
};

TEST(SelectCardState, StartsUnselectedEnabledWithBothMarksHidden) {
    SelectCardState state(7, 2, 3);
    EXPECT_EQ(state.CardId().Value(), 7);
    EXPECT_EQ(state.Index().Value(), 2);
    EXPECT_EQ(state.Level(), 3);
    EXPECT_EQ(state.Mode().Value(), SelectionMode::Unselected);
    EXPECT_FALSE(state.IsSelected());
    EXPECT_TRUE(state.Enabled().Value());
    EXPECT_FALSE(state.SellingPriceVisible().Value());
    EXPECT_FALSE(state.KeepVisible().Value());
}

// The order matters to a Clicked listener: when it runs, the mode is already new and the change
// has been told.
TEST(SelectCardState, ToggleFlipsTheSelectionReportsItThenReportsTheTap) {
    SelectCardState state(7, 2, 1);
    CellWatch watch(state);
    state.Toggle();
    EXPECT_TRUE(state.IsSelected());
    state.Toggle();
    EXPECT_FALSE(state.IsSelected());
    EXPECT_EQ(watch.log.calls,
              (std::vector<std::string>{"Mode Selected", "SelectionChanged Selected 7", "Clicked 2",
                                        "Mode Unselected", "SelectionChanged Unselected 7", "Clicked 2"}));
}

TEST(SelectCardState, ASelectionChangeIsReportedEvenWhenTheModeStaysAndCarriesTheCardShownNow) {
    SelectCardState state(7, 0, 1);
    CellWatch watch(state);
    // The mode is Unselected already, so there is no Mode entry, but the change is still told,
    // with card 7.
    state.Unselect();
    state.SetCardId(9);
    state.Select();
    state.Select();
    EXPECT_EQ(watch.log.calls,
              (std::vector<std::string>{"SelectionChanged Unselected 7", "CardId 9", "Mode Selected",
                                        "SelectionChanged Selected 9", "SelectionChanged Selected 9"}));
}

TEST(SelectCardState, ClickedCarriesTheIndexAfterARenumbering) {
    SelectCardState state(7, 0, 1);
    CellWatch watch(state);
    state.SetIndex(4);
    // An equal index is told again while an equal card id is not: two writes of 4 give two
    // entries, two writes of 9 give one.
    state.SetIndex(4);
    state.SetCardId(9);
    state.SetCardId(9);
    state.Toggle();
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Index 4", "Index 4", "CardId 9", "Mode Selected",
                                                         "SelectionChanged Selected 9", "Clicked 4"}));
}

struct EnableCase {
    const char* name;
    bool selected;
    bool disableFirst;
    void (SelectCardState::*operation)();
    bool expectedEnabled;
    bool expectedPriceVisible;
};
// gtest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const EnableCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectCardStateEnable : public testing::TestWithParam<EnableCase> {};

TEST_P(SelectCardStateEnable, SetsTapAndSellingPriceTogether) {
    const EnableCase& c = GetParam();
    SelectCardState state(7, 0, 1);
    // Has to come before Select, because DisableIfUnselected changes nothing on a selected cell.
    if (c.disableFirst) {
        state.DisableIfUnselected();
    }
    if (c.selected) {
        state.Select();
    }
    (state.*c.operation)();
    EXPECT_EQ(state.Enabled().Value(), c.expectedEnabled);
    // In each row the price flag is the opposite of the enabled flag.
    EXPECT_EQ(state.SellingPriceVisible().Value(), c.expectedPriceVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectCardStateEnable,
    testing::Values(EnableCase{"DisableUnselected", false, false, &SelectCardState::DisableIfUnselected,
                               false, true},
                    EnableCase{"DisableSelectedChangesNothing", true, false,
                               &SelectCardState::DisableIfUnselected, true, false},
                    EnableCase{"EnableDisabled", false, true, &SelectCardState::Enable, true, false},
                    // A disabled cell selected from outside (the window) stays as it was until it is enabled.
                    EnableCase{"DisableDisabledSelectedKeepsItDisabled", true, true,
                               &SelectCardState::DisableIfUnselected, false, true},
                    EnableCase{"EnableEnabled", false, false, &SelectCardState::Enable, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle
