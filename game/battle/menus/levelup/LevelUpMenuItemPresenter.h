#pragma once
// Connects one level-up menu row's view to its state: at construction it names the row by its
// index, places it under the menu's item root with its title and icon, and turns the view's clicks
// into the state's Clicked. Scoped in the row's child scope, which ends with the view; Dispose
// (idempotent) cancels its own source, drops the view's click action and disposes the state.
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuItemInitParam;
class LevelUpMenuItemState;
class LevelUpMenuItemView;

class LevelUpMenuItemPresenter final {
public:
    // The row is named this followed by its index: Item0, Item1, Item2.
    static constexpr const char* NamePrefix = "Item";

    using InjectDeps =
        engine::di::Deps<const LevelUpMenuItemInitParam, LevelUpMenuItemView, LevelUpMenuItemState>;
    // The child scope holds the param, the view and the state for longer than this presenter lives.
    LevelUpMenuItemPresenter(const LevelUpMenuItemInitParam& param, LevelUpMenuItemView& view,
                             LevelUpMenuItemState& state);
    LevelUpMenuItemPresenter(const LevelUpMenuItemPresenter&) = delete;
    LevelUpMenuItemPresenter& operator=(const LevelUpMenuItemPresenter&) = delete;

    void Dispose();

private:
    engine::Ref<LevelUpMenuItemView> view_;
    LevelUpMenuItemState& state_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
