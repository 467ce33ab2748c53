#pragma once
// Whether the level-up menu is open, and how. One instance in the battle scope, shared by the battle
// flow (which opens the menu at a run's first wave and goes on when it reads Hide) and the menu's
// presenter (which shows and hides the view and writes Hide from the start button). The presenter
// disposes it at the scope's end; Dispose is idempotent.
#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/menus/levelup/LevelUpMenuDisplayMode.h"

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuState {
public:
    LevelUpMenuState() = default;

    // Starts at Hide. A subscriber gets the current value at once, then every change; writing the
    // value it holds notifies nobody. The start button writes Hide here.
    engine::ReactiveProperty<LevelUpMenuDisplayMode>& Mode() { return mode_; }
    engine::ReadOnlyReactiveProperty<LevelUpMenuDisplayMode>& Mode() const { return mode_; }

    void Show() { mode_.SetValue(LevelUpMenuDisplayMode::Show); }
    void ShowStartButtonOnly() { mode_.SetValue(LevelUpMenuDisplayMode::ShowStartButtonOnly); }

    // Completes Mode once; later calls do nothing, later writes are stored and notify nobody.
    void Dispose() { mode_.Dispose(); }

private:
    engine::ReactiveProperty<LevelUpMenuDisplayMode> mode_{LevelUpMenuDisplayMode::Hide};
};

} // namespace Orrin::Game::Quillon::Battle
