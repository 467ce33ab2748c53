/*
 * Makes hit effects from templates cached by address. Create gets the address's lazy load from
 * LoadFor, which runs LoadNow when needed, then instantiates the view and opens a child scope over
 * the view, a fresh state and the shared param. Dispose closes the way in for later calls but
 * leaves existing effects alone.
 */
#include "game/battle/units/hiteffect/HitEffectFactory.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/units/hiteffect/HitEffectPresenter.h"
#include "game/battle/units/hiteffect/HitEffectState.h"
#include "game/battle/units/hiteffect/HitEffectView.h"

namespace Orrin::Game::Quillon::Battle {

engine::Task<HitEffectFactory::EffectTemplate> HitEffectFactory::LoadNow(std::string address,
                                                                         engine::CancellationToken ct) {
    // This is a coroutine, so a throw here or below becomes the fault of the task that Create
    // awaits.
    ct.ThrowIfCancellationRequested();
    // At once, without the frame loop: the hit that needs it shows in its own frame.
    auto loaded = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(address);
    if (!loaded) {
        throw engine::Error("the hit effect asset did not load: " + loaded.ErrorText(),
                            "HitEffectFactory '" + address + "'");
    }
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    engine::Assets::Release(address);
    co_return loaded.Value();
}

engine::AsyncLazy<HitEffectFactory::EffectTemplate>& HitEffectFactory::LoadFor(const std::string& address) {
    auto found = effects_.find(address);
    if (found == effects_.end()) {
        // The address is captured by value, because the reference belongs to the caller's param
        // while this function may run again after a failed load.
        auto start = [this, address] { return LoadNow(address, cancellation_.Token()); };
        auto lazy = std::make_unique<engine::AsyncLazy<EffectTemplate>>(std::move(start),
                                                                        engine::LazyFailures::Forget);
        found = effects_.emplace(address, std::move(lazy)).first;
    }
    // The reference stays good while other addresses are added, since each lazy sits behind its
    // own pointer.
    return *found->second;
}

bool HitEffectFactory::IsLoaded(const std::string& address) const {
    auto found = effects_.find(address);
    // An entry exists from the first request on, even if its load failed, so finding one is not
    // enough.
    return found != effects_.end() && found->second->IsCompleted();
}

engine::Task<IHitEffectFactory::Created> HitEffectFactory::Create(HitEffectInitParam param,
                                                                  engine::CancellationToken) {
    // Tested before the resolver, which Dispose also clears; the other way round, an ended factory
    // would report that it was made outside a scope.
    if (disposed_) {
        throw engine::OperationCanceled("the hit effect factory has ended");
    }
    if (resolver_ == nullptr) {
        throw engine::Error("the factory was made outside a scope", "HitEffectFactory::Create");
    }
    // The load never suspends, so this await continues at once, the template or the load's error.
    EffectTemplate effectTemplate = co_await LoadFor(param.AssetAddress()).Get();

    HitEffectView& view = InstantiateView<HitEffectView>(*effectTemplate, nullptr);
    auto state = std::make_shared<HitEffectState>();
    // The param is moved from here, so its address had to be read for the load above.
    auto sharedParam = std::make_shared<const HitEffectInitParam>(std::move(param));
    OpenElementScopeForNewView<HitEffectPresenter>(*resolver_, view, sharedParam, state);
    co_return Created{state, engine::Ref<HitEffectView>(view)};
}

void HitEffectFactory::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the cancel, so anything the cancel sets off already finds the factory ended.
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    resolver_ = nullptr;
}

} // namespace Orrin::Game::Quillon::Battle
