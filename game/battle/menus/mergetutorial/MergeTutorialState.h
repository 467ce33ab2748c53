#pragma once
// Whether the merge tutorial popup is asked for. One instance in the battle scope: the merge card
// list asks for it (Show) shortly after it opens; the popup's presenter decides from the save
// whether anything is shown, and its OK button writes Hide. Once the tutorial has been seen a Show
// stays Show, so later requests change nothing. The presenter disposes it at the scope's end;
// Dispose is idempotent.
#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/menus/mergetutorial/MergeTutorialMode.h"

namespace Orrin::Game::Quillon::Battle {

class MergeTutorialState {
public:
    MergeTutorialState() = default;

    // Starts at Hide. A subscriber gets the current value at once, then every change; writing the
    // value it holds notifies nobody. The OK button writes Hide here.
    engine::ReactiveProperty<MergeTutorialMode>& Mode() { return mode_; }
    engine::ReadOnlyReactiveProperty<MergeTutorialMode>& Mode() const { return mode_; }

    void Show() { mode_.SetValue(MergeTutorialMode::Show); }

    // Completes Mode once; later calls do nothing, later writes are stored and notify nobody.
    void Dispose() { mode_.Dispose(); }

private:
    engine::ReactiveProperty<MergeTutorialMode> mode_{MergeTutorialMode::Hide};
};

} // namespace Orrin::Game::Quillon::Battle
