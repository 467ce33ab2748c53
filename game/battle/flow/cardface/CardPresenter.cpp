/*
 * Connects one face's state to its view: construction places and fills the view, then subscribes,
 * so the flags' current values are applied to a face already set up. Flags and the destroy request
 * flow from state to view, and the fitted root scale flows back.
 */
#include "game/battle/flow/cardface/CardPresenter.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/flow/cardface/CardInitParam.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/CardView.h"

namespace Orrin::Game::Quillon::Battle {

CardPresenter::CardPresenter(CardView& view, CardState& state, const CardInitParam& param)
    : view_(view), state_(state) {
    view.SetParent(param.Parent(), false);
    view.AddObjectToRoot(param.RootObject());
    const Game::CardData& card = *param.CardData();
    // The last argument is true for a card whose LevelUpCardID is 0 or negative.
    view.Setup(card.AssetLabel(), card.Level(), card.Damage(), card.SellingPrice(),
               card.LevelUpCardID() <= 0);

    // Each handler reads the view through its handle: the state may outlive the view.
    auto show = [this](void (CardView::*set)(bool)) {
        return [this, set](bool visible) {
            if (CardView* live = view_.Get()) {
                (live->*set)(visible);
            }
        };
    };
    disposables_.Add(state.Focus().Subscribe(show(&CardView::SetFocus)));
    disposables_.Add(state.SellingPriceVisible().Subscribe(show(&CardView::SetSellingPriceVisible)));
    disposables_.Add(state.KeepVisible().Subscribe(show(&CardView::SetKeepVisible)));
    disposables_.Add(state.DestroyRequested().Subscribe([this](engine::Unit) {
        if (CardView* live = view_.Get()) {
            engine::SceneObject::Destroy(live->GetSceneObject());
        }
        // With the handle empty, a second request or a later flag change finds no view and does
        // nothing.
        view_.Reset();
    }));
    disposables_.Add(view.OnRootScaleChanged([this](engine::Vector3 scale) { state_.SetRootScale(scale); }));
}

void CardPresenter::Dispose() {
    cancellation_.Cancel();
    cancellation_.Dispose();
    // The subscriptions end before the state does, so disposing the state reaches none of the
    // handlers above.
    disposables_.Dispose();
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle
