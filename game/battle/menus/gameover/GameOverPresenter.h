#pragma once
// Connects the game-over panel to GameOverState: from the first change on (the initial value is
// ignored, so the panel stays as the view left itself, hidden) Show opens the panel and Hide closes
// it. It pauses and holds nothing; the battle flow does that at its game-over step. One per panel
// scope, made by the scope's entry point. The subscription lives as long as the view and reaches
// only the view, so it outlives this presenter harmlessly; Dispose (idempotent) disposes the state's
// Mode, which ends it.
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "game/battle/menus/gameover/GameOverDisplayMode.h"

namespace Orrin::Game::Quillon::Battle {

class GameOverState;
class GameOverView;

class GameOverPresenter final {
public:
    using InjectDeps = engine::di::Deps<GameOverView, GameOverState>;
    // The battle scope holds the state for longer than this presenter lives; the view is the
    // scene's and is read through a weak handle.
    GameOverPresenter(GameOverView& view, GameOverState& state);
    GameOverPresenter(const GameOverPresenter&) = delete;
    GameOverPresenter& operator=(const GameOverPresenter&) = delete;

    void Dispose();

private:
    engine::Ref<GameOverView> view_;
    GameOverState& state_;
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
