#include "game/battle/units/player/PlayerFactory.h"

#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/units/player/PlayerPresenter.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/battle/units/player/PlayerTemplate.h"
#include "game/battle/units/player/PlayerView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

PlayerFactory::PlayerFactory()
    : template_([this] { return LoadTemplateAsync(loadCancellation_.Token()); },
                engine::LazyFailures::Forget) {}

void PlayerFactory::Dispose() {
    loadCancellation_.Cancel();
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>>
PlayerFactory::LoadTemplateAsync(engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(std::string(PlayerTemplate::Address),
                                                                        ct, true);
}

engine::Task<std::shared_ptr<PlayerState>> PlayerFactory::Create(PlayerInitParam param,
                                                                 engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    loadCancellation_.Token().ThrowIfCancellationRequested();
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "PlayerFactory::Create");
    }

    // Every Create shares the one load; a failed (or cancelled) load is forgotten, so the next
    // Create loads again.
    std::shared_ptr<engine::ObjectTemplate> playerTemplate = co_await template_.Get(ct);
    ct.ThrowIfCancellationRequested();

    // Made at the scene's root; the presenter moves it under the Player locator.
    PlayerView& view = InstantiateView<PlayerView>(*playerTemplate, nullptr);
    auto shared = std::make_shared<const PlayerInitParam>(std::move(param));
    auto state = std::make_shared<PlayerState>();
    OpenElementScopeForNewView<PlayerPresenter>(*resolver_, view, shared, state);
    co_return state;
}

} // namespace Orrin::Game::Quillon::Battle
