/*
 * Turns a thrown card's parameters into a live attack. Create waits for the shared asset load,
 * instantiates the view, builds the state, then opens the child scope that joins them through the
 * presenter. The load runs under the factory's token and the wait under the caller's.
 */
#include "game/battle/units/playerattack/PlayerAttackFactory.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/units/playerattack/PlayerAttackPresenter.h"
#include "game/battle/units/playerattack/PlayerAttackState.h"
#include "game/battle/units/playerattack/PlayerAttackView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

void PlayerAttackFactory::Dispose() {
    loadCancellation_.Cancel();
}

// The address is taken by value so the coroutine still owns it after it suspends.
engine::Task<PlayerAttackFactory::AttackTemplate>
PlayerAttackFactory::LoadTemplateAsync(std::string address, engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(std::move(address), ct, true);
}

engine::AsyncLazy<PlayerAttackFactory::AttackTemplate>&
PlayerAttackFactory::LoadFor(const std::string& address) {
    auto found = attacks_.find(address);
    if (found == attacks_.end()) {
        // Copies the address because the lazy keeps this function and may run it again after a
        // failed load, when the caller's string may be gone.
        auto start = [this, address] { return LoadTemplateAsync(address, loadCancellation_.Token()); };
        auto lazy = std::make_unique<engine::AsyncLazy<AttackTemplate>>(start, engine::LazyFailures::Forget);
        found = attacks_.emplace(address, std::move(lazy)).first;
    }
    return *found->second;
}

engine::Task<IPlayerAttackFactory::Created> PlayerAttackFactory::Create(PlayerAttackInitParam param,
                                                                        engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    // After Dispose this refuses even an address whose template is already loaded.
    loadCancellation_.Token().ThrowIfCancellationRequested();
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "PlayerAttackFactory::Create");
    }
    if (param.AssetAddress().empty()) {
        throw engine::Error("an attack needs the address of its asset", "PlayerAttackFactory::Create");
    }

    // Every Create of one address shares its load, which runs under this factory's token.
    AttackTemplate attackTemplate = co_await LoadFor(param.AssetAddress()).Get(ct);
    // A caller that cancelled during the wait gets no view in the scene.
    ct.ThrowIfCancellationRequested();

    PlayerAttackView& view = InstantiateView<PlayerAttackView>(*attackTemplate, nullptr);
    // Reads the damage and hit rule before the next line moves param away.
    auto state = std::make_shared<PlayerAttackState>(param.Damage(), param.AttackType());
    auto sharedParam = std::make_shared<const PlayerAttackInitParam>(std::move(param));
    OpenElementScopeForNewView<PlayerAttackPresenter>(*resolver_, view, sharedParam, state);
    co_return Created{state, &view};
}

} // namespace Orrin::Game::Quillon::Battle
