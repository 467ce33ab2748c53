#pragma once
// Whether the game-over panel is shown. One instance in the battle scope: the battle flow shows the
// panel at its game-over step and nothing hides it again; the panel's presenter (in the panel's
// window scope) follows Mode. Both the presenter and the battle scope dispose it at their ends, so
// Dispose is idempotent.
#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/menus/gameover/GameOverDisplayMode.h"

namespace Orrin::Game::Quillon::Battle {

class GameOverState {
public:
    GameOverState() = default;

    // Starts at Hide. A subscriber gets the current value at once, then every change; writing the
    // value it holds notifies nobody, so a second ShowPanel changes nothing.
    engine::ReadOnlyReactiveProperty<GameOverDisplayMode>& Mode() const { return mode_; }

    void ShowPanel() { mode_.SetValue(GameOverDisplayMode::Show); }

    // Completes Mode once; later calls do nothing, later writes are stored and notify nobody.
    void Dispose() { mode_.Dispose(); }

private:
    engine::ReactiveProperty<GameOverDisplayMode> mode_{GameOverDisplayMode::Hide};
};

} // namespace Orrin::Game::Quillon::Battle
