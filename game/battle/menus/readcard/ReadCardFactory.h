#pragma once
// The deck card list's cell factory (a singleton of the list's window scope, registered
// .As<IReadCardFactory>()). It loads the cell asset once, under its own token rather than a
// caller's, and forgets a load that failed or was cancelled, so a later Create tries again; a
// caller's cancellation ends that caller's wait only. It owns nothing it creates: each cell's child
// scope ends with its view.
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/menus/readcard/IReadCardFactory.h"

namespace Orrin::Game::Quillon::Battle {

class ReadCardFactory final : public engine::Object, public IReadCardFactory {
public:
    ReadCardFactory();
    // The window scope's resolver: the cells' child scopes open under it, so the face factory and
    // the shared states resolve from the battle scope above it.
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; }

    // Also faults with engine::Error for a param without a card.
    engine::Task<Created> Create(ReadCardInitParam param, engine::CancellationToken ct) override;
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
