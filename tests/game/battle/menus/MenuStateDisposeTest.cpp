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

#include "engine/reactive/Subscription.h"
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

namespace Orrin::Game::Quillon::Battle {
namespace {

// One state under test: every stream subscribed, counting values and completions.
struct Probe {
    std::shared_ptr<void> state;
    std::vector<engine::Subscription> subs;
    int values = 0;
    int completions = 0;
    int streams = 0;
    std::function<void()> dispose;
    std::function<void()> pokeEveryOperation;

    template <class Source> void Watch(const Source& source) {
        ++streams;
        subs.push_back(source.Subscribe([this](const auto&) { ++values; }, [this] { ++completions; }));
    }
};

template <class State, class... Args>
std::pair<std::unique_ptr<Probe>, std::shared_ptr<State>> Make(Args... args) {
    auto probe = std::make_unique<Probe>();
    auto state = std::make_shared<State>(args...);
    probe->state = state;
    probe->dispose = [state] { state->Dispose(); };
    return {std::move(probe), state};
}

std::unique_ptr<Probe> LevelUpMenuProbe() {
    auto [probe, state] = Make<LevelUpMenuState>();
    probe->Watch(std::as_const(*state).Mode());
    probe->pokeEveryOperation = [state = state] {
        state->Show();
        state->ShowStartButtonOnly();
        state->Mode().SetValue(LevelUpMenuDisplayMode::Hide);
    };
    return std::move(probe);
}

std::unique_ptr<Probe> LevelUpMenuBuyProbe() {
    auto [probe, state] = Make<LevelUpMenuBuyState>();
    probe->Watch(std::as_const(*state).Mode());
    probe->Watch(state->Bought());
    probe->pokeEveryOperation = [state = state] {
        state->Show(PlayerStatusType::Hp, 1, "t", "e", "i", "b", "a", 10);
        state->Buy();
        state->Show(PlayerStatusType::Deck, 2, "t", "e", "i", "b", "a", 20);
    };
    return std::move(probe);
}

std::unique_ptr<Probe> GameOverProbe() {
    auto [probe, state] = Make<GameOverState>();
    probe->Watch(state->Mode());
    probe->pokeEveryOperation = [state = state] { state->ShowPanel(); };
    return std::move(probe);
}

std::unique_ptr<Probe> SelectCardProbe() {
    auto [probe, state] = Make<SelectCardState>(7, 0, 1);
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
        state->Unselect();
        state->DisableIfUnselected();
        state->Enable();
        state->KeepVisible().SetValue(true);
    };
    return std::move(probe);
}

std::unique_ptr<Probe> CardPickupProbe() {
    auto [probe, state] = Make<CardPickupState>();
    probe->Watch(std::as_const(*state).Mode());
    probe->Watch(state->Picked());
    probe->pokeEveryOperation = [state = state] {
        state->Show({1, 2, 3});
        state->Pick(0, {}, engine::Vector3::One());
        state->Mode().SetValue(CardPickupMode::Hide);
    };
    return std::move(probe);
}

std::unique_ptr<Probe> MergeTutorialProbe() {
    auto [probe, state] = Make<MergeTutorialState>();
    probe->Watch(std::as_const(*state).Mode());
    probe->pokeEveryOperation = [state = state] {
        state->Show();
        state->Mode().SetValue(MergeTutorialMode::Hide);
    };
    return std::move(probe);
}

std::unique_ptr<Probe> SortProbe() {
    auto [probe, state] = Make<SortState>();
    probe->Watch(state->Order());
    probe->pokeEveryOperation = [state = state] {
        state->Toggle();
        state->Toggle();
        state->Toggle();
    };
    return std::move(probe);
}

std::unique_ptr<Probe> CarryOverProbe() {
    auto [probe, state] = Make<CarryOverState>();
    state->SetRequiredCount(1);
    probe->Watch(std::as_const(*state).Mode());
    probe->Watch(state->SelectedCount());
    probe->pokeEveryOperation = [state = state] {
        state->SetCandidates({1, 2});
        state->Select(1);
        state->Select(2);
        state->Unselect(2);
        state->Mode().SetValue(CarryOverMode::Restart);
    };
    return std::move(probe);
}

std::unique_ptr<Probe> ReadCardListProbe() {
    auto [probe, state] = Make<ReadCardListState>();
    probe->Watch(std::as_const(*state).Mode());
    probe->pokeEveryOperation = [state = state] {
        state->Show();
        state->Mode().SetValue(ReadCardListMode::Hide);
    };
    return std::move(probe);
}

std::unique_ptr<Probe> MergeCardProbe() {
    auto [probe, state] = Make<MergeCardState>(5, 2, 6, 0);
    probe->Watch(state->SortIndex());
    probe->Watch(std::as_const(*state).Mode());
    probe->Watch(state->Mergeable());
    probe->Watch(state->CardChanged());
    probe->dispose = [state = state] {
        state->Dispose();
        EXPECT_TRUE(state->IsDisposed());
    };
    probe->pokeEveryOperation = [state = state] {
        state->SetMergeSrc();
        state->SetMergeDst();
        state->SetMergeDisable();
        state->SetMergeable(true);
        state->SetSortIndex(0);
        state->SetSortIndex(4);
        state->SetCard(6, 3, 0);
        state->Mode().SetValue(MergeMode::MergeEnd);
    };
    return std::move(probe);
}

std::unique_ptr<Probe> MergeCardListProbe() {
    auto [probe, state] = Make<MergeCardListState>();
    probe->Watch(state->Mode());
    probe->pokeEveryOperation = [state = state] {
        state->Show({1, 2});
        state->Hide({2});
    };
    return std::move(probe);
}

struct DisposeCase {
    const char* name;
    std::unique_ptr<Probe> (*make)();
};
void PrintTo(const DisposeCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuStateDispose : public testing::TestWithParam<DisposeCase> {};

TEST_P(MenuStateDispose, CompletesEveryStreamOnceAndSilencesLaterOperations) {
    std::unique_ptr<Probe> probe = GetParam().make();
    probe->values = 0;
    probe->dispose();
    EXPECT_EQ(probe->completions, probe->streams);
    probe->dispose();
    EXPECT_EQ(probe->completions, probe->streams);
    probe->pokeEveryOperation();
    EXPECT_EQ(probe->values, 0);
    EXPECT_EQ(probe->completions, probe->streams);
}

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
