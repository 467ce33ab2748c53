#pragma once
// Binds a card list window's sort button to the window's SortState: a click toggles the order, and
// the button's icon follows every value of it, the current one at once. Scoped in the window's
// scope; Dispose (idempotent) ends its work, clears the view's callback and disposes the state,
// which the scope holds for longer than this presenter lives. The icon's subscription is owned by
// the view and ends with it.
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"

namespace Orrin::Game::Quillon::Battle {

class SortButtonView;
class SortState;

class SortButtonPresenter final {
public:
    using InjectDeps = engine::di::Deps<SortButtonView, SortState>;
    SortButtonPresenter(SortButtonView& view, SortState& state);
    SortButtonPresenter(const SortButtonPresenter&) = delete;
    SortButtonPresenter& operator=(const SortButtonPresenter&) = delete;

    void Dispose();

private:
    engine::Ref<SortButtonView> view_;
    SortState& state_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
