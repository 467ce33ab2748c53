/*
 * Turns an attack's parameters into a live object in three stages: wait for the address's shared
 * template, instantiate its view, then open a child scope that joins the view to its state and
 * presenter. Disposal can happen while a Create is waiting, so the disposed flag is tested on both
 * sides of the wait.
 */
#include "game/battle/units/enemyattack/EnemyAttackFactory.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/units/enemyattack/EnemyAttackPresenter.h"
#include "game/battle/units/enemyattack/EnemyAttackState.h"
#include "game/battle/units/enemyattack/EnemyAttackView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

engine::Task<EnemyAttackFactory::AttackTemplate>
EnemyAttackFactory::LoadTemplateAsync(std::string address, engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(std::move(address), ct, true);
}

engine::AsyncLazy<EnemyAttackFactory::AttackTemplate>&
EnemyAttackFactory::LoadFor(const std::string& address) {
    // An entry is made without starting anything by hand; the load begins through the lazy's Get.
    // The lambda copies the address, because it may run after the caller's reference has gone.
    auto found = attacks_.find(address);
    if (found == attacks_.end()) {
        auto start = [this, address] { return LoadTemplateAsync(address, cancellation_.Token()); };
        auto lazy = std::make_unique<engine::AsyncLazy<AttackTemplate>>(std::move(start),
                                                                        engine::LazyFailures::Forget);
        found = attacks_.emplace(address, std::move(lazy)).first;
    }
    return *found->second;
}

engine::Task<IEnemyAttackFactory::Created> EnemyAttackFactory::Create(EnemyAttackInitParam param,
                                                                      engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    // Tested before the resolver, because Dispose also clears that pointer. An ended factory thus
    // reports cancellation rather than the error meant for a missing injection.
    if (disposed_) {
        throw engine::OperationCanceled("the enemy attack factory has ended");
    }
    if (resolver_ == nullptr) {
        throw engine::Error("the factory was made outside a scope", "EnemyAttackFactory::Create");
    }

    // Every Create of the address shares the one load; this caller's token ends only its own wait.
    AttackTemplate attackTemplate = co_await LoadFor(param.AssetAddress()).Get(ct);
    ct.ThrowIfCancellationRequested();
    // Dispose may have run during the wait, and the resolver dereferenced below would then be
    // null.
    if (disposed_) {
        throw engine::OperationCanceled("the enemy attack factory has ended");
    }

    EnemyAttackView& view = InstantiateView<EnemyAttackView>(*attackTemplate, nullptr);
    // The damage must be read before the next line moves the parameters away.
    auto state = std::make_shared<EnemyAttackState>(param.Damage());
    auto sharedParam = std::make_shared<const EnemyAttackInitParam>(std::move(param));
    OpenElementScopeForNewView<EnemyAttackPresenter>(*resolver_, view, sharedParam, state);
    co_return Created{state, engine::Ref<EnemyAttackView>(view)};
}

void EnemyAttackFactory::Dispose() {
    if (disposed_) {
        return;
    }
    // Raised before the cancel, so a Create that resumes because of it already finds the factory
    // ended.
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    resolver_ = nullptr;
}

} // namespace Orrin::Game::Quillon::Battle
