#pragma once
// The merge card list's cell factory (a singleton of the list's window scope, registered
// .As<IMergeCardFactory>()). The first Create starts the one load of the cell asset, under the
// factory's own token rather than a caller's, and every later Create waits for that same load; a
// load that failed or was cancelled is forgotten, so the next Create tries again. The loaded asset
// is kept for the factory's life. It owns nothing it creates: each cell's child scope ends with
// its view.
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/menus/mergecard/IMergeCardFactory.h"

namespace Orrin::Game::Quillon::Battle {

class MergeCardFactory final : public engine::Object, public IMergeCardFactory {
public:
    MergeCardFactory();
    // The window scope's resolver: the cells' child scopes open under it, so the face factory and
    // the save manager resolve from the scopes above it.
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; }

    // Also faults with engine::Error for a param without a card.
    engine::Task<Created> Create(MergeCardInitParam param, engine::CancellationToken ct) override;
    // Cancels a load still running (its waiting Creates end with OperationCanceled) and refuses
    // later Creates. Idempotent.
    void Dispose();

private:
    engine::Task<std::shared_ptr<engine::ObjectTemplate>> LoadTemplateAsync(engine::CancellationToken ct);

    engine::di::Resolver* resolver_ = nullptr; // valid for this factory's life: the scope made it
    engine::CancellationTokenSource loadCancellation_;
    engine::AsyncLazy<std::shared_ptr<engine::ObjectTemplate>> template_;
};

} // namespace Orrin::Game::Quillon::Battle
