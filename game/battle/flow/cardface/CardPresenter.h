#pragma once
// Drives one card face from its state: places the view under the cell's card root, shows the card,
// passes the three marks on and destroys the view when the state asks. Made only by the face's
// child scope (CardFactory), so it lives as long as the view; Dispose cancels its own work and
// disposes the state.
#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"

namespace Orrin::Game::Quillon::Battle {

class CardInitParam;
class CardState;
class CardView;

class CardPresenter final : public engine::Object {
public:
    using InjectDeps = engine::di::Deps<CardView, CardState, const CardInitParam>;
    CardPresenter(CardView& view, CardState& state, const CardInitParam& param);
    void Dispose();

private:
    engine::Ref<CardView> view_; // dropped when the state asks for the face to go
    CardState& state_;           // the child scope holds the state for this presenter's life
    engine::CancellationTokenSource cancellation_;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle
