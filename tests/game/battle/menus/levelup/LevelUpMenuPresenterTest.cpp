// The level-up menu on the battle canvas with the shipped masters: its rows made once at the first
// opening, their texts and buttons from the player's levels, the window body a frame after each
// opening, a purchase applied to the levels and the row, the top level offering nothing, and a
// failed row that still leaves the start button to the player.
#include "game/battle/menus/levelup/LevelUpMenuPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/menus/levelup/LevelUpMenuItemState.h"
#include "game/battle/menus/levelup/LevelUpMenuItemTemplate.h"
#include "game/battle/menus/levelup/ShopTestSupport.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/sound/SoundEffectId.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::LocalizedText;
using Orrin::Game::SoundEffectId;
using Orrin::Game::TextId;
using shoptest::ShopFixture;
using shoptest::ShopStart;

class LevelUpMenuTest : public ShopFixture {};

TEST_F(LevelUpMenuTest, TheFirstOpeningMakesTheThreeRowsUnderTheItemRootFilledFromTheLevels) {
    engine::LogCapture capture;
    Open({.HpLevel = 2, .DeckLevel = 1, .CarryOverLevel = 10});
    EXPECT_FALSE(MenuView().GetSceneObject().ActiveSelf()) << "hidden before the first opening";
    EXPECT_FALSE(Menu().HasItems());
    ShowMenu();

    engine::SceneObject& itemRoot = MenuView().ItemRoot()->GetSceneObject();
    ASSERT_EQ(itemRoot.ChildCount(), 3u);
    const std::vector<TextId> titles{TextId::MaxHp, TextId::CardSpeed, TextId::CarryOver};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itemRoot.Child(i).Name(), "Item" + std::to_string(i));
        LevelUpMenuItemView* row = Menu().Item(static_cast<int>(i)).View.Get();
        ASSERT_EQ(row, itemRoot.Child(i).GetComponent<LevelUpMenuItemView>());
        EXPECT_EQ(row->GetButton()->GetSceneObject().Name(), LevelUpMenuItemTemplate::ButtonName);
        EXPECT_EQ(row->GetButton()->GetSceneObject().Parent(), &itemRoot.Child(i));
        EXPECT_EQ(row->Text(LevelUpMenuItemTextSlot::StatusTitle)->GetText(), LocalizedText::Get(titles[i]));
        EXPECT_EQ(row->Text(LevelUpMenuItemTextSlot::Button)->GetText(), LocalizedText::Get(TextId::LvUp));
    }
    // The base HP of 100 plus the level's 20; the card speed of level 1; the top carry-over level.
    EXPECT_EQ(RowValue(PlayerStatusType::Hp), "120 HP");
    EXPECT_EQ(RowValue(PlayerStatusType::Deck), "x1.00");
    EXPECT_EQ(RowValue(PlayerStatusType::CarryOver), "Keep 10");
    EXPECT_TRUE(RowBuyable(PlayerStatusType::Hp));
    EXPECT_TRUE(RowBuyable(PlayerStatusType::Deck));
    EXPECT_FALSE(RowBuyable(PlayerStatusType::CarryOver)) << "the top level's row is disabled";
    // Each row's icon is its own upgrade's, loaded by address.
    ASSERT_TRUE(StepUntil([this] {
        auto* icon = Row(PlayerStatusType::CarryOver)->IconImage();
        return icon->GetSprite() && icon->GetSprite()->Name() == "art/levelup_icon_carryover";
    }));
    EXPECT_EQ(MenuView().Text(LevelUpMenuTextSlot::HeaderTitle)->GetText(),
              LocalizedText::Get(TextId::PlayerStatus));
    EXPECT_EQ(MenuView().Text(LevelUpMenuTextSlot::StartButton)->GetText(),
              LocalizedText::Get(TextId::StartAutoBattle));
    EXPECT_TRUE(MenuView().WindowRoot()->ActiveSelf());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelUpMenuTest, StartButtonOnlyStillMakesTheRowsAndASecondOpeningMakesNone) {
    Open({});
    ShowMenu(true);
    engine::SceneObject& itemRoot = MenuView().ItemRoot()->GetSceneObject();
    EXPECT_EQ(itemRoot.ChildCount(), 3u);
    EXPECT_FALSE(MenuView().WindowRoot()->ActiveSelf()) << "the rows are hidden for a first run";
    LevelUpMenuItemView* firstRow = Row(PlayerStatusType::Hp);

    // The start button closes the menu; the flow reads Hide.
    MenuView().CloseButton()->Press();
    EXPECT_EQ(MenuState().Mode().Value(), LevelUpMenuDisplayMode::Hide);
    EXPECT_FALSE(MenuView().GetSceneObject().ActiveSelf());

    ShowMenu();
    EXPECT_EQ(itemRoot.ChildCount(), 3u);
    EXPECT_EQ(Row(PlayerStatusType::Hp), firstRow);
    EXPECT_TRUE(MenuView().WindowRoot()->ActiveSelf());
    // Still one value subscription per row: a change refreshes its row once, to the new text.
    SetLevels(3, 1, 1);
    EXPECT_EQ(RowValue(PlayerStatusType::Hp), "145 HP");
}

