#pragma once
// The battle scope's hit effect factory (a singleton registered .As<IHitEffectFactory>()). Each
// address's asset is loaded at most once, synchronously within the Create that first needs it, so
// every Create is complete when it returns; the load runs under this factory's own token, and one
// that failed (or met the factory's end) is forgotten, so the next hit tries again. It keeps each
// loaded template for its whole life and owns none of the effects it makes: each effect's child
// scope ends with its view.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/AsyncLazy.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Resolver.h"
#include "game/battle/units/hiteffect/IHitEffectFactory.h"

namespace Orrin::Game::Quillon::Battle {

class HitEffectFactory final : public engine::Object, public IHitEffectFactory {
public:
    HitEffectFactory() = default;
    // The battle scope's resolver: the effects' child scopes open under it.
    void InjectFields(engine::di::Resolver& resolver) { resolver_ = &resolver; }

    // Faults with engine::Error when the asset cannot load or carries no HitEffectView, and with
    // OperationCanceled once the factory has ended; `ct` is not used.
    engine::Task<Created> Create(HitEffectInitParam param, engine::CancellationToken ct) override;
    // Ends the factory: later Creates fault with OperationCanceled. Idempotent.
    void Dispose();

    // Whether the address's template is held (a load of it succeeded).
    bool IsLoaded(const std::string& address) const;

private:
    using EffectTemplate = std::shared_ptr<engine::ObjectTemplate>;
    engine::AsyncLazy<EffectTemplate>& LoadFor(const std::string& address);
    engine::Task<EffectTemplate> LoadNow(std::string address, engine::CancellationToken ct);

    engine::di::Resolver* resolver_ = nullptr; // valid until Dispose: the scope that made this ends it
    engine::CancellationTokenSource cancellation_;
    std::map<std::string, std::unique_ptr<engine::AsyncLazy<EffectTemplate>>>
        effects_; // by address; entries are never removed
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
