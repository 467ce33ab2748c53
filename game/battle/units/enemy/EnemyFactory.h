#pragma once
// The battle scope's enemy factory (a singleton registered .As<IEnemyFactory>()). Each asset label's
// template is loaded once, under the factory's own token rather than a caller's, and a load that
// failed or was cancelled is forgotten, so a later Create for that label tries again; a caller's
// cancellation ends that caller's wait only. It owns nothing it creates: each enemy's child scope
// ends with the enemy's view.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/units/enemy/IEnemyFactory.h"

namespace Orrin::Game::Quillon::Battle {

class EnemyFactory final : public engine::Object, public IEnemyFactory {
public:
    // Room the cache is made with; it grows past it.
    static constexpr std::size_t CacheCapacity = 10;

    // The battle scope's resolver: the enemies' child scopes open under it.
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; }

    engine::Task<std::shared_ptr<EnemyState>> Create(EnemyInitParam param,
                                                     engine::CancellationToken ct) override;
    // Cancels the loads still running (their waiting Creates end with OperationCanceled) and refuses
    // later Creates. Idempotent.
    void Dispose();

    // How many labels have a cache entry (a forgotten failure keeps its entry until the next Create).
    std::size_t CachedLabelCount() const { return cache_.size(); }

private:
    using TemplateLazy = engine::AsyncLazy<std::shared_ptr<engine::ObjectTemplate>>;

    TemplateLazy& CacheEntry(const std::string& assetLabel);
    static engine::Task<std::shared_ptr<engine::ObjectTemplate>>
    LoadTemplateAsync(std::string assetLabel, engine::CancellationToken ct);

    engine::di::Resolver* resolver_ = nullptr; // valid for this factory's life: the scope made it
    engine::CancellationTokenSource loadCancellation_;
    // Entries are never removed; the cache lives as long as the factory.
    std::map<std::string, std::unique_ptr<TemplateLazy>> cache_;
};

} // namespace Orrin::Game::Quillon::Battle
