#include "game/battle/flow/card/BattleCardFactory.h"

#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/flow/card/BattleCardPresenter.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardTemplate.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

BattleCardFactory::BattleCardFactory()
    : template_([this] { return LoadTemplateAsync(loadCancellation_.Token()); },
                engine::LazyFailures::Forget) {}

void BattleCardFactory::Dispose() {
    loadCancellation_.Cancel();
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>>
BattleCardFactory::LoadTemplateAsync(engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(
        std::string(BattleCardTemplate::Address), ct, true);
}

engine::Task<std::shared_ptr<BattleCardState>>
BattleCardFactory::Create(std::shared_ptr<const BattleCardInitParam> param, engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    loadCancellation_.Token().ThrowIfCancellationRequested();
    if (!param || !param->Data()) {
        throw engine::Error("a battle card needs its card data", "BattleCardFactory::Create");
    }
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "BattleCardFactory::Create");
    }

    // Every Create shares the one load; the caller's token ends only this caller's wait, so a card
    // cancelled while the template loads leaves the load to the cards after it. A failed (or
    // cancelled) load is forgotten: the next Create loads again.
    std::shared_ptr<engine::ObjectTemplate> cardTemplate = co_await template_.Get(ct);
    ct.ThrowIfCancellationRequested();

    BattleCardView& view = InstantiateView<BattleCardView>(*cardTemplate, nullptr);
    const Game::CardData& data = *param->Data();
    auto state = std::make_shared<BattleCardState>(data.ID(), data.Level(), data.LevelUpCardID());
    state->SetIndex(param->Index());
    state->SetMaxCardCount(param->MaxCardCount());
    OpenElementScopeForNewView<BattleCardPresenter>(*resolver_, view, param, state);
    co_return state;
}

} // namespace Orrin::Game::Quillon::Battle
