/*
 * Exercises the battle's main canvas in two settings: alone with hand-made parts, and registered
 * in a dependency scope. The hand-made cases first call Build, which wires locators, title, belt
 * and deck button and leaves pointers to them in the fixture; the case then calls the canvas and
 * mostly reads the outcome off those parts. The scope case starts from the template's canvas,
 * whose presenters are null until a scope is built around it and its views. After that, a change
 * to a state resolved from the scope must show in a view the canvas holds. Log captures tell
 * silent handling from reported errors.
 */
#include "game/battle/menus/maincanvas/MainCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/render/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/speed/BattleSpeedPresenter.h"
#include "game/battle/flow/speed/BattleSpeedState.h"
#include "game/battle/flow/speed/BattleSpeedView.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/hud/BattleTitleView.h"
#include "game/battle/menus/hud/BeltConveyorView.h"
#include "game/battle/menus/hud/HudTestSupport.h"
#include "game/battle/menus/hud/UIObjectScroll.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"
#include "game/battle/menus/levelup/LevelUpMenuItemFactory.h"
#include "game/battle/menus/levelup/LevelUpMenuPresenter.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/levelup/LevelUpMenuView.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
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
#include "game/save/SaveDataManager.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using engine::di::Lifetime;

// A canvas made by hand: `locatorCount` locators named by kind (the last may be left empty), a
// title, an optional belt with one gear and a 400-wide arrow strip, and the deck button.
class MainCanvasTest : public hudtest::HudFixture {
protected:
    // Wires a canvas without the template or a scope. The root is made with a last argument of
    // false and switched on at the end, when the components have had their SetFields calls, so
    // wiring for a new part belongs before that SetActive. A second call in one test would point
    // the fixture's members at the new canvas.
    MainCanvas& Build(std::size_t locatorCount, bool withBelt = true, bool emptyLast = false) {
        root = &Box("MainCanvas", nullptr, {0.0f, 0.0f}, {1080.0f, 1920.0f}, false);
        std::vector<engine::RectTransform*> locators;
        for (std::size_t i = 0; i < locatorCount; ++i) {
            // Picks the last entry: with 17 entries and emptyLast set, index 16 becomes null while
            // 0 to 15 stay real. A count of 0 skips the loop and hands the canvas an empty list.
            const bool empty = emptyLast && i + 1 == locatorCount;
            locators.push_back(empty ? nullptr
                                     : Box(std::string(LocatorTypeNames[i % LocatorTypeCount]), root,
                                           {0.0f, 0.0f}, {10.0f, 10.0f})
                                           .GetRectTransform());
        }
        titleText = &Box("Title", root, {0.0f, 900.0f}, {400.0f, 100.0f}).AddComponent<engine::ui::Text>();
        auto& title = titleText->GetSceneObject().AddComponent<BattleTitleView>();
        title.SetFields(titleText);
        // The canvas is given this pointer either way, so without a belt it receives null. The
        // gear and scroll members are not filled in that case, and a test built that way must not
        // read them.
        belt = nullptr;
        if (withBelt) {
            engine::SceneObject& beltObject = Box("Belt", root, {0.0f, -700.0f}, {600.0f, 100.0f});
            gear = Box("Gear", &beltObject, {-250.0f, 0.0f}, {80.0f, 80.0f}).GetRectTransform();
            // The width of 400 enters the expected scroll speeds below, so changing it means
            // working out -150 and -100 again.
            engine::SceneObject& strip = Box("Arrows", &beltObject, {0.0f, 0.0f}, {400.0f, 40.0f});
            auto& group = strip.AddComponent<engine::ui::HorizontalLayoutGroup>();
            Box("Arrow", &strip, {0.0f, 0.0f}, {100.0f, 40.0f});
            scroll = &strip.AddComponent<UIObjectScroll>();
            scroll->SetFields(&group, -10.0f);
            belt = &beltObject.AddComponent<BeltConveyorView>();
            // The 2.0 is the last factor in the expected gear speed: 1.5 / 2 x 2 = 1.5 for a lane
            // time of 2.
            belt->SetFields(scroll, {gear}, 2.0f);
        }
        deckButton =
            &Box("DeckButton", root, {-430.0f, -850.0f}, {190.0f, 116.0f}).AddComponent<engine::ui::Button>();
        auto& canvas = root->AddComponent<MainCanvas>();
        canvas.SetFields(locators, &title, belt, deckButton);
        root->SetActive(true);
        return canvas;
    }

