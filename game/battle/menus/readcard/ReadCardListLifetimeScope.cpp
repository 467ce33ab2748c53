#include "game/battle/menus/readcard/ReadCardListLifetimeScope.h"

#include "engine/core/Error.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "game/app/SceneScopeFinder.h"
#include "game/battle/menus/cardsort/SortButtonPresenter.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/readcard/IReadCardFactory.h"
#include "game/battle/menus/readcard/ReadCardFactory.h"
#include "game/battle/menus/readcard/ReadCardListEntryPoint.h"
#include "game/battle/menus/readcard/ReadCardListPresenter.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/readcard/ReadCardListView.h"

namespace Orrin::Game::Quillon::Battle {

void ReadCardListLifetimeScope::SetFields(ReadCardListView* readCardListView,
                                          SortButtonView* sortButtonView) {
    _readCardListView = readCardListView;
    _sortButtonView = sortButtonView;
}

void ReadCardListLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    ReadCardListView* view = _readCardListView.Get();
    SortButtonView* sortButton = _sortButtonView.Get();
    if (view == nullptr || sortButton == nullptr) {
        // Logged by the failed build with this scope as context.
        throw engine::Error("the deck card list's scope lacks its window or its sort button", DebugName());
    }
    // The list shows the battle's deck: a canvas without a battle scope (a shop or unit test scene)
    // has no deck to list and no flow to open it, so its list makes nothing, says nothing (such a
    // scene's log stays clean) and stays closed.
    if (Game::SceneScopeFinder::FindSceneRootScope(this) == nullptr) {
        return;
    }
    builder.Register<ReadCardFactory>(Lifetime::Singleton).As<IReadCardFactory>();
    builder.RegisterInstance(*view);
    builder.RegisterInstance(*sortButton);
    builder.Register<SortState>(Lifetime::Singleton);
    builder.Register<SortButtonPresenter>(Lifetime::Singleton);
    builder.Register<ReadCardListPresenter>(Lifetime::Singleton);
    builder.RegisterEntryPoint<ReadCardListEntryPoint>();
}

} // namespace Orrin::Game::Quillon::Battle
