// The menus whose state is only an open/closed mode: each starts closed, its open operation opens it
// once (a repeated open notifies nobody, so its presenter never re-runs an opening), and a close
// written by its view reopens cleanly. What their owners hear is the whole sequence of modes.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/battle/menus/readcard/ReadCardListState.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

// Subscribes to `mode` (its current value arrives at once), runs `script` and answers every mode
// heard, by name.
template <class State, class Mode, std::size_t N>
std::vector<std::string> Heard(State& state, const std::array<std::string_view, N>& names,
                               const std::function<void(State&)>& script) {
    std::vector<std::string> heard;
    // The constant view of the state picks the read-only Mode(), the one an owner listens to. The
    // scripts write through the other one. The names are found by the enum's number, so each name
    // array has to keep the order of its enum.
    engine::Subscription sub = std::as_const(state).Mode().Subscribe(
        [&](Mode mode) { heard.emplace_back(names[static_cast<std::size_t>(mode)]); });
    // Runs while the subscription is alive, so each change lands in the list at once, after the
    // starting mode.
    script(state);
    return heard;
}

// The run function hides which state type it builds, so menus with different states and enums can
// share one table and one test. The expected list includes the starting mode as its first entry.
struct ModeCase {
    const char* name;
    std::function<std::vector<std::string>()> run;
    std::vector<std::string> expected;
};
// Without this, GoogleTest would have no readable form for the functions inside the case; the name
// is enough to find the row.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuModeState : public testing::TestWithParam<ModeCase> {};

TEST_P(MenuModeState, HearsEachChangeOfModeOnce) {
    // Compares the whole list, so a missing change, an extra one and a wrong order all fail.
    EXPECT_EQ(GetParam().run(), GetParam().expected);
}

// Builds a new state for each call, so no mode is carried over from one case to the next. The
// three functions below do the same for their own states.
std::vector<std::string> LevelUpMenu(const std::function<void(LevelUpMenuState&)>& script) {
    LevelUpMenuState state;
    // The mode type appears only inside Heard, where the compiler can't deduce it from the
    // arguments, so it is named here together with the state.
    return Heard<LevelUpMenuState, LevelUpMenuDisplayMode>(state, LevelUpMenuDisplayModeNames, script);
}

std::vector<std::string> GameOver(const std::function<void(GameOverState&)>& script) {
    GameOverState state;
    return Heard<GameOverState, GameOverDisplayMode>(state, GameOverDisplayModeNames, script);
}

std::vector<std::string> MergeTutorial(const std::function<void(MergeTutorialState&)>& script) {
    MergeTutorialState state;
    return Heard<MergeTutorialState, MergeTutorialMode>(state, MergeTutorialModeNames, script);
}

std::vector<std::string> ReadCardList(const std::function<void(ReadCardListState&)>& script) {
    ReadCardListState state;
    return Heard<ReadCardListState, ReadCardListMode>(state, ReadCardListModeNames, script);
}

// Each row's name becomes part of a test name, so it has to be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(States, MenuModeState,
                         testing::Values(ModeCase{"LevelUpMenuStartsHidden",
                                                  [] { return LevelUpMenu([](LevelUpMenuState&) {}); },
                                                  {"Hide"}},
                                         ModeCase{"LevelUpMenuShowTwiceThenStartButton",
                                                  [] {
                                                      return LevelUpMenu([](LevelUpMenuState& s) {
                                                          // The second Show finds the menu already open and
                                                          // adds nothing, so the two calls give a single
                                                          // "Show".
                                                          s.Show();
                                                          s.Show();
                                                          // Closing has no operation of its own in this
                                                          // script: the mode is written directly, the way a
                                                          // view does it.
                                                          s.Mode().SetValue(LevelUpMenuDisplayMode::Hide);
                                                      });
                                                  },
                                                  {"Hide", "Show", "Hide"}},
                                         ModeCase{"LevelUpMenuStartButtonOnlyThenFullMenu",
                                                  [] {
                                                      return LevelUpMenu([](LevelUpMenuState& s) {
                                                          s.ShowStartButtonOnly();
                                                          s.ShowStartButtonOnly();
                                                          // The menu is already open in its smaller form, but
                                                          // the full menu is another mode. The change is
                                                          // therefore heard, and with no "Hide" in between.
                                                          s.Show();
                                                      });
                                                  },
                                                  {"Hide", "ShowStartButtonOnly", "Show"}},
                                         ModeCase{"GameOverShownOnce",
                                                  [] {
                                                      return GameOver([](GameOverState& s) {
                                                          // The list expected here has two entries for two
                                                          // calls, but its "Hide" is the starting mode. Only
                                                          // one of the calls is heard.
                                                          s.ShowPanel();
                                                          s.ShowPanel();
                                                      });
                                                  },
                                                  {"Hide", "Show"}},
                                         ModeCase{"MergeTutorialClosedByOkThenAskedAgain",
                                                  [] {
                                                      return MergeTutorial([](MergeTutorialState& s) {
                                                          s.Show();
                                                          s.Show();
                                                          s.Mode().SetValue(MergeTutorialMode::Hide);
                                                          // Shows that a repeated open is judged by the
                                                          // current mode and not by whether the menu was ever
                                                          // open. After the close this Show counts again, so
                                                          // four operations give three changes, or four
                                                          // entries with the starting mode.
                                                          s.Show();
                                                      });
                                                  },
                                                  {"Hide", "Show", "Hide", "Show"}},
                                         ModeCase{"ReadCardListShowWhileOpenThenClosed",
                                                  [] {
                                                      return ReadCardList([](ReadCardListState& s) {
                                                          s.Show();
                                                          s.Show();
                                                          // Two opens came before, but a single close is
                                                          // enough: opens are not counted, and the next entry
                                                          // after "Show" is "Hide".
                                                          s.Mode().SetValue(ReadCardListMode::Hide);
                                                      });
                                                  },
                                                  {"Hide", "Show", "Hide"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle
