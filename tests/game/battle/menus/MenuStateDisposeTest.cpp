// Every state of the battle's menus is disposed twice in a normal run: by its presenter and by the
// battle scope (or the window scope) that holds it. The second Dispose must do nothing, and nothing
// written after the first may reach anyone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/mergecard/MergeCardState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/selectcard/SelectCardState.h"
#include "support/StateDisposeProbe.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using battletest::DisposeCase;
using battletest::MakeDisposeProbe;
using battletest::StateDisposeProbe;

// Sets the pattern for the functions below: build a state with its probe, watch its streams, and
// store a function that calls its operations. That function is only stored here; the probe runs it
// later, as part of its check.
std::unique_ptr<StateDisposeProbe> LevelUpMenuProbe() {
    auto [probe, state] = MakeDisposeProbe<LevelUpMenuState>();
    // The constant view selects the read-only stream. The plain Mode() further down is the one
    // that can be written.
    probe->Watch(std::as_const(*state).Mode());
    // The function runs after this one has returned, so it takes its own copy of the state's
    // handle and refers to no local variable.
    probe->pokeEveryOperation = [state = state] {
        state->Show();
        state->ShowStartButtonOnly();
        state->Mode().SetValue(LevelUpMenuDisplayMode::Hide);
    };
    // The move has to be written out. The name comes from a structured binding, which a return
    // statement doesn't move by itself, and a unique_ptr can't be copied.
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> LevelUpMenuBuyProbe() {
    auto [probe, state] = MakeDisposeProbe<LevelUpMenuBuyState>();
    probe->Watch(std::as_const(*state).Mode());
    // Purchases travel on a stream apart from the mode, so it needs a watch of its own.
    probe->Watch(state->Bought());
    probe->pokeEveryOperation = [state = state] {
        // Show comes before Buy so that there is an offer to buy. The second Show uses another
        // type, level and price, so it can't pass as a repeat of the first. The short strings only
        // fill the arguments.
        state->Show(PlayerStatusType::Hp, 1, "t", "e", "i", "b", "a", 10);
        state->Buy();
        state->Show(PlayerStatusType::Deck, 2, "t", "e", "i", "b", "a", 20);
    };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> GameOverProbe() {
    auto [probe, state] = MakeDisposeProbe<GameOverState>();
    probe->Watch(state->Mode());
    // Opening the panel is the one operation used here; no close is written.
    probe->pokeEveryOperation = [state = state] { state->ShowPanel(); };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> SelectCardProbe() {
    // This state has the most streams of the group, and each is watched separately: one left out
    // could stay open or keep notifying without failing the test.
    auto [probe, state] = MakeDisposeProbe<SelectCardState>(7, 0, 1);
    probe->Watch(state->CardId());
    probe->Watch(state->Index());
    probe->Watch(state->Mode());
    probe->Watch(state->Enabled());
    probe->Watch(state->SellingPriceVisible());
    probe->Watch(std::as_const(*state).KeepVisible());
    probe->Watch(state->Clicked());
    probe->Watch(state->SelectionChanged());
    probe->pokeEveryOperation = [state = state] {
        state->Toggle();
        state->Unselect();
        state->Select();
        state->SetCardId(9);
        state->SetIndex(0);
        // The card was selected above, so it is unselected again before DisableIfUnselected, whose
        // condition would otherwise not be met. Enable comes last of the three, to undo the
        // disabling.
        state->Unselect();
        state->DisableIfUnselected();
        state->Enable();
        state->KeepVisible().SetValue(true);
    };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> CardPickupProbe() {
    auto [probe, state] = MakeDisposeProbe<CardPickupState>();
    probe->Watch(std::as_const(*state).Mode());
    probe->Watch(state->Picked());
    probe->pokeEveryOperation = [state = state] {
        state->Show({1, 2, 3});
        // Picks position 0 of the three ids just shown, so the pick refers to a card that was
        // offered.
        state->Pick(0, {}, engine::Vector3::One());
        state->Mode().SetValue(CardPickupMode::Hide);
    };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> MergeTutorialProbe() {
    auto [probe, state] = MakeDisposeProbe<MergeTutorialState>();
    probe->Watch(std::as_const(*state).Mode());
    probe->pokeEveryOperation = [state = state] {
        state->Show();
        state->Mode().SetValue(MergeTutorialMode::Hide);
    };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> SortProbe() {
    auto [probe, state] = MakeDisposeProbe<SortState>();
    probe->Watch(state->Order());
    probe->pokeEveryOperation = [state = state] {
        // Several toggles in a row, so that a stream which swallowed the first change and let a
        // later one through would be caught too.
        state->Toggle();
        state->Toggle();
        state->Toggle();
    };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> CarryOverProbe() {
    auto [probe, state] = MakeDisposeProbe<CarryOverState>();
    // Set before the streams are watched, as preparation and not as one of the operations under
    // test. With one card required, the two selections below reach the count and then go past it.
    state->SetRequiredCount(1);
    probe->Watch(std::as_const(*state).Mode());
    probe->Watch(state->SelectedCount());
    probe->pokeEveryOperation = [state = state] {
        // The candidates come first because the selections name their ids. Unselecting 2 then
        // takes the count back down, so it is moved in both directions.
        state->SetCandidates({1, 2});
        state->Select(1);
        state->Select(2);
        state->Unselect(2);
        // Written directly, to cover the writable mode as well as the selection calls.
        state->Mode().SetValue(CarryOverMode::Restart);
    };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> ReadCardListProbe() {
    auto [probe, state] = MakeDisposeProbe<ReadCardListState>();
    probe->Watch(std::as_const(*state).Mode());
    probe->pokeEveryOperation = [state = state] {
        state->Show();
        state->Mode().SetValue(ReadCardListMode::Hide);
    };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> MergeCardProbe() {
    auto [probe, state] = MakeDisposeProbe<MergeCardState>(5, 2, 6, 0);
    probe->Watch(state->SortIndex());
    probe->Watch(std::as_const(*state).Mode());
    probe->Watch(state->Mergeable());
    probe->Watch(state->CardChanged());
    // Takes the place of the probe's own dispose step, so it must call Dispose itself. The flag is
    // then checked after each call, which covers a repeated one too.
    probe->dispose = [state = state] {
        state->Dispose();
        EXPECT_TRUE(state->IsDisposed());
    };
    probe->pokeEveryOperation = [state = state] {
        state->SetMergeSrc();
        state->SetMergeDst();
        state->SetMergeDisable();
        state->SetMergeable(true);
        // Two different indices in a row: whichever one the state holds, at least one of these
        // calls asks for a real change.
        state->SetSortIndex(0);
        state->SetSortIndex(4);
        state->SetCard(6, 3, 0);
        // The setters above change the mode through their own operations; this covers a write from
        // outside to a value none of those names suggests.
        state->Mode().SetValue(MergeMode::MergeEnd);
    };
    return std::move(probe);
}

std::unique_ptr<StateDisposeProbe> MergeCardListProbe() {
    auto [probe, state] = MakeDisposeProbe<MergeCardListState>();
    probe->Watch(state->Mode());
    probe->pokeEveryOperation = [state = state] {
        // Show goes first so that Hide acts on an open list, and Hide gets one of the two ids just
        // shown.
        state->Show({1, 2});
        state->Hide({2});
    };
    return std::move(probe);
}

class MenuStateDispose : public testing::TestWithParam<DisposeCase> {};

TEST_P(MenuStateDispose, CompletesEveryStreamOnceAndSilencesLaterOperations) {
    // Each test makes its own probe and state. The temporary pointer lives until the end of this
    // statement, so the probe is there for the whole check.
    GetParam().make()->ExpectIdempotentDispose();
}

// A state is covered only if it has a probe function and a row here. Within a probe, a stream that
// isn't watched or an operation that isn't called goes unchecked, so a new one must be added there
// by hand.
INSTANTIATE_TEST_SUITE_P(States, MenuStateDispose,
                         testing::Values(DisposeCase{"LevelUpMenuState", LevelUpMenuProbe},
                                         DisposeCase{"LevelUpMenuBuyState", LevelUpMenuBuyProbe},
                                         DisposeCase{"GameOverState", GameOverProbe},
                                         DisposeCase{"SelectCardState", SelectCardProbe},
                                         DisposeCase{"CardPickupState", CardPickupProbe},
                                         DisposeCase{"MergeTutorialState", MergeTutorialProbe},
                                         DisposeCase{"SortState", SortProbe},
                                         DisposeCase{"CarryOverState", CarryOverProbe},
                                         DisposeCase{"ReadCardListState", ReadCardListProbe},
                                         DisposeCase{"MergeCardState", MergeCardProbe},
                                         DisposeCase{"MergeCardListState", MergeCardListProbe}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle
