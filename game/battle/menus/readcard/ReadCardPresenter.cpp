/*
 * Places one cell in the grid, loads its face in the background and keeps its sibling position in
 * step with the state's sort index. The constructor starts all three; Dispose stops the load and
 * the subscription, then disposes the state.
 */
#include "game/battle/menus/readcard/ReadCardPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/cardface/CardInitParam.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/readcard/ReadCardInitParam.h"
#include "game/battle/menus/readcard/ReadCardState.h"
#include "game/battle/menus/readcard/ReadCardView.h"
#include "game/master/CardData.h"

namespace Orrin::Game::Quillon::Battle {

ReadCardPresenter::ReadCardPresenter(ReadCardView& view, ReadCardState& state,
                                     const ReadCardInitParam& initParam, ICardFactory& cardFactory)
    : view_(view), state_(state), cardFactory_(cardFactory) {
    // Not awaited, so LoadFaceAsync has to deal with its own failures; the cell can be placed and
    // sorted before its face arrives.
    LoadFaceAsync(initParam.Data(), cancellation_.Token()).Forget();
    view.SetParent(initParam.Parent(), false);
    view.Setup(initParam.Scale());
    // Comes after SetParent, because the current index arrives during Subscribe and must count
    // among the grid's children. A negative index becomes 0: cast directly, -1 would turn into the
    // largest size_t.
    disposables_.Add(state.SortIndex().Subscribe([this](int index) {
        if (ReadCardView* cell = view_.Get()) {
            cell->GetSceneObject().SetSiblingIndex(index < 0 ? 0 : static_cast<std::size_t>(index));
        }
    }));
}

void ReadCardPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // Cancelled before the source is disposed, so a face load still running can end through its
    // OperationCanceled branch.
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    state_.Dispose();
}

engine::Task<void> ReadCardPresenter::LoadFaceAsync(std::shared_ptr<const Game::CardData> data,
                                                    engine::CancellationToken ct) {
    // A view already gone counts as a missing card root.
    ReadCardView* view = view_.Get();
    engine::RectTransform* root = view != nullptr ? view->CardRootTransform() : nullptr;
    if (root == nullptr || !data) {
        engine::Log::Error("a deck list cell has no card root or no card; it shows no face", this);
        co_return;
    }
    try {
        // The face belongs to the card root from here on: it goes with the cell.
        co_await cardFactory_.Create(CardInitParam(std::move(data), *root, 0, true), ct);
    } catch (const engine::OperationCanceled&) {
        // The cell went first.
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("a deck list cell shows no face: ") + error.what(), this);
    }
}

} // namespace Orrin::Game::Quillon::Battle
