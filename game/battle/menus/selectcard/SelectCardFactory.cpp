/*
 * Builds selectable card cells on request. A Create call waits for the shared cell template,
 * instantiates a view from it, makes the cell's state from the card, and opens a child scope where
 * a presenter joins view and state. The caller gets back the state and a reference to the view.
 * InjectFields has to run before Create, and Dispose ends the factory's use.
 */
#include "game/battle/menus/selectcard/SelectCardFactory.h"

#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/selectcard/SelectCardPresenter.h"
#include "game/battle/menus/selectcard/SelectCardState.h"
#include "game/battle/menus/selectcard/SelectCardTemplate.h"
#include "game/battle/menus/selectcard/SelectCardView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

SelectCardFactory::SelectCardFactory()
    : template_([this] { return LoadTemplateAsync(loadCancellation_.Token()); },
                engine::LazyFailures::Forget) {}

void SelectCardFactory::Dispose() {
    loadCancellation_.Cancel();
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>>
SelectCardFactory::LoadTemplateAsync(engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(
        std::string(SelectCardTemplate::Address), ct, true);
}

engine::Task<ISelectCardFactory::Created> SelectCardFactory::Create(SelectCardInitParam param,
                                                                    engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    // Checked apart from the caller's token: once the template is loaded, nothing else here would
    // refuse a Create that comes after Dispose.
    loadCancellation_.Token().ThrowIfCancellationRequested();
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "SelectCardFactory::Create");
    }
    if (!param.CardData()) {
        throw engine::Error("a selectable card cell needs a card",
                            "SelectCardFactory::Create, cell " + std::to_string(param.Index()));
    }

    std::shared_ptr<engine::ObjectTemplate> cellTemplate = co_await template_.Get(ct);
    // ct may be cancelled while the template is awaited; stopping here keeps an unwanted view out
    // of the scene.
    ct.ThrowIfCancellationRequested();

    // Made without a parent: the cell's presenter places it under the window's card root.
    SelectCardView& view = InstantiateView<SelectCardView>(*cellTemplate, nullptr);
    // Read the card through param before the move below, which leaves param.CardData() null. The
    // moved pointer keeps the card itself alive.
    const Game::CardData& card = *param.CardData();
    auto state = std::make_shared<SelectCardState>(card.ID(), param.Index(), card.Level());
    auto sharedParam = std::make_shared<const SelectCardInitParam>(std::move(param));
    // The scope shares ownership of the param and the state, because the presenter keeps plain
    // references to both.
    OpenElementScopeForNewView<SelectCardPresenter>(*resolver_, view, sharedParam, state);
    co_return Created{state, engine::Ref<SelectCardView>(view)};
}

} // namespace Orrin::Game::Quillon::Battle
