/*
 * Create waits for the shared template, instantiates a view from it, then builds the state and
 * parameters and opens a child scope that ties them to a presenter. The template load runs on the
 * factory's own token, while each Create also observes its caller's.
 */
#include "game/battle/menus/levelup/LevelUpMenuItemFactory.h"

#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/element/ElementScope.h"
#include "game/battle/menus/levelup/LevelUpMenuItemPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuItemState.h"
#include "game/battle/menus/levelup/LevelUpMenuItemTemplate.h"
#include "game/battle/menus/levelup/LevelUpMenuItemView.h"
#include "game/master/AssetLoadUtil.h"

namespace Orrin::Game::Quillon::Battle {

LevelUpMenuItemFactory::LevelUpMenuItemFactory()
    : template_([this] { return LoadTemplateAsync(loadCancellation_.Token()); },
                engine::LazyFailures::Forget) {}

void LevelUpMenuItemFactory::Dispose() {
    // Create tests this token on entry, so calls made after Dispose end as cancelled.
    loadCancellation_.Cancel();
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>>
LevelUpMenuItemFactory::LoadTemplateAsync(engine::CancellationToken ct) {
    // The factory keeps the template itself, so the catalogue's handle goes back at once.
    co_return co_await AssetLoadUtil::LoadAsync<engine::ObjectTemplate>(
        std::string(LevelUpMenuItemTemplate::Address), ct, true);
}

engine::Task<ILevelUpMenuItemFactory::Created> LevelUpMenuItemFactory::Create(LevelUpMenuItemInitParam param,
                                                                              engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    loadCancellation_.Token().ThrowIfCancellationRequested();
    // Checked before the load, because the row's scope cannot be opened without a resolver.
    if (!resolver_) {
        throw engine::Error("the factory was made outside a scope", "LevelUpMenuItemFactory::Create");
    }

    std::shared_ptr<engine::ObjectTemplate> rowTemplate = co_await template_.Get(ct);
    // Checked again after the wait, so that a call cancelled meanwhile leaves no row in the scene.
    ct.ThrowIfCancellationRequested();

    // Made without a parent: the row's presenter places it under the menu's item root.
    LevelUpMenuItemView& view = InstantiateView<LevelUpMenuItemView>(*rowTemplate, nullptr);
    // The index is read before the next line moves param away.
    auto state = std::make_shared<LevelUpMenuItemState>(param.Index());
    auto sharedParam = std::make_shared<const LevelUpMenuItemInitParam>(std::move(param));
    OpenElementScopeForNewView<LevelUpMenuItemPresenter>(*resolver_, view, sharedParam, state);
    // The same state object goes to the scope and to the caller, so clicks the presenter reports
    // reach the menu.
    co_return Created{state, engine::Ref<LevelUpMenuItemView>(view)};
}

} // namespace Orrin::Game::Quillon::Battle
