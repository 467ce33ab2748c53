#pragma once
// The battle scope's attack factory (a singleton registered .As<IPlayerAttackFactory>()). It loads
// each attack address's asset once, under its own token rather than a caller's, and keeps it for
// the battle; a load that failed or was cancelled is forgotten, so a later Create tries again, and
// a caller's cancellation ends that caller's wait only. It owns nothing it creates: each attack's
// child scope ends with its view, which destroys itself when its flight is over.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/units/playerattack/IPlayerAttackFactory.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerAttackFactory final : public engine::Object, public IPlayerAttackFactory {
public:
    // The battle scope's resolver: the attacks' child scopes open under it.
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; }

    engine::Task<Created> Create(PlayerAttackInitParam param, engine::CancellationToken ct) override;
    // Cancels the loads still running (their waiting Creates end with OperationCanceled) and refuses
    // later Creates. Idempotent.
    void Dispose();

private:
    using AttackTemplate = std::shared_ptr<engine::ObjectTemplate>;
    // The address's load, made on first use and never removed.
    engine::AsyncLazy<AttackTemplate>& LoadFor(const std::string& address);
    engine::Task<AttackTemplate> LoadTemplateAsync(std::string address, engine::CancellationToken ct);

    engine::di::Resolver* resolver_ = nullptr; // valid for this factory's life: the scope made it
    engine::CancellationTokenSource loadCancellation_;
    std::map<std::string, std::unique_ptr<engine::AsyncLazy<AttackTemplate>>> attacks_; // by address
};

} // namespace Orrin::Game::Quillon::Battle
