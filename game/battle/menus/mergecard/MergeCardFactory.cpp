/*
 * Makes merge card cells from one lazily loaded template. Create checks its preconditions, waits
 * for the template, instantiates the view, builds the state from the card and opens the element
 * scope that joins a MergeCardPresenter to both.
 */
#include "game/battle/menus/mergecard/MergeCardFactory.h"

#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/mergecard/MergeCardPresenter.h"
#include "game/battle/menus/mergecard/MergeCardState.h"
#include "game/battle/menus/mergecard/MergeCardTemplate.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/master/AssetLoadUtil.h"
#include "game/save/SaveDataManager.h"

namespace Orrin::Game::Quillon::Battle {

MergeCardFactory::MergeCardFactory()
    : template_([this] { return LoadTemplateAsync(loadCancellation_.Token()); },
                engine::LazyFailures::Forget) {}

void MergeCardFactory::Dispose() {
    loadCancellation_.Cancel();
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>>
MergeCardFactory::LoadTemplateAsync(engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(
        std::string(MergeCardTemplate::Address), ct, true);
}

engine::Task<IMergeCardFactory::Created> MergeCardFactory::Create(MergeCardInitParam param,
                                                                  engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    // Checked apart from the caller's token: after Dispose this one stays cancelled, so a Create
    // is refused even when the template is already loaded.
    loadCancellation_.Token().ThrowIfCancellationRequested();
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "MergeCardFactory::Create");
    }
    if (!param.Data()) {
        throw engine::Error("a merge card cell needs a card", "MergeCardFactory::Create");
    }

    std::shared_ptr<engine::ObjectTemplate> cellTemplate = co_await template_.Get(ct);
    // The caller may have cancelled during the wait; stopping here means no view is instantiated
    // for a caller that has gone.
    ct.ThrowIfCancellationRequested();

    // Made without a parent: the cell's presenter places it under the list's card root.
    MergeCardView& view = InstantiateView<MergeCardView>(*cellTemplate, nullptr);
    const Game::CardData& data = *param.Data();
    // Built before param is moved into the shared copy below, since afterwards param.Index() and
    // param.Data() can no longer be relied on. The presenter's scope and the caller share this one
    // state.
    auto state =
        std::make_shared<MergeCardState>(data.ID(), data.Level(), data.LevelUpCardID(), param.Index());
    auto sharedParam = std::make_shared<const MergeCardInitParam>(std::move(param));
    OpenElementScopeForNewView<MergeCardPresenter>(*resolver_, view, sharedParam, state);
    co_return Created{state, engine::Ref<MergeCardView>(view)};
}

} // namespace Orrin::Game::Quillon::Battle
