#include "game/battle/menus/mergecard/MergeCardListLifetimeScope.h"

#include "engine/core/Error.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "game/app/SceneScopeFinder.h"
#include "game/battle/menus/cardsort/SortButtonPresenter.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/mergecard/IMergeCardFactory.h"
#include "game/battle/menus/mergecard/MergeCardFactory.h"
#include "game/battle/menus/mergecard/MergeCardListEntryPoint.h"
#include "game/battle/menus/mergecard/MergeCardListPresenter.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/mergecard/MergeCardListView.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"

namespace Orrin::Game::Quillon::Battle {

void MergeCardListLifetimeScope::SetFields(MergeCardListView* mergeCardListView,
                                           SortButtonView* sortButtonView) {
    _mergeCardListView = mergeCardListView;
    _sortButtonView = sortButtonView;
}

void MergeCardListLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    MergeCardListView* view = _mergeCardListView.Get();
    SortButtonView* sortButton = _sortButtonView.Get();
    if (view == nullptr || sortButton == nullptr) {
        // Logged by the failed build with this scope as context.
        throw engine::Error("the merge card list's scope lacks its window or its sort button", DebugName());
    }
    // The list merges the battle's deck: a canvas without a battle scope (a shop or unit test scene)
    // has no deck and no flow to open it, so its list makes nothing, says nothing and stays closed.
    if (Game::SceneScopeFinder::FindSceneRootScope(this) == nullptr) {
        return;
    }
    builder.Register<MergeCardFactory>(Lifetime::Singleton).As<IMergeCardFactory>();
    builder.RegisterInstance(*view);
    builder.Register<MergeCardListPresenter>(Lifetime::Singleton);
    builder.RegisterInstance(*sortButton);
    builder.Register<SortState>(Lifetime::Singleton);
    builder.Register<SortButtonPresenter>(Lifetime::Singleton);
    builder.RegisterEntryPoint<MergeCardListEntryPoint>();
}

} // namespace Orrin::Game::Quillon::Battle
