#pragma once
// Runs the one-time merge tutorial popup for the battle: a Show of MergeTutorialState (the initial
// value ignored) opens the popup only while the battle save record says the tutorial was never
// shown, and marks it shown at that moment (in memory: the flow's next save writes it); OK writes
// Hide, which closes it. It pauses nothing. A singleton of the battle scope, made by the main
// canvas's injection; Dispose (idempotent) ends its subscription and disposes the state.
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/menus/mergetutorial/MergeTutorialMode.h"

namespace Orrin::Game {
class SaveDataManager;
}

namespace Orrin::Game::Quillon::Battle {

class MergeTutorialState;
class MergeTutorialView;

class MergeTutorialPresenter final {
public:
    using InjectDeps = engine::di::Deps<MergeTutorialView, MergeTutorialState, Game::SaveDataManager>;
    // The scopes hold the state and the save manager for longer than this presenter lives; the view
    // is the scene's and is read through a weak handle.
    MergeTutorialPresenter(MergeTutorialView& view, MergeTutorialState& state,
                           Game::SaveDataManager& saveData);
    MergeTutorialPresenter(const MergeTutorialPresenter&) = delete;
    MergeTutorialPresenter& operator=(const MergeTutorialPresenter&) = delete;

    void Dispose();

private:
    void OnModeChanged(MergeTutorialMode mode);

    engine::Ref<MergeTutorialView> view_;
    MergeTutorialState& state_;
    Game::SaveDataManager& saveData_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle
