#include "game/battle/menus/carryover/CarryOverLifetimeScope.h"

#include "engine/core/Error.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "game/app/SceneScopeFinder.h"
#include "game/battle/menus/cardsort/SortButtonPresenter.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/carryover/CarryOverEntryPoint.h"
#include "game/battle/menus/carryover/CarryOverPresenter.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/carryover/CarryOverView.h"
#include "game/battle/menus/selectcard/ISelectCardFactory.h"

namespace Orrin::Game::Quillon::Battle {

void CarryOverLifetimeScope::SetFields(CarryOverView* carryOverView, SortButtonView* sortButtonView) {
    _carryOverView = carryOverView;
    _sortButtonView = sortButtonView;
}

void CarryOverLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    CarryOverView* view = _carryOverView.Get();
    SortButtonView* sortButton = _sortButtonView.Get();
    if (view == nullptr || sortButton == nullptr) {
        // Logged by the failed build with this scope as context.
        throw engine::Error("the carry-over window's scope lacks its window or its sort button", DebugName());
    }
    // The window offers the battle's cards at its game over: a canvas without a battle scope (a unit
    // test scene) has no run to end, so its window makes nothing, says nothing and stays closed.
    if (Game::SceneScopeFinder::FindSceneRootScope(this) == nullptr) {
        return;
    }
    builder.RegisterInstance(*view);
    builder.RegisterInstance(*sortButton);
    builder.Register<SortState>(Lifetime::Singleton);
    builder.Register<SortButtonPresenter>(Lifetime::Singleton);
    builder.Register<CarryOverPresenter>(Lifetime::Singleton);
    builder.RegisterEntryPoint<CarryOverEntryPoint>();
}

} // namespace Orrin::Game::Quillon::Battle
