#pragma once
// The battle scope's player factory (a singleton registered .As<IPlayerFactory>()). It loads the
// player's template once, under its own token rather than a caller's, and forgets a load that failed
// or was cancelled, so a later Create tries again; a caller's cancellation ends that caller's wait
// only. It keeps the template for its whole life and owns nothing it creates: the player's child
// scope ends with the player's view.
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/units/player/IPlayerFactory.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerFactory final : public engine::Object, public IPlayerFactory {
public:
    PlayerFactory();
    // The battle scope's resolver: the player's child scope opens under it.
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; }

    engine::Task<std::shared_ptr<PlayerState>> Create(PlayerInitParam param,
                                                      engine::CancellationToken ct) override;
    // Cancels a template load still running (its waiting Creates end with OperationCanceled) and
    // refuses later Creates. Idempotent.
    void Dispose();

private:
    engine::Task<std::shared_ptr<engine::ObjectTemplate>> LoadTemplateAsync(engine::CancellationToken ct);

    engine::di::Resolver* resolver_ = nullptr; // valid for this factory's life: the scope made it
    engine::CancellationTokenSource loadCancellation_;
    engine::AsyncLazy<std::shared_ptr<engine::ObjectTemplate>> template_;
};

} // namespace Orrin::Game::Quillon::Battle
