/*
 * Tells the battle scope's container what it can make and what it is given. The main canvas and
 * its views already exist in the scene and are registered as they are, while states, presenters
 * and factories are registered by type as singletons, so a state injected into a presenter is the
 * same object the rest of the battle receives. BattleEntryPoint is registered as the entry point
 * that runs the battle on top of these. The canvas has to be set before the scope is built, since
 * Configure reads the views from it.
 */
#include "game/battle/flow/BattleLifetimeScope.h"

#include "engine/core/Assert.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/card/BattleCardFactory.h"
#include "game/battle/flow/card/IBattleCardFactory.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/flow/speed/BattleSpeedPresenter.h"
#include "game/battle/flow/speed/BattleSpeedState.h"
#include "game/battle/flow/speed/BattleSpeedView.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/levelup/ILevelUpMenuItemFactory.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"
#include "game/battle/menus/levelup/LevelUpMenuItemFactory.h"
#include "game/battle/menus/levelup/LevelUpMenuPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/levelup/LevelUpMenuView.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialPresenter.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"
#include "game/battle/menus/pickup/CardPickupPresenter.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/menus/pickup/CardPickupView.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/selectcard/ISelectCardFactory.h"
#include "game/battle/menus/selectcard/SelectCardFactory.h"
#include "game/battle/units/background/BattleBgPresenter.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/background/BattleBgView.h"
#include "game/battle/units/damagetext/DamageTextFactory.h"
#include "game/battle/units/damagetext/IDamageTextFactory.h"
#include "game/battle/units/enemy/EnemyFactory.h"
#include "game/battle/units/enemy/IEnemyFactory.h"
#include "game/battle/units/enemyattack/EnemyAttackFactory.h"
#include "game/battle/units/enemyattack/IEnemyAttackFactory.h"
#include "game/battle/units/hiteffect/HitEffectFactory.h"
#include "game/battle/units/hiteffect/IHitEffectFactory.h"
#include "game/battle/units/moneybox/MoneyBoxPresenter.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/battle/units/player/IPlayerFactory.h"
#include "game/battle/units/player/PlayerFactory.h"
#include "game/battle/units/playerattack/IPlayerAttackFactory.h"
#include "game/battle/units/playerattack/PlayerAttackFactory.h"
#include "game/save/SaveDataManager.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// A canvas view the scene lacks is left out: its presenter then cannot be made either, so the
// registration would only fail the build.
template <class View> void RegisterView(engine::di::ContainerBuilder& builder, View* view) {
    if (view != nullptr) {
        builder.RegisterInstance(*view);
    }
}

} // namespace

// A HUD part or window with a view comes as a trio: the view is taken from the canvas, the state
// and the presenter are created by the container. A new part of that kind needs all three lines,
// with the view passed through RegisterView.
void BattleLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    MainCanvas* canvas = _mainCanvas.Get();
    // BattleScene::Build sets the canvas and then builds the scope; AutoBuild is false so that
    // this order holds. The pointer is dereferenced right below, so an unset canvas has to stop
    // here.
    ENGINE_ASSERT(canvas != nullptr, "the battle scope is built before its main canvas is set");

    // As<> offers the factory under its interface, so users ask for ICardFactory and do not depend
    // on the concrete class. The other factories below follow the same pattern.
    builder.Register<CardFactory>(Lifetime::Singleton).As<ICardFactory>();
    builder.RegisterComponent(*canvas).As<IMainCanvas>();
    // One instance of the phase and deck states matters, because what one class writes into them
    // must be what another reads: the entry point asks for the next phase through the same object
    // that others watch.
    builder.Register<BattlePhaseState>(Lifetime::Singleton);
    builder.Register<BattleDeckState>(Lifetime::Singleton);
    builder.Register<BattleCardFactory>(Lifetime::Singleton).As<IBattleCardFactory>();
    builder.Register<HitEffectFactory>(Lifetime::Singleton).As<IHitEffectFactory>();
    RegisterView(builder, canvas->BattleSpeedView());
    builder.Register<BattleSpeedState>(Lifetime::Singleton);
    builder.Register<BattleSpeedPresenter>(Lifetime::Singleton);
    builder.Register<PlayerStatusState>(Lifetime::Singleton);
    builder.Register<PlayerFactory>(Lifetime::Singleton).As<IPlayerFactory>();
    builder.Register<PlayerAttackFactory>(Lifetime::Singleton).As<IPlayerAttackFactory>();
    builder.Register<EnemyFactory>(Lifetime::Singleton).As<IEnemyFactory>();
    builder.Register<EnemyAttackFactory>(Lifetime::Singleton).As<IEnemyAttackFactory>();
    RegisterView(builder, canvas->CardPickupView());
    builder.Register<CardPickupState>(Lifetime::Singleton);
    builder.Register<CardPickupPresenter>(Lifetime::Singleton);
    // These two lists have no view or presenter registered beside them. Window scopes have this
    // scope as their parent, and so can share them.
    builder.Register<ReadCardListState>(Lifetime::Singleton);
    builder.Register<MergeCardListState>(Lifetime::Singleton);
    RegisterView(builder, canvas->MergeTutorialView());
    builder.Register<MergeTutorialState>(Lifetime::Singleton);
    builder.Register<MergeTutorialPresenter>(Lifetime::Singleton);
    builder.Register<SelectCardFactory>(Lifetime::Singleton).As<ISelectCardFactory>();
    // As singletons of this scope, these two states last as long as the battle scope and not just
    // as long as one window.
    builder.Register<GameOverState>(Lifetime::Singleton);
    builder.Register<CarryOverState>(Lifetime::Singleton);
    RegisterView(builder, canvas->MoneyBoxView());
    builder.Register<MoneyBoxState>(Lifetime::Singleton);
    builder.Register<MoneyBoxPresenter>(Lifetime::Singleton);
    RegisterView(builder, canvas->BattleBgView());
    builder.Register<BattleBgState>(Lifetime::Singleton);
    builder.Register<BattleBgPresenter>(Lifetime::Singleton);
    RegisterView(builder, canvas->LevelUpMenuView());
    builder.Register<LevelUpMenuState>(Lifetime::Singleton);
    builder.Register<LevelUpMenuPresenter>(Lifetime::Singleton);
    builder.Register<LevelUpMenuItemFactory>(Lifetime::Singleton).As<ILevelUpMenuItemFactory>();
    RegisterView(builder, canvas->LevelUpMenuBuyView());
    builder.Register<LevelUpMenuBuyState>(Lifetime::Singleton);
    builder.Register<LevelUpMenuBuyPresenter>(Lifetime::Singleton);
    builder.Register<DamageTextFactory>(Lifetime::Singleton).As<IDamageTextFactory>();
    // Unlike the plain registrations above, this one also has the scope start the object, so
    // nothing else needs to ask for it.
    builder.RegisterEntryPoint<BattleEntryPoint>();
}

} // namespace Orrin::Game::Quillon::Battle
