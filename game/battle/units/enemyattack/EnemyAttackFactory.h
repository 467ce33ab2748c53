#pragma once
// The battle scope's enemy attack factory (a singleton registered .As<IEnemyAttackFactory>()). Each
// address's asset is loaded once and shared by every Create that asks for it, under this factory's
// own token rather than a caller's: a caller's cancellation ends its own wait only, and a load that
// failed or was cancelled is forgotten, so the next attack tries again. It owns none of the attacks
// it makes: each attack's child scope ends with its view.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/units/enemyattack/IEnemyAttackFactory.h"

namespace Orrin::Game::Quillon::Battle {

class EnemyAttackFactory final : public engine::Object, public IEnemyAttackFactory {
public:
    EnemyAttackFactory() = default;
    // The battle scope's resolver: the attacks' child scopes open under it.
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; }

    engine::Task<Created> Create(EnemyAttackInitParam param, engine::CancellationToken ct) override;
    // Cancels the loads still running (their waiting Creates end with OperationCanceled) and refuses
    // later Creates. Idempotent.
    void Dispose();

private:
    using AttackTemplate = std::shared_ptr<engine::ObjectTemplate>;
    // The address's load, made on first use.
    engine::AsyncLazy<AttackTemplate>& LoadFor(const std::string& address);
    engine::Task<AttackTemplate> LoadTemplateAsync(std::string address, engine::CancellationToken ct);

    engine::di::Resolver* resolver_ = nullptr; // valid until Dispose: the scope that made this ends it
    engine::CancellationTokenSource cancellation_;
    std::map<std::string, std::unique_ptr<engine::AsyncLazy<AttackTemplate>>>
        attacks_; // by address; entries are never removed
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
