#pragma once
// The game-over panel's scope, on its own object beside the panel so that it builds while the panel
// hides itself. It builds once, before its first frame, under the battle scene's scope and
// registers the panel's view, its presenter and the entry point that makes the presenter;
// GameOverState resolves from the battle scope. In a scene without a battle scope it registers
// nothing, and the panel stays hidden. The view is the scene's, held by a weak handle; the template
// sets it.
#include "engine/core/Ref.h"
#include "game/app/ChildLifetimeScopeBase.h"

namespace Orrin::Game::Quillon::Battle {

class GameOverView;

class GameOverLifetimeScope final : public Game::ChildLifetimeScopeBase {
public:
    void SetFields(GameOverView* gameOverView) { _gameOverView = gameOverView; }
    GameOverView* View() const { return _gameOverView.Get(); }

protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

private:
    engine::Ref<GameOverView> _gameOverView;
};

} // namespace Orrin::Game::Quillon::Battle
