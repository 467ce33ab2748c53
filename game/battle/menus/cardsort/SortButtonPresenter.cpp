#include "game/battle/menus/cardsort/SortButtonPresenter.h"

#include "engine/reactive/Subscription.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/cardsort/SortState.h"

namespace Orrin::Game::Quillon::Battle {

SortButtonPresenter::SortButtonPresenter(SortButtonView& view, SortState& state)
    : view_(view), state_(state) {
    view.Setup([this] { state_.Toggle(); });
    // The view's own handle: the subscription lives on the view, so it must not reach a view
    // that is going.
    engine::Ref<SortButtonView> target(view);
    state.Order()
        .Subscribe([target](SortOrder order) {
            if (SortButtonView* shown = target.Get()) {
                shown->SetSortType(order);
            }
        })
        .AddTo(view);
}

void SortButtonPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    // The view may outlive this presenter; its clicks must not reach it afterwards.
    if (SortButtonView* view = view_.Get()) {
        view->Setup(nullptr);
    }
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle
