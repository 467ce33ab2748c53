/*
 * Builds a playable shop in a headless engine and gives tests short ways to open it, drive it and
 * read it back. The constructor loads the shipped data and lays out the scene. Open then creates
 * the dependency scope and sets the starting levels and money, and ShowMenu brings the window up.
 * The scope and the two shared states don't exist until Open has run, so the accessors that
 * resolve from the scope or return those states need it first, while the view accessors need only
 * the canvas. Tests and presenters work on the same state objects, so a change made by a tap can
 * be read straight from the state.
 */
#pragma once
// The level-up shop as the battle holds it: the shipped masters and sounds on a test root, the
// battle's heads-up canvas with its camera and an event system, and a scope that injects the canvas
// with the shop's states, presenters and row factory beside the other canvas presenters. The
// player's levels and money are set as start-up sets them. Frames are fixed 1/60 s steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/speed/BattleSpeedPresenter.h"
#include "game/battle/flow/speed/BattleSpeedState.h"
#include "game/battle/flow/speed/BattleSpeedView.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"
#include "game/battle/menus/levelup/LevelUpMenuItemFactory.h"
#include "game/battle/menus/levelup/LevelUpMenuItemView.h"
#include "game/battle/menus/levelup/LevelUpMenuPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/levelup/LevelUpMenuView.h"
#include "game/battle/menus/mergetutorial/MergeTutorialPresenter.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"
#include "game/battle/menus/pickup/CardPickupPresenter.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/menus/pickup/CardPickupView.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/selectcard/SelectCardFactory.h"
#include "game/battle/units/background/BattleBgPresenter.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/background/BattleBgView.h"
#include "game/battle/units/moneybox/MoneyBoxPresenter.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/master/BattleDeckMaster.h"
#include "game/master/PlayerCarryOverMaster.h"
#include "game/master/PlayerHpMaster.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundPlayer.h"
#include "support/BattleStage.h"
#include "support/EngineFixture.h"

namespace shoptest {

namespace Battle = Orrin::Game::Quillon::Battle;

// What a test wants the shop to start with. It is an aggregate filled by designated initialisers,
// so a test names just the values it cares about: Open({}) gives every level 1 and no money.
// Designators must follow declaration order, so reordering these fields breaks callers.
struct ShopStart {
    int HpLevel = 1;
    int DeckLevel = 1;
    int CarryOverLevel = 1;
    int Money = 0;
    // Replaces the row factory (a fake) when set.
    std::shared_ptr<Battle::ILevelUpMenuItemFactory> Factory;
    // Replaces the card face factory the card pickup's cells use when set.
    std::shared_ptr<Battle::ICardFactory> CardFactory;
};

class ShopFixture : public enginetest::EngineFixture {
protected:
    // At 1/60 s a frame this is 240 / 60 = 4 seconds of game time before a wait gives up.
    static constexpr int FrameLimit = 240;

    // Loading the shipped root takes frames, so it is handed StepUntil to advance the engine while
    // it waits. The clocks are reset first so that no speed or pause left by an earlier test
    // reaches this one.
    ShopFixture() {
        Battle::BattleClocks::ResetAll();
        root_ = battlestage::InstallShippedRoot(
            "the shop fixture",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            FrameLimit);
        canvas_ = &battlestage::BuildBattleScene({0.30f, 0.55f, 0.80f, 1.0f});
        // Simulated taps need an event system and a pointer module in the scene to reach the
        // buttons.
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
    }
    // The scope goes first, while the canvas, the states and the shipped root its objects refer to
    // still exist. It is null when a test never called Open. The clocks are reset last, which also
    // clears anything changed during disposal.
    ~ShopFixture() override {
        if (scope_ != nullptr) {
            scope_->Dispose();
        }
        Battle::BattleClocks::ResetAll();
    }

