#pragma once
// One card face's model: which card it shows, the root scale its view fitted to, and the three marks
// its cell switches (focus frame, selling-price mark, keep mark). Made by CardFactory and shared by
// the face's child scope and the cell that asked for it; the face's presenter disposes it when the
// face's view is destroyed. Dispose is idempotent and completes the three flags and the stream.
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace Orrin::Game::Quillon::Battle {

class CardState {
public:
    CardState(int cardId, int index) : cardId_(cardId), index_(index) {}

    int CardId() const { return cardId_; }
    int Index() const { return index_; }

    // The scale the view gave its root when it fitted; (1, 1, 1) until then.
    engine::Vector3 RootScale() const { return rootScale_; }
    void SetRootScale(engine::Vector3 scale) { rootScale_ = scale; }

    // All three start false; a subscriber gets the current value at once, then every change.
    engine::ReactiveProperty<bool>& Focus() { return focus_; }
    engine::ReactiveProperty<bool>& SellingPriceVisible() { return sellingPriceVisible_; }
    engine::ReactiveProperty<bool>& KeepVisible() { return keepVisible_; }

    // RequestDestroy emits once on DestroyRequested; the face destroys its view if it still has one.
    const engine::Subject<engine::Unit>& DestroyRequested() const { return destroyRequested_; }
    void RequestDestroy();

    void Dispose();
    bool IsDisposed() const { return destroyRequested_.IsDisposed(); }

private:
    int cardId_;
    int index_;
    engine::Vector3 rootScale_ = engine::Vector3::One();
    engine::ReactiveProperty<bool> focus_{false};
    engine::ReactiveProperty<bool> sellingPriceVisible_{false};
    engine::ReactiveProperty<bool> keepVisible_{false};
    engine::Subject<engine::Unit> destroyRequested_;
};

} // namespace Orrin::Game::Quillon::Battle