TEST_F(LevelUpMenuTest, TheWindowBodyAppearsOneFrameAfterEachShow) {
    Open({});
    int closes = 0;
    MenuView().Show([&closes] { ++closes; }, false);
    EXPECT_TRUE(MenuView().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(MenuView().WindowObject()->ActiveSelf()) << "not in the frame of the Show";
    Step();
    EXPECT_TRUE(MenuView().WindowObject()->ActiveSelf());
    MenuView().CloseButton()->Press();
    EXPECT_EQ(closes, 1);

    // A Hide before that frame keeps a later frame from showing the body of a closed menu.
    MenuView().Show([] {}, false);
    MenuView().Hide();
    Step();
    EXPECT_FALSE(MenuView().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(MenuView().WindowObject()->ActiveSelf());
}

TEST_F(LevelUpMenuTest, AnOpeningBeforeTheMenusFirstFrameStaysOpen) {
    Open({});
    // A fresh canvas whose views have not started: the first frame must not swallow the opening.
    MainCanvas& fresh = MainCanvasTemplate::Build(nullptr);
    LevelUpMenuView& view = *fresh.LevelUpMenuView();
    ASSERT_FALSE(view.HasStarted());
    view.Show([] {}, true);
    Steps(2);
    EXPECT_TRUE(view.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(view.WindowObject()->ActiveSelf());
    EXPECT_FALSE(view.WindowRoot()->ActiveSelf());
}

// Fails every row, as a missing row asset would.
class FailingRowFactory final : public ILevelUpMenuItemFactory {
public:
    engine::Task<Created> Create(LevelUpMenuItemInitParam, engine::CancellationToken) override {
        ++calls;
        throw engine::Error("the row asset is missing", "test");
        co_return Created{};
    }
    int calls = 0;
};

TEST_F(LevelUpMenuTest, AFailedRowCreationLogsAndStillShowsTheStartButton) {
    auto factory = std::make_shared<FailingRowFactory>();
    Open({.Factory = factory});
    engine::LogCapture capture;
    ShowMenu();
    EXPECT_EQ(factory->calls, 3) << "each row is tried";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "could not make"), 3u);
    EXPECT_EQ(MenuView().ItemRoot()->GetSceneObject().ChildCount(), 0u);
    EXPECT_TRUE(MenuView().CloseButton()->IsInteractable());
    MenuView().CloseButton()->Press();
    EXPECT_EQ(MenuState().Mode().Value(), LevelUpMenuDisplayMode::Hide) << "the run can start";
    // A value change with no rows touches nothing.
    SetLevels(2, 2, 2);
    EXPECT_EQ(factory->calls, 3);
}

// Buying one HP level: the dialog offers the next level's value and price, the purchase raises the
// level and its value, refreshes the row at once and spends the price with the count-down.
TEST_F(LevelUpMenuTest, BuyingALevelRaisesItsRowAndSpendsThePriceCountingDown) {
    Open({.HpLevel = 2, .Money = 100});
    ShowMenu();
    enginetest::CallLog log;
    auto bought = BuyState().Bought().Subscribe([&](PlayerStatusType kind) {
        log.Add(std::string("Bought ") + std::string(PlayerStatusTypeNames[static_cast<int>(kind)]) +
                " at level " + std::to_string(Status().HpLevel().Value()));
    });
    auto modes = BuyState().Mode().AsObservable().Skip(1).Subscribe([&](LevelUpMenuBuyDisplayMode mode) {
        log.Add(std::string("Mode ") + std::string(LevelUpMenuBuyDisplayModeNames[static_cast<int>(mode)]));
    });
    auto spent = Money().Money().AsObservable().Skip(1).Subscribe(
        [&](int money) { log.Add("Money " + std::to_string(money)); });

    Row(PlayerStatusType::Hp)->GetButton()->Press();
    EXPECT_EQ(log.calls, std::vector<std::string>{"Mode Show"});
    log.Clear();
    EXPECT_EQ(Playing(SoundEffectId::SE_ButtonPush), 1);
    ASSERT_TRUE(BuyView().GetSceneObject().ActiveSelf());
    EXPECT_EQ(BuyText(LevelUpMenuBuyTextSlot::Title), LocalizedText::Get(TextId::MaxHp) + "  Lv.2");
    EXPECT_EQ(BuyText(LevelUpMenuBuyTextSlot::Explanation), LocalizedText::Get(TextId::MaxHp_Explanation));
    EXPECT_EQ(BuyText(LevelUpMenuBuyTextSlot::BeforeStatus), "120 HP");
    EXPECT_EQ(BuyText(LevelUpMenuBuyTextSlot::AfterStatus), "145 HP");
    EXPECT_EQ(BuyText(LevelUpMenuBuyTextSlot::Price), "18");
    EXPECT_FALSE(BuyView().DisableMask()->Enabled());

    BuyView().BuyButton()->Press();
    // The level is applied while Bought is heard, before the dialog closes; the money goes after.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Bought Hp at level 3", "Mode Hide", "Money 82"}));
    EXPECT_EQ(Status().HpLevel().Value(), 3);
    EXPECT_EQ(Status().HpValue().Value(), 45);
    EXPECT_EQ(RowValue(PlayerStatusType::Hp), "145 HP");
    EXPECT_TRUE(RowBuyable(PlayerStatusType::Hp));
    EXPECT_FALSE(BuyView().GetSceneObject().ActiveSelf());
    EXPECT_TRUE(MenuView().GetSceneObject().ActiveSelf()) << "the menu stays open for more";
    // The box counts down one coin a frame from 100 to 82.
    EXPECT_EQ(Canvas().MoneyBoxView()->ShownMoney(), 100);
    Step();
    const int shown = Canvas().MoneyBoxView()->ShownMoney();
    EXPECT_LT(shown, 100);
    EXPECT_GT(shown, 82);
    Steps(30);
    EXPECT_EQ(Canvas().MoneyBoxView()->ShownMoney(), 82);
}

TEST_F(LevelUpMenuTest, AtTheTopLevelTheRowIsDisabledAndOffersNothing) {
    Open({.HpLevel = 9, .Money = 1000});
    ShowMenu();
    Row(PlayerStatusType::Hp)->GetButton()->Press();
    BuyView().BuyButton()->Press();
    EXPECT_EQ(Status().HpLevel().Value(), 10);
    EXPECT_EQ(Money().Money().Value(), 1000 - 165);
    EXPECT_EQ(RowValue(PlayerStatusType::Hp), "520 HP");
    EXPECT_FALSE(RowBuyable(PlayerStatusType::Hp));

    // The disabled button takes no click, and a click that reaches the row anyway opens nothing:
    // no level 11 for -1 coins.
    Row(PlayerStatusType::Hp)->GetButton()->Press();
    EXPECT_EQ(BuyState().Mode().Value(), LevelUpMenuBuyDisplayMode::Hide);
    engine::LogCapture capture;
    Menu().Item(0).State->NotifyClicked();
    EXPECT_EQ(BuyState().Mode().Value(), LevelUpMenuBuyDisplayMode::Hide);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "top level"), 1u);
    EXPECT_EQ(Status().HpLevel().Value(), 10);
    EXPECT_EQ(Money().Money().Value(), 835);
}