    // These members are filled by Build and stay null before it. They are plain pointers into the
    // scene and own nothing.
    engine::SceneObject* root = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Button* deckButton = nullptr;
    BeltConveyorView* belt = nullptr;
    engine::RectTransform* gear = nullptr;
    UIObjectScroll* scroll = nullptr;
};

TEST_F(MainCanvasTest, GetLocatorAnswersTheEntryOfItsKind) {
    MainCanvas& canvas = Build(LocatorTypeCount);
    for (std::size_t i = 0; i < LocatorTypeCount; ++i) {
        engine::RectTransform* locator = canvas.GetLocator(static_cast<LocatorType>(i));
        ASSERT_NE(locator, nullptr) << LocatorTypeNames[i];
        // Build names the locators in index order, so equal names show that a kind's number is its
        // position in the list the canvas was given.
        EXPECT_EQ(locator->GetSceneObject().Name(), LocatorTypeNames[i]);
    }
    // The name is spelled out here because the loop above takes both sides from LocatorTypeNames
    // and would not notice a wrong entry in that table.
    EXPECT_EQ(canvas.GetLocator(LocatorType::DamageText)->GetSceneObject().Name(), "DamageText");
}

// One lookup that has to come back null. The kind is an int, not a LocatorType, so that a row can
// hold values outside the enum such as -1; the test casts it just before the call.
struct MissingLocatorCase {
    const char* name;
    std::size_t locatorCount;
    bool emptyLast;
    int kind;
};

class MainCanvasMissingLocator : public MainCanvasTest,
                                 public testing::WithParamInterface<MissingLocatorCase> {};

TEST_P(MainCanvasMissingLocator, AnswersNullAndLogsNothing) {
    MainCanvas& canvas = Build(GetParam().locatorCount, true, GetParam().emptyLast);
    // Opened after Build, so lines logged while the canvas is being made do not count against the
    // lookup.
    engine::LogCapture capture;
    EXPECT_EQ(canvas.GetLocator(static_cast<LocatorType>(GetParam().kind)), nullptr);
    EXPECT_TRUE(capture.Entries().empty());
}

// The rows cover both ends of the range. Sixteen entries fill indexes 0 to 15, so kind 16 lies one
// past the end, as kind 17 does with seventeen entries. Negative kinds must be turned away before
// they serve as an index. In EmptyEntry index 16 is inside the list but holds null, and NoEntries
// makes even kind 0 too large.
INSTANTIATE_TEST_SUITE_P(Cases, MainCanvasMissingLocator,
                         testing::Values(MissingLocatorCase{"DamageTextWithSixteenEntries", 16, false, 16},
                                         MissingLocatorCase{"Negative", 17, false, -1},
                                         MissingLocatorCase{"FarNegative", 17, false, -1000},
                                         MissingLocatorCase{"Count", 17, false, 17},
                                         MissingLocatorCase{"EmptyEntry", 17, true, 16},
                                         MissingLocatorCase{"NoEntries", 0, false, 0}),
                         [](const testing::TestParamInfo<MissingLocatorCase>& info) {
                             // GoogleTest builds the test's name from this, so a new row needs a
                             // unique name made of letters, digits or underscores.
                             return info.param.name;
                         });

