#pragma once
// The battle scope's selectable card cell factory (a singleton registered .As<ISelectCardFactory>()).
// It loads the cell's template once, under its own token rather than a caller's, and forgets a load
// that failed or was cancelled, so a later Create tries again; a caller's cancellation ends that
// caller's wait only. It owns nothing it creates: each cell's child scope ends with its view.
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/menus/selectcard/ISelectCardFactory.h"

namespace Orrin::Game::Quillon::Battle {

class SelectCardFactory final : public engine::Object, public ISelectCardFactory {
public:
    SelectCardFactory();
    // The battle scope's resolver: the cells' child scopes open under it.
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; }

    engine::Task<Created> Create(SelectCardInitParam param, engine::CancellationToken ct) override;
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