TEST_F(LevelUpMenuTest, ALevelUpPastTheLastRowIsLoggedAndChangesNothing) {
    Open({.DeckLevel = 10});
    engine::LogCapture capture;
    Status().NotifyLevelUp(PlayerStatusType::Deck);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Status().DeckLevel().Value(), 10);
    EXPECT_FLOAT_EQ(Status().DeckPower().Value(), 2.35f);
}

// A table whose next row has a negative price sells nothing: the row is shown maxed.
TEST_F(LevelUpMenuTest, ANextLevelWithANegativePriceIsNotForSale) {
    auto& hpTable = const_cast<Orrin::Game::PlayerHpMaster&>(*root_.master->PlayerHpMaster());
    hpTable.Rows[2].Price = -5; // level 3
    Open({.HpLevel = 2, .Money = 100});
    const LevelUpMenuPresenter::Status status = Menu().GetStatus(PlayerStatusType::Hp);
    EXPECT_EQ(status.Price, -1);
    EXPECT_EQ(status.NextText, "120 HP");
    ShowMenu();
    EXPECT_FALSE(RowBuyable(PlayerStatusType::Hp));
    Menu().Item(0).State->NotifyClicked();
    EXPECT_EQ(BuyState().Mode().Value(), LevelUpMenuBuyDisplayMode::Hide);
    EXPECT_EQ(Money().Money().Value(), 100);
}