TEST_F(MainCanvasTest, ADeckClickBeforeSetupOnlyPlaysTheSoundThenRunsTheLatestAction) {
    InstallSounds();
    MainCanvas& canvas = Build(LocatorTypeCount);
    Step(); // the canvas subscribes before its first frame
    // No action has been stored yet, so this press covers the empty case: the click must be
    // harmless and still be heard.
    deckButton->Press();
    EXPECT_EQ(ButtonSoundsPlaying(), 1);

    enginetest::CallLog log;
    // Both setups finish without a frame in between. The second action replaces the first instead
    // of joining it, which is why the log below holds b alone.
    auto first = canvas.SetupAsync([&log] { log.Add("a"); });
    EXPECT_TRUE(first.IsDone());
    auto second = canvas.SetupAsync([&log] { log.Add("b"); });
    EXPECT_TRUE(second.IsDone());
    EXPECT_TRUE(log.calls.empty()); // storing the action runs nothing
    deckButton->Press();
    EXPECT_EQ(log.calls, std::vector<std::string>{"b"});
    // One sound for each press. No frame runs between the two presses, so the first sound still
    // counts as playing.
    EXPECT_EQ(ButtonSoundsPlaying(), 2);
}

TEST_F(MainCanvasTest, SetBattleTitleForwardsTheTextUnchanged) {
    MainCanvas& canvas = Build(LocatorTypeCount);
    // The two spaces before Wave would reveal any trimming or reformatting on the way to the
    // label.
    canvas.SetBattleTitle("World 2 - 3  Wave 4");
    EXPECT_EQ(titleText->GetText(), "World 2 - 3  Wave 4");
}

TEST_F(MainCanvasTest, SetBeltConveyorScrollTimeSetsArrowsAndGearsFromTheSameTime) {
    MainCanvas& canvas = Build(LocatorTypeCount);
    canvas.SetBeltConveyorScrollTime(2.0f);
    EXPECT_FLOAT_EQ(scroll->Speed(), -150.0f);     // 400 / 2 x -0.75
    EXPECT_FLOAT_EQ(belt->GearAngleSpeed(), 1.5f); // 1.5 / 2 x 2
    // The same sums with 3 in place of 2: 400 / 3 x -0.75 = -100 for the arrows and 1.5 / 3 x 2 =
    // 1 for the gears. A longer lane time slows both, and a second call starts from the time
    // alone, not from the speed set before.
    canvas.SetBeltConveyorScrollTime(3.0f);
    EXPECT_FLOAT_EQ(scroll->Speed(), -100.0f);
    EXPECT_FLOAT_EQ(belt->GearAngleSpeed(), 1.0f);
}

TEST_F(MainCanvasTest, SetBeltConveyorScrollTimeIsSafeWithoutABelt) {
    MainCanvas& canvas = Build(LocatorTypeCount, false);
    engine::LogCapture capture;
    canvas.SetBeltConveyorScrollTime(2.0f);
    // Zero is an error when there is a belt, as the next test shows. Without one it must pass
    // silently, so the missing belt takes precedence over the bad time.
    canvas.SetBeltConveyorScrollTime(0.0f);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(MainCanvasTest, ANonPositiveLaneMoveTimeKeepsBothSpeedsWithOneLogLine) {
    MainCanvas& canvas = Build(LocatorTypeCount);
    // Sets known speeds first, -150 and 1.5, so that keeping them can be told apart from resetting
    // them to zero.
    canvas.SetBeltConveyorScrollTime(2.0f);
    for (float time : {0.0f, -1.0f}) {
        // A fresh capture for each time keeps the counts apart: zero and -1 must each give exactly
        // one line, and that line must be the lane time error.
        engine::LogCapture capture;
        canvas.SetBeltConveyorScrollTime(time);
        EXPECT_EQ(capture.Entries().size(), 1u) << time;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "lane move time"), 1u) << time;
        EXPECT_FLOAT_EQ(scroll->Speed(), -150.0f) << time;
        EXPECT_FLOAT_EQ(belt->GearAngleSpeed(), 1.5f) << time;
    }
}

