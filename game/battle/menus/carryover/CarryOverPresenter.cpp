#include "game/battle/menus/carryover/CarryOverPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/menus/cardsort/CardKeyPairComparer.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/carryover/CarryOverView.h"
#include "game/battle/menus/selectcard/SelectCardInitParam.h"
#include "game/battle/menus/selectcard/SelectCardState.h"
#include "game/battle/menus/selectcard/SelectCardView.h"
#include "game/master/CardData.h"
#include "game/time/GameTime.h"

namespace Orrin::Game::Quillon::Battle {

CarryOverPresenter::CarryOverPresenter(CarryOverView& view, CarryOverState& state,
                                       ISelectCardFactory& selectCardFactory, SortState& sortState)
    : view_(view), state_(state), selectCardFactory_(selectCardFactory), sortState_(sortState) {
    // The view hides itself before its first frame, so the initial Hide is not acted on.
    disposables_.Add(
        state.Mode().AsObservable().Skip(1).Subscribe([this](CarryOverMode mode) { OnModeChanged(mode); }));
    disposables_.Add(state.SelectedCount().Subscribe([this](int count) {
        if (CarryOverView* window = view_.Get()) {
            window->SetCount(count, state_.RequiredCount());
        }
    }));
    disposables_.Add(sortState.Order().Subscribe([this](SortOrder order) { SortCards(order); }));
}

void CarryOverPresenter::SortCards(SortOrder order) {
    const CardKeyPairComparer comparer(order == SortOrder::Ascending);
    std::stable_sort(_cards.begin(), _cards.end(),
                     [&comparer](const ISelectCardFactory::Created& x, const ISelectCardFactory::Created& y) {
                         return comparer({x.State->Level(), x.State->CardId().Value()},
                                         {y.State->Level(), y.State->CardId().Value()});
                     });
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i].State->SetIndex(static_cast<int>(i));
        if (SelectCardView* cell = _cards[i].View.Get()) {
            cell->GetSceneObject().SetName(CellNamePrefix + std::to_string(i));
        }
    }
}

void CarryOverPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    if (holding_) {
        holding_ = false;
        GameTime::ReleaseNormalSpeed();
    }
    state_.Dispose();
}

void CarryOverPresenter::OnModeChanged(CarryOverMode mode) {
    if (disposed_) {
        return;
    }
    switch (mode) {
    case CarryOverMode::Show:
        if (buildStarted_) {
            // The window opens once per battle scene: a second set of candidates would stack a
            // second set of cells on the first.
            engine::Log::Warning("the carry-over window is already open; its cells stay as they are", this);
            break;
        }
        buildStarted_ = true;
        holding_ = true;
        GameTime::HoldNormalSpeed();
        BuildCellsAsync(cancellation_.Token()).Forget();
        break;
    case CarryOverMode::Selecting:
        for (const ISelectCardFactory::Created& cell : _cards) {
            cell.State->Enable();
        }
        break;
    case CarryOverMode::AllSelected:
        for (const ISelectCardFactory::Created& cell : _cards) {
            cell.State->DisableIfUnselected();
        }
        break;
    case CarryOverMode::Hide:
    case CarryOverMode::Restart: // the battle flow takes over and reloads the scene
    case CarryOverMode::Count:
        break;
    }
}

bool CarryOverPresenter::SelectionComplete() const {
    return state_.SelectedCount().Value() >= state_.RequiredCount();
}

void CarryOverPresenter::OnRestart() {
    // The mask keeps restart from being tapped with a wrong count, but a click can still reach it (a
    // pointer that went down before the count changed, a scripted click): the count is checked here.
    const int kept = state_.SelectedCount().Value();
    if (kept != state_.RequiredCount()) {
        engine::Log::Warning(fmt::format("the carry-over's restart came with {} cards kept of {}; it waits",
                                         kept, state_.RequiredCount()),
                             this);
        return;
    }
    state_.Mode().SetValue(CarryOverMode::Restart);
}

engine::Task<void> CarryOverPresenter::BuildCellsAsync(engine::CancellationToken ct) {
    if (CarryOverView* window = view_.Get()) {
        window->Show([this] { OnRestart(); });
        window->SetCount(state_.SelectedCount().Value(), state_.RequiredCount());
    }
    const std::vector<int> ids = state_.CandidateIds();
    std::vector<std::shared_ptr<const Game::CardData>> cards;
    cards.reserve(ids.size());
    for (int id : ids) {
        if (auto card = Game::CardData::FindById(id)) {
            cards.push_back(std::move(card));
        } else {
            engine::Log::Error(fmt::format("the carry-over window finds no card {}; it is left out", id),
                               this);
        }
    }

    for (std::size_t i = 0; i < cards.size(); ++i) {
        CarryOverView* window = view_.Get();
        if (window == nullptr) {
            co_return; // the scene is going
        }
        const int index = static_cast<int>(_cards.size());
        SelectCardInitParam param(cards[i], index, window->CardRoot(), CardScale, true);
        ISelectCardFactory::Created created;
        try {
            created = co_await selectCardFactory_.Create(std::move(param), ct);
        } catch (const engine::OperationCanceled&) {
            co_return; // the window scope ended
        } catch (const std::exception& error) {
            // The cells made so far stay and can still be kept.
            engine::Log::Error(
                fmt::format("the carry-over window stops at card {}: {}", cards[i]->ID(), error.what()),
                this);
            co_return;
        }
        SelectCardView* cell = created.View.Get();
        if (ct.IsCancellationRequested() || cell == nullptr || !created.State) {
            if (cell != nullptr) {
                engine::SceneObject::Destroy(cell->GetSceneObject());
            }
            co_return;
        }
        cell->GetSceneObject().SetName(CellNamePrefix + std::to_string(index));
        created.State->SelectionChanged()
            .Subscribe([this](const SelectCardState::SelectionChange& change) {
                if (change.Mode == SelectionMode::Selected) {
                    state_.Select(change.CardId);
                } else {
                    state_.Unselect(change.CardId);
                }
            })
            .AddTo(*cell);
        // A cell that comes once the selection is complete (cards kept while the rest were still
        // being made, or nothing to keep at all) is no more selectable than the cells before it.
        if (SelectionComplete()) {
            created.State->DisableIfUnselected();
        }
        _cards.push_back(std::move(created));
    }

    SortCards(sortState_.GetOrder());
}

} // namespace Orrin::Game::Quillon::Battle
