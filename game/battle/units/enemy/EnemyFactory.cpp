#include "game/battle/units/enemy/EnemyFactory.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/units/enemy/EnemyPresenter.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/enemy/EnemyView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

void EnemyFactory::Dispose() {
    loadCancellation_.Cancel();
}

EnemyFactory::TemplateLazy& EnemyFactory::CacheEntry(const std::string& assetLabel) {
    auto found = cache_.find(assetLabel);
    if (found == cache_.end()) {
        auto lazy = std::make_unique<TemplateLazy>(
            [this, assetLabel] { return LoadTemplateAsync(assetLabel, loadCancellation_.Token()); },
            engine::LazyFailures::Forget);
        found = cache_.emplace(assetLabel, std::move(lazy)).first;
    }
    return *found->second;
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>>
EnemyFactory::LoadTemplateAsync(std::string assetLabel, engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(assetLabel, ct, true);
}

engine::Task<std::shared_ptr<EnemyState>> EnemyFactory::Create(EnemyInitParam param,
                                                               engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    loadCancellation_.Token().ThrowIfCancellationRequested();
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "EnemyFactory::Create");
    }
    auto shared = std::make_shared<const EnemyInitParam>(std::move(param));

    // Every Create of a label shares its one load; the caller's token ends only this caller's wait.
    // A failed (or cancelled) load is forgotten: the next Create of that label loads again.
    std::shared_ptr<engine::ObjectTemplate> enemyTemplate = co_await CacheEntry(shared->AssetLabel()).Get(ct);
    ct.ThrowIfCancellationRequested();

    EnemyView& view = InstantiateView<EnemyView>(*enemyTemplate, nullptr);
    auto state =
        std::make_shared<EnemyState>(shared->EnemyId(), static_cast<float>(shared->Hp()), shared->Power());
    OpenElementScopeForNewView<EnemyPresenter>(*resolver_, view, shared, state);
    co_return state;
}

} // namespace Orrin::Game::Quillon::Battle
