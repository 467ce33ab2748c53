#pragma once
// The battle scene's heads-up canvas component and the battle's only IMainCanvas. It holds the
// locators, the title, the belt conveyor and the deck button, and the scene's sub-views that the
// battle scope registers (taken from the accessors below). Injecting it into the battle scope
// resolves the presenters of those sub-views, which makes them; it never calls them. A deck-button
// click plays the button sound, then runs the action handed over by SetupAsync.
// Everything it holds belongs to the scene (weak handles); the presenters belong to the scope.
// Views and presenters of screens not built yet stay empty: their accessors answer null.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"

namespace engine {
class RectTransform;
}
namespace engine::di {
class Resolver;
}
namespace engine::ui {
class Button;
}

namespace Orrin::Game::Quillon::Battle {

class BattleTitleView;
class BeltConveyorView;
class CardPickupView;
class MergeTutorialView;
class MoneyBoxView;
class BattleBgView;
class LevelUpMenuView;
class LevelUpMenuBuyView;
class ReadCardListView;
class BattleSpeedView;
class MergeTutorialPresenter;
class CardPickupPresenter;
class MoneyBoxPresenter;
class BattleBgPresenter;
class LevelUpMenuPresenter;
class LevelUpMenuBuyPresenter;
class BattleSpeedPresenter;

class MainCanvas final : public engine::Component, public IMainCanvas {
public:
    engine::Task<void> SetupAsync(std::function<void()> onClickedDeckButton) override;
    engine::RectTransform* GetLocator(LocatorType type) const override;
    void SetBattleTitle(std::string text) override;
    // Safe without a belt conveyor. A lane move time of 0 or less changes nothing, with one log line.
    void SetBeltConveyorScrollTime(float laneMoveTime) override;

    // The sub-views the battle scope registers; null while not set.
    Battle::CardPickupView* CardPickupView() const { return _cardPickupView.Get(); }
    Battle::MergeTutorialView* MergeTutorialView() const { return _mergeTutorialView.Get(); }
    Battle::MoneyBoxView* MoneyBoxView() const { return _moneyBoxView.Get(); }
    Battle::BattleBgView* BattleBgView() const { return _battleBgView.Get(); }
    Battle::LevelUpMenuView* LevelUpMenuView() const { return _levelUpMenuView.Get(); }
    Battle::LevelUpMenuBuyView* LevelUpMenuBuyView() const { return _levelUpMenuBuyView.Get(); }
    Battle::BattleSpeedView* BattleSpeedView() const { return _battleSpeedView.Get(); }
    Battle::ReadCardListView* ReadCardListView() const { return _readCardListView.Get(); }

    // The presenters the injection made; null before it (and for screens not built yet).
    Battle::MoneyBoxPresenter* MoneyBoxPresenter() const { return moneyBoxPresenter_; }
    Battle::BattleBgPresenter* BattleBgPresenter() const { return battleBgPresenter_; }
    Battle::BattleSpeedPresenter* BattleSpeedPresenter() const { return battleSpeedPresenter_; }
    Battle::LevelUpMenuPresenter* LevelUpMenuPresenter() const { return levelUpMenuPresenter_; }
    Battle::LevelUpMenuBuyPresenter* LevelUpMenuBuyPresenter() const { return levelUpMenuBuyPresenter_; }
    Battle::CardPickupPresenter* CardPickupPresenter() const { return cardPickupPresenter_; }
    Battle::MergeTutorialPresenter* MergeTutorialPresenter() const { return mergeTutorialPresenter_; }

    // Field injection from the battle scope (at its build): resolves the presenters held below.
    void InjectFields(engine::di::Resolver& resolver);

    // The template's fields. The locators are indexed by LocatorType; an entry may be null.
    void SetFields(const std::vector<engine::RectTransform*>& locators, Battle::BattleTitleView* battleTitle,
                   Battle::BeltConveyorView* beltConveyor, engine::ui::Button* deckButton);
    void SetBattleSpeedView(Battle::BattleSpeedView* view);
    void SetMoneyBoxView(Battle::MoneyBoxView* view);
    void SetBattleBgView(Battle::BattleBgView* view);
    void SetLevelUpMenuView(Battle::LevelUpMenuView* view);
    void SetLevelUpMenuBuyView(Battle::LevelUpMenuBuyView* view);
    void SetReadCardListView(Battle::ReadCardListView* view);
    void SetCardPickupView(Battle::CardPickupView* view);
    void SetMergeTutorialView(Battle::MergeTutorialView* view);

protected:
    void OnStart() override; // subscribes to the deck button

private:
    void OnDeckButtonClicked();

    std::vector<engine::Ref<engine::RectTransform>> _locators;
    engine::Ref<Battle::BattleTitleView> _battleTitle;
    engine::Ref<Battle::BeltConveyorView> _beltConveyor; // may be left empty
    engine::Ref<engine::ui::Button> _deckButton;
    engine::Ref<Battle::CardPickupView> _cardPickupView;
    engine::Ref<Battle::MergeTutorialView> _mergeTutorialView;
    engine::Ref<Battle::MoneyBoxView> _moneyBoxView;
    engine::Ref<Battle::BattleBgView> _battleBgView;
    engine::Ref<Battle::LevelUpMenuView> _levelUpMenuView;
    engine::Ref<Battle::LevelUpMenuBuyView> _levelUpMenuBuyView;
    engine::Ref<Battle::ReadCardListView> _readCardListView; // held only: the deck list's scope uses its own
    engine::Ref<Battle::BattleSpeedView> _battleSpeedView;

    std::function<void()> onClickedDeckButton_; // empty until SetupAsync
    // Owned by the battle scope, which outlives the canvas's use of them (it ends before the scene's
    // objects go). Held so that the injection makes them; never called.
    Battle::MergeTutorialPresenter* mergeTutorialPresenter_ = nullptr;
    Battle::CardPickupPresenter* cardPickupPresenter_ = nullptr;
    Battle::MoneyBoxPresenter* moneyBoxPresenter_ = nullptr;
    Battle::BattleBgPresenter* battleBgPresenter_ = nullptr;
    Battle::LevelUpMenuPresenter* levelUpMenuPresenter_ = nullptr;
    Battle::LevelUpMenuBuyPresenter* levelUpMenuBuyPresenter_ = nullptr;
    Battle::BattleSpeedPresenter* battleSpeedPresenter_ = nullptr;
};

} // namespace Orrin::Game::Quillon::Battle