// The canvas as the battle scope holds it: registered as IMainCanvas with the speed button's, the
// money box's and the background's views, states and presenters, and the save data.
class MainCanvasScopeTest : public hudtest::HudFixture {
protected:
    MainCanvasScopeTest() { LoadArt(); }
};

TEST_F(MainCanvasScopeTest, BuildingTheScopeInjectsTheCanvasWhichMakesItsPresenters) {
    // Opened before the template is built and read after the scope is disposed, so building,
    // injection, use and teardown all have to stay quiet.
    engine::LogCapture capture;
    MainCanvas& canvas = MainCanvasTemplate::Build(nullptr);
    // Asserted, not just expected, because these views are dereferenced when the scope is filled
    // below.
    ASSERT_NE(canvas.BattleSpeedView(), nullptr);
    ASSERT_NE(canvas.MoneyBoxView(), nullptr);
    ASSERT_NE(canvas.BattleBgView(), nullptr);
    // The template makes views but no presenters. These nulls are the baseline that shows the
    // later pointers came from building the scope.
    EXPECT_EQ(canvas.BattleSpeedPresenter(), nullptr);
    EXPECT_EQ(canvas.MoneyBoxPresenter(), nullptr);
    EXPECT_EQ(canvas.BattleBgPresenter(), nullptr);
    EXPECT_EQ(canvas.LevelUpMenuPresenter(), nullptr);
    EXPECT_EQ(canvas.LevelUpMenuBuyPresenter(), nullptr);
    EXPECT_EQ(canvas.CardPickupPresenter(), nullptr);
    EXPECT_EQ(canvas.MergeTutorialPresenter(), nullptr);
    ASSERT_NE(canvas.MergeTutorialView(), nullptr);
    ASSERT_NE(canvas.LevelUpMenuView(), nullptr);
    ASSERT_NE(canvas.LevelUpMenuBuyView(), nullptr);
    auto saveData = std::make_shared<Orrin::Game::SaveDataManager>();
    engine::di::Scope& scope =
        engine::di::RootScope::Get().GetResolver().CreateScope([&](engine::di::ContainerBuilder& builder) {
            // Registering the existing component lets the container inject it rather than make
            // another canvas. It is published under its interface, which is how it is resolved
            // near the end of the checks.
            builder.RegisterComponent(canvas).As<IMainCanvas>();
            builder.RegisterInstance(*canvas.BattleSpeedView());
            // The singleton lifetime matters to the test: the state resolved and changed below
            // must be the very one the presenter listens to, and the presenters are compared by
            // address.
            builder.Register<BattleSpeedState>(Lifetime::Singleton);
            builder.Register<BattleSpeedPresenter>(Lifetime::Singleton);
            builder.RegisterInstance(*canvas.MoneyBoxView());
            builder.Register<MoneyBoxState>(Lifetime::Singleton);
            builder.Register<MoneyBoxPresenter>(Lifetime::Singleton);
            builder.RegisterInstance(*canvas.BattleBgView());
            builder.Register<BattleBgState>(Lifetime::Singleton);
            builder.Register<BattleBgPresenter>(Lifetime::Singleton);
            builder.RegisterInstance(saveData);
            builder.RegisterInstance(*canvas.LevelUpMenuView());
            builder.Register<LevelUpMenuState>(Lifetime::Singleton);
            builder.Register<LevelUpMenuItemFactory>(Lifetime::Singleton).As<ILevelUpMenuItemFactory>();
            builder.Register<LevelUpMenuPresenter>(Lifetime::Singleton);
            builder.RegisterInstance(*canvas.LevelUpMenuBuyView());
            builder.Register<LevelUpMenuBuyState>(Lifetime::Singleton);
            builder.Register<LevelUpMenuBuyPresenter>(Lifetime::Singleton);
            builder.Register<PlayerStatusState>(Lifetime::Singleton);
            builder.Register<CardFactory>(Lifetime::Singleton).As<ICardFactory>();
            builder.Register<SelectCardFactory>(Lifetime::Singleton).As<ISelectCardFactory>();
            builder.RegisterInstance(*canvas.CardPickupView());
            builder.Register<CardPickupState>(Lifetime::Singleton);
            builder.Register<ReadCardListState>(Lifetime::Singleton);
            builder.Register<CardPickupPresenter>(Lifetime::Singleton);
            builder.RegisterInstance(*canvas.MergeTutorialView());
            builder.Register<MergeTutorialState>(Lifetime::Singleton);
            builder.Register<MergeTutorialPresenter>(Lifetime::Singleton);
        });
    ASSERT_NE(canvas.BattleSpeedPresenter(), nullptr);
    // Comparing addresses shows that the canvas holds the scope's own presenter and not a second
    // instance working on the same view.
    EXPECT_EQ(canvas.BattleSpeedPresenter(), &scope.GetResolver().Resolve<BattleSpeedPresenter>());
    EXPECT_EQ(canvas.MoneyBoxPresenter(), &scope.GetResolver().Resolve<MoneyBoxPresenter>());
    EXPECT_EQ(canvas.BattleBgPresenter(), &scope.GetResolver().Resolve<BattleBgPresenter>());
    EXPECT_EQ(canvas.LevelUpMenuPresenter(), &scope.GetResolver().Resolve<LevelUpMenuPresenter>());
    EXPECT_EQ(canvas.LevelUpMenuBuyPresenter(), &scope.GetResolver().Resolve<LevelUpMenuBuyPresenter>());
    EXPECT_EQ(canvas.CardPickupPresenter(), &scope.GetResolver().Resolve<CardPickupPresenter>());
    EXPECT_EQ(canvas.MergeTutorialPresenter(), &scope.GetResolver().Resolve<MergeTutorialPresenter>());
    // The cast brings both sides to the same pointer type, so the comparison holds even if the
    // interface part sits at another address inside the canvas.
    EXPECT_EQ(&scope.GetResolver().Resolve<IMainCanvas>(), static_cast<IMainCanvas*>(&canvas));

    // The presenter is live: the state's speed reaches the button's label.
    scope.GetResolver().Resolve<BattleSpeedState>().SetSpeedIndex(2);
    EXPECT_EQ(canvas.BattleSpeedView()->SpeedText()->GetText(), "x1.5");
    // The money: the state's amount reaches the box's label.
    scope.GetResolver().Resolve<MoneyBoxState>().Set(250);
    // This amount stays in the money state and is what the buy offer further down is measured
    // against.
    EXPECT_EQ(canvas.MoneyBoxView()->MoneyValueText()->GetText(), "250");
    // The background: a walk scrolls it, and its end stops the state again.
    auto& background = scope.GetResolver().Resolve<BattleBgState>();
    background.StartScroll();
    // These 96 frames take in the whole walk: the offset has come to rest at exactly 1, one full
    // texture width, and the state has gone back to Stopped by itself.
    Steps(96, kFrame64);
    EXPECT_EQ(canvas.BattleBgView()->Materials().front()->mainTextureOffset, engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(background.ScrollStatus().Value(), BgScrollStatus::Stopped);

    // The buy dialog's presenter is live: an offer the money covers opens it unmasked.
    scope.GetResolver().Resolve<LevelUpMenuBuyState>().Show(PlayerStatusType::Hp, 1, "Max HP", "More HP",
                                                            "art/levelup_icon_hp", "100 HP", "120 HP", 250);
    EXPECT_TRUE(canvas.LevelUpMenuBuyView()->GetSceneObject().ActiveSelf());
    // The offer's last argument, 250, equals the money set earlier, so this is the boundary case:
    // having exactly enough leaves the mask off.
    EXPECT_FALSE(canvas.LevelUpMenuBuyView()->DisableMask()->Enabled());
    // Disposed before the log check so that anything logged during teardown is caught as well.
    scope.Dispose();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
}

} // namespace
