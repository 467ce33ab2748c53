#include "game/battle/menus/gameover/GameOverLifetimeScope.h"

#include "engine/core/Error.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "game/app/SceneScopeFinder.h"
#include "game/battle/menus/gameover/GameOverEntryPoint.h"
#include "game/battle/menus/gameover/GameOverPresenter.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/gameover/GameOverView.h"

namespace Orrin::Game::Quillon::Battle {

void GameOverLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    GameOverView* view = _gameOverView.Get();
    if (view == nullptr) {
        // Logged by the failed build with this scope as context.
        throw engine::Error("the game-over panel's scope lacks its panel", DebugName());
    }
    // The panel follows the battle's game over: a canvas without a battle scope (a shop or unit test
    // scene) has no state to follow, so its panel makes nothing, says nothing and stays hidden.
    if (Game::SceneScopeFinder::FindSceneRootScope(this) == nullptr) {
        return;
    }
    builder.RegisterInstance(*view);
    builder.Register<GameOverPresenter>(Lifetime::Singleton);
    builder.RegisterEntryPoint<GameOverEntryPoint>();
}

} // namespace Orrin::Game::Quillon::Battle