struct StatusCase {
    const char* Name;
    PlayerStatusType Kind;
    int Level;
    const char* Current;
    const char* Next;
    int Price;
};

class LevelUpMenuStatus : public ShopFixture, public testing::WithParamInterface<StatusCase> {};

TEST_P(LevelUpMenuStatus, ShowsTheLevelsValueAndTheNextOnesWithItsPrice) {
    const StatusCase& c = GetParam();
    Open({});
    switch (c.Kind) {
    case PlayerStatusType::Hp:
        SetLevels(c.Level, 1, 1);
        break;
    case PlayerStatusType::Deck:
        SetLevels(1, c.Level, 1);
        break;
    default:
        SetLevels(1, 1, c.Level);
        break;
    }
    const LevelUpMenuPresenter::Status status = Menu().GetStatus(c.Kind);
    EXPECT_EQ(status.Level, c.Level);
    EXPECT_EQ(status.CurrentText, c.Current);
    EXPECT_EQ(status.NextText, c.Next);
    EXPECT_EQ(status.Price, c.Price);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, LevelUpMenuStatus,
    testing::Values(StatusCase{"HpFirst", PlayerStatusType::Hp, 1, "100 HP", "120 HP", 10},
                    StatusCase{"HpSecond", PlayerStatusType::Hp, 2, "120 HP", "145 HP", 18},
                    StatusCase{"HpTop", PlayerStatusType::Hp, 10, "520 HP", "520 HP", -1},
                    StatusCase{"DeckSecond", PlayerStatusType::Deck, 2, "x1.15", "x1.30", 20},
                    StatusCase{"DeckTop", PlayerStatusType::Deck, 10, "x2.35", "x2.35", -1},
                    StatusCase{"CarryOverFirst", PlayerStatusType::CarryOver, 1, "Keep 1", "Keep 2", 15},
                    StatusCase{"CarryOverTop", PlayerStatusType::CarryOver, 10, "Keep 10", "Keep 10", -1}),
    [](const testing::TestParamInfo<StatusCase>& info) { return info.param.Name; });

} // namespace
