/*
 * Gives the battle code one place to reach the scene's canvas parts, and hands the deck button's
 * clicks back to it. SetFields and the view setters fill the weak handles, InjectFields fills the
 * presenter pointers, and the IMainCanvas methods read the handles when called. A part that is not
 * set makes its call do nothing or answer null. SetFields has to come before OnStart, which looks
 * for the deck button once.
 */
#include "game/battle/menus/maincanvas/MainCanvas.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/battle/flow/speed/BattleSpeedPresenter.h"
#include "game/battle/flow/speed/BattleSpeedView.h"
#include "game/battle/menus/hud/BattleTitleView.h"
#include "game/battle/menus/hud/BeltConveyorView.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"
#include "game/battle/menus/levelup/LevelUpMenuPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuView.h"
#include "game/battle/menus/mergetutorial/MergeTutorialPresenter.h"
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"
#include "game/battle/menus/pickup/CardPickupPresenter.h"
#include "game/battle/menus/pickup/CardPickupView.h"
#include "game/battle/menus/readcard/ReadCardListView.h"
#include "game/battle/units/background/BattleBgPresenter.h"
#include "game/battle/units/background/BattleBgView.h"
#include "game/battle/units/moneybox/MoneyBoxPresenter.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

// Only stores the action; the click handler reads it at click time, so this may run before or
// after OnStart.
engine::Task<void> MainCanvas::SetupAsync(std::function<void()> onClickedDeckButton) {
    onClickedDeckButton_ = std::move(onClickedDeckButton);
    return engine::CompletedTask();
}

engine::RectTransform* MainCanvas::GetLocator(LocatorType type) const {
    const int index = static_cast<int>(type);
    // The sign is tested before the cast, which would turn -1 into a huge index. The upper bound
    // is the list's real length, not LocatorTypeCount: with 10 entries, EnemyStart (9) is found
    // and EnemyEnd (10) gives null, and before SetFields every kind does.
    if (index < 0 || static_cast<std::size_t>(index) >= _locators.size()) {
        return nullptr;
    }
    return _locators[static_cast<std::size_t>(index)].Get();
}

// Without a title view the text is dropped, not kept for a view set later.
void MainCanvas::SetBattleTitle(std::string text) {
    if (BattleTitleView* title = _battleTitle.Get()) {
        title->SetTitle(std::move(text));
    }
}

void MainCanvas::SetBeltConveyorScrollTime(float laneMoveTime) {
    // Looked up before the value is checked, so a canvas without a belt logs nothing even for a
    // bad time.
    BeltConveyorView* belt = _beltConveyor.Get();
    if (!belt) {
        return;
    }
    // Checked here once, so a bad master value is one log line and not one per belt part.
    if (!(laneMoveTime > 0.0f)) {
        engine::Log::Error("the belt conveyor needs a positive lane move time, got " +
                               std::to_string(laneMoveTime) + "; it keeps its speeds",
                           this);
        return;
    }
    belt->SetArrowScrollTime(laneMoveTime);
    belt->SetGearSpeedByLaneMoveTime(laneMoveTime);
}

// Until this has run, the presenter accessors answer null. The Battle:: prefix is needed because
// the accessors share their names with the types and hide them inside the class.
void MainCanvas::InjectFields(engine::di::Resolver& resolver) {
    mergeTutorialPresenter_ = &resolver.Resolve<Battle::MergeTutorialPresenter>();
    moneyBoxPresenter_ = &resolver.Resolve<Battle::MoneyBoxPresenter>();
    battleBgPresenter_ = &resolver.Resolve<Battle::BattleBgPresenter>();
    levelUpMenuPresenter_ = &resolver.Resolve<Battle::LevelUpMenuPresenter>();
    levelUpMenuBuyPresenter_ = &resolver.Resolve<Battle::LevelUpMenuBuyPresenter>();
    cardPickupPresenter_ = &resolver.Resolve<Battle::CardPickupPresenter>();
    battleSpeedPresenter_ = &resolver.Resolve<Battle::BattleSpeedPresenter>();
}

void MainCanvas::SetFields(const std::vector<engine::RectTransform*>& locators,
                           Battle::BattleTitleView* battleTitle, Battle::BeltConveyorView* beltConveyor,
                           engine::ui::Button* deckButton) {
    // Cleared first, so a second call replaces the list instead of appending to it.
    _locators.clear();
    for (engine::RectTransform* locator : locators) {
        // Null entries are kept, since the position is the LocatorType value: skipping a null at 3
        // (CardLaneEnd) would move CardActivate from 4 to 3 and shift all the kinds after it.
        _locators.emplace_back(locator);
    }
    _battleTitle = battleTitle;
    _beltConveyor = beltConveyor;
    _deckButton = deckButton;
}

// This setter and those below only store a handle for the accessor of the same name; no presenter
// is told of the change.
void MainCanvas::SetBattleSpeedView(Battle::BattleSpeedView* view) {
    _battleSpeedView = view;
}

void MainCanvas::SetMoneyBoxView(Battle::MoneyBoxView* view) {
    _moneyBoxView = view;
}

void MainCanvas::SetBattleBgView(Battle::BattleBgView* view) {
    _battleBgView = view;
}

void MainCanvas::SetLevelUpMenuView(Battle::LevelUpMenuView* view) {
    _levelUpMenuView = view;
}

void MainCanvas::SetLevelUpMenuBuyView(Battle::LevelUpMenuBuyView* view) {
    _levelUpMenuBuyView = view;
}

void MainCanvas::SetCardPickupView(Battle::CardPickupView* view) {
    _cardPickupView = view;
}

void MainCanvas::SetMergeTutorialView(Battle::MergeTutorialView* view) {
    _mergeTutorialView = view;
}

// The one sub-view here with no matching presenter in InjectFields.
void MainCanvas::SetReadCardListView(Battle::ReadCardListView* view) {
    _readCardListView = view;
}

void MainCanvas::OnStart() {
    // A button handed to SetFields after this point gets no subscription, as nothing else here
    // subscribes to it.
    engine::ui::Button* button = _deckButton.Get();
    if (!button) {
        return;
    }
    button->OnClickAsObservable()
        .Subscribe([this](const engine::Unit&) { OnDeckButtonClicked(); })
        .AddTo(*this);
}

void MainCanvas::OnDeckButtonClicked() {
    SoundUtility::Play(SoundEffectId::SE_ButtonPush, false, SoundChannel::SE);
    // An empty std::function throws when called, so a click before SetupAsync plays the sound and
    // does nothing more.
    if (onClickedDeckButton_) {
        onClickedDeckButton_();
    }
}

} // namespace Orrin::Game::Quillon::Battle