    // Tests the condition before each step and once more after the last, so a condition that
    // already holds costs no frame and one met by the final step still counts. With a limit of 2
    // there are at most two steps and three checks; with 0, one check and no step.
    bool StepUntil(const std::function<bool()>& done, int limit = FrameLimit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // Builds the scope (the canvas's injection makes the presenters), then sets the levels and the
    // money the way start-up does, and lets the windows hide themselves.
    void Open(const ShopStart& start) {
        // These two are made here rather than by the container, so the fixture can set and read
        // the very objects the presenters receive.
        status_ = std::make_shared<Battle::PlayerStatusState>();
        money_ = std::make_shared<Battle::MoneyBoxState>();
        auto saveData = std::make_shared<Orrin::Game::SaveDataManager>();
        scope_ = &engine::di::RootScope::Get().GetResolver().CreateScope(
            [&](engine::di::ContainerBuilder& builder) {
                using engine::di::Lifetime;
                builder.RegisterComponent(*canvas_).As<Battle::IMainCanvas>();
                builder.RegisterInstance(saveData);
                // The views come from the built canvas as existing instances, so presenters drive
                // the same scene objects that the tests tap and draw.
                builder.RegisterInstance(*canvas_->BattleSpeedView());
                builder.Register<Battle::BattleSpeedState>(Lifetime::Singleton);
                builder.Register<Battle::BattleSpeedPresenter>(Lifetime::Singleton);
                builder.RegisterInstance(*canvas_->MoneyBoxView());
                builder.RegisterInstance(money_);
                builder.Register<Battle::MoneyBoxPresenter>(Lifetime::Singleton);
                builder.RegisterInstance(*canvas_->BattleBgView());
                builder.Register<Battle::BattleBgState>(Lifetime::Singleton);
                builder.Register<Battle::BattleBgPresenter>(Lifetime::Singleton);
                builder.RegisterInstance(status_);
                builder.RegisterInstance(*canvas_->LevelUpMenuView());
                // A singleton, so the state a test resolves later is the one its presenter listens
                // to; a new object per resolve would make Show() reach nobody.
                builder.Register<Battle::LevelUpMenuState>(Lifetime::Singleton);
                // One branch or the other registers the interface, so the presenter is built the
                // same way with a fake or the real factory.
                if (start.Factory) {
                    builder.RegisterInstance(start.Factory);
                } else {
                    builder.Register<Battle::LevelUpMenuItemFactory>(Lifetime::Singleton)
                        .As<Battle::ILevelUpMenuItemFactory>();
                }
                builder.Register<Battle::LevelUpMenuPresenter>(Lifetime::Singleton);
                builder.RegisterInstance(*canvas_->LevelUpMenuBuyView());
                builder.Register<Battle::LevelUpMenuBuyState>(Lifetime::Singleton);
                builder.Register<Battle::LevelUpMenuBuyPresenter>(Lifetime::Singleton);
                builder.RegisterInstance(*canvas_->MergeTutorialView());
                builder.Register<Battle::MergeTutorialState>(Lifetime::Singleton);
                builder.Register<Battle::MergeTutorialPresenter>(Lifetime::Singleton);
                // The card pickup, on the same canvas.
                if (start.CardFactory) {
                    builder.RegisterInstance(start.CardFactory);
                } else {
                    builder.Register<Battle::CardFactory>(Lifetime::Singleton).As<Battle::ICardFactory>();
                }
                builder.Register<Battle::SelectCardFactory>(Lifetime::Singleton)
                    .As<Battle::ISelectCardFactory>();
                builder.RegisterInstance(*canvas_->CardPickupView());
                builder.Register<Battle::CardPickupState>(Lifetime::Singleton);
                builder.Register<Battle::ReadCardListState>(Lifetime::Singleton);
                builder.Register<Battle::CardPickupPresenter>(Lifetime::Singleton);
            });
        const auto& master = *root_.master;
        // The number of rows in each master is the top level for that status.
        status_->SetMaxLevels(master.PlayerHpMaster()->Count(), master.BattleDeckMaster()->Count(),
                              master.PlayerCarryOverMaster()->Count());
        SetLevels(start.HpLevel, start.DeckLevel, start.CarryOverLevel);
        money_->Set(start.Money);
        // The windows stay active until their first frame hides them. Without this step, ShowMenu
        // could take a window that has not yet hidden itself for an opened one.
        Step();
    }

    // A level doubles as the id of its master row, and the state gets the level together with that
    // row's value: SetLevels(2, 1, 10) reads HP row 2, deck row 1 and carry-over row 10. The rows
    // are dereferenced directly, so each level must exist in its master.
    void SetLevels(int hp, int deck, int carryOver) {
        const auto& master = *root_.master;
        status_->SetHp(hp, master.PlayerHpMaster()->GetById(hp)->Hp);
        status_->SetDeck(deck, master.BattleDeckMaster()->GetById(deck)->DeckPower);
        status_->SetCarryOver(carryOver, master.PlayerCarryOverMaster()->GetById(carryOver)->Count);
    }

    // Opens the menu through its state, as the battle flow does, and waits until it shows its window.
    void ShowMenu(bool startButtonOnly = false) {
        if (startButtonOnly) {
            MenuState().ShowStartButtonOnly();
        } else {
            MenuState().Show();
        }
        // A window that is still null counts as not open. On failure the assertion leaves only
        // this helper, and the calling test carries on unless it checks for a fatal failure.
        ASSERT_TRUE(StepUntil([this] {
            engine::SceneObject* window = MenuView().WindowObject();
            return window != nullptr && window->ActiveInHierarchy();
        })) << "the menu did not open";
    }

    template <class T> T& Resolve() { return scope_->GetResolver().Resolve<T>(); }
    Battle::LevelUpMenuState& MenuState() { return Resolve<Battle::LevelUpMenuState>(); }
    Battle::LevelUpMenuBuyState& BuyState() { return Resolve<Battle::LevelUpMenuBuyState>(); }
    Battle::LevelUpMenuPresenter& Menu() { return Resolve<Battle::LevelUpMenuPresenter>(); }
    Battle::LevelUpMenuView& MenuView() { return *canvas_->LevelUpMenuView(); }
    Battle::LevelUpMenuBuyView& BuyView() { return *canvas_->LevelUpMenuBuyView(); }
    Battle::PlayerStatusState& Status() { return *status_; }
    Battle::MoneyBoxState& Money() { return *money_; }
    Battle::MainCanvas& Canvas() { return *canvas_; }

    // The row of that kind, or null.
    Battle::LevelUpMenuItemView* Row(Battle::PlayerStatusType kind) {
        // The enum's value is used as the item index, so the order of PlayerStatusType and the
        // order of the presenter's items must agree.
        return Menu().Item(static_cast<int>(kind)).View.Get();
    }
    std::string RowValue(Battle::PlayerStatusType kind) {
        Battle::LevelUpMenuItemView* row = Row(kind);
        // A missing row gives a readable text, so a comparison fails with a clear message instead
        // of a null dereference.
        return row ? row->Text(Battle::LevelUpMenuItemTextSlot::StatusValue)->GetText() : "<no row>";
    }
    // False for a missing row as well as for a disabled button, so a test that expects false may
    // want to check Row too.
    bool RowBuyable(Battle::PlayerStatusType kind) {
        Battle::LevelUpMenuItemView* row = Row(kind);
        return row != nullptr && row->GetButton()->IsInteractable();
    }
    std::string BuyText(Battle::LevelUpMenuBuyTextSlot slot) { return BuyView().Text(slot)->GetText(); }

    // How many pool players play that effect now.
    int Playing(Orrin::Game::SoundEffectId id) const {
        // Players are matched by sound name, so the id is translated once before the loop.
        const std::string name(Orrin::Game::SoundUtility::SoundNameOf(id));
        int count = 0;
        for (const auto& player : root_.sounds->Players()) {
            // Empty pool entries and finished players are skipped. Overlapping plays of one effect
            // count separately, so a button that sounded twice for one tap would show as 2.
            if (player && player->IsPlaying() && player->GetSoundName() == name) {
                ++count;
            }
        }
        return count;
    }

    // Declared before the shared states, so it is destroyed after them.
    battlestage::ShippedRoot root_;
    Battle::MainCanvas* canvas_ = nullptr; // the scene's, alive while the engine is
    std::shared_ptr<Battle::PlayerStatusState> status_;
    std::shared_ptr<Battle::MoneyBoxState> money_;
    engine::di::Scope* scope_ = nullptr; // the root scope's child; disposed by the fixture
};

} // namespace shoptest
