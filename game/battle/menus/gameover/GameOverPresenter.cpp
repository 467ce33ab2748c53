/*
 * Forwards changes of the game-over mode to the view's active state: the constructor does all the
 * wiring, and Dispose only ends the stream behind it.
 */
#include "game/battle/menus/gameover/GameOverPresenter.h"

#include "engine/reactive/Subscription.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/gameover/GameOverView.h"

namespace Orrin::Game::Quillon::Battle {

GameOverPresenter::GameOverPresenter(GameOverView& view, GameOverState& state) : view_(view), state_(state) {
    // The callback captures this handle, not the presenter, so a change arriving once the view is
    // gone finds null and does nothing.
    engine::Ref<GameOverView> panel(view);
    state.Mode()
        .AsObservable()
        .Skip(1)
        .Subscribe([panel](GameOverDisplayMode mode) {
            if (GameOverView* target = panel.Get()) {
                target->SetActive(mode == GameOverDisplayMode::Show);
            }
        })
        .AddTo(view);
}

void GameOverPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle
