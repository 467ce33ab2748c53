// The carry-over window on the battle canvas, its window scope built under a battle scope with the
// shipped cards, cells and faces: an opening holds game time and shows one selectable cell per
// candidate sorted by (level, card id) under CarryOver/Viewport/Content; keeping the required number
// of cards disables the others with their selling prices and unmasks restart, releasing one undoes
// both; restart writes Restart only with exactly the required count, whatever reaches the button;
// cells made once the selection is complete start disabled with their prices; a required count above
// the number of candidates is lowered to it; the sort button re-sorts without touching the selection;
// the scope's end stops a build and releases the hold; and a picture with real taps.
#include "game/battle/menus/carryover/CarryOverPresenter.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/cardface/CardView.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/carryover/CarryOverLifetimeScope.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/carryover/CarryOverTemplate.h"
#include "game/battle/menus/carryover/CarryOverView.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/mergecard/MergeCardListTemplate.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialTemplate.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/readcard/ReadCardListTemplate.h"
#include "game/battle/menus/selectcard/SelectCardFactory.h"
#include "game/battle/menus/selectcard/SelectCardState.h"
#include "game/battle/menus/selectcard/SelectCardView.h"
#include "game/time/GameTime.h"
#include "support/BattleStage.h"
#include "support/CanvasPicture.h"
#include "support/EngineFixture.h"

namespace {

using canvaspicture::Describe;

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::GameTime;
using Orrin::Game::LocalizedText;
using Orrin::Game::TextId;

// Level 1: 101 sword, 201 arrow, 301 bomb; level 2: 102 sword, 202 arrow.
const std::vector<int> FiveCards{301, 101, 202, 102, 201};
// Level comes before id, so 102 follows 301; a sort by id alone would put it second.
const std::vector<int> FiveSorted{101, 201, 301, 102, 202};

// One cell as the player sees it: selectable, its price shown on its face, its keep mark shown.
struct CellLook {
    // Looks() sets this only when the cell's state is enabled and its disable mask is hidden, so a
    // disagreement between the two shows up as disabled.
    bool Enabled;
    bool Price;
    bool Keep;
    bool operator==(const CellLook&) const = default;
};
void PrintTo(const CellLook& c, std::ostream* os) {
    *os << (c.Enabled ? "enabled" : "disabled") << (c.Price ? "+price" : "") << (c.Keep ? "+keep" : "");
}
using Look = CellLook;
// A kept card stays enabled because it can still be released, whereas a sold one is disabled and
// shows its price instead of the keep mark.
constexpr Look Free{true, false, false};
constexpr Look Kept{true, false, true};
constexpr Look Sold{false, true, false};

// The shipped cell factory behind a gate: each cell past the number let through waits until the
// test lets it through, so a test can act while the window is still making its cells.
class GatedSelectCardFactory final : public ISelectCardFactory {
public:
    using InjectDeps = engine::di::Deps<SelectCardFactory>;
    // Takes the concrete factory: in the test scope ISelectCardFactory resolves to this gate, so
    // asking for the interface here would lead back to itself.
    explicit GatedSelectCardFactory(SelectCardFactory& inner) : inner_(inner) {}

    engine::Task<Created> Create(SelectCardInitParam param, engine::CancellationToken ct) override {
        // The number is taken before the first wait, so it follows the order of the calls and
        // stays fixed for this one.
        const int mine = calls++;
        // Reads the limit anew at every check, so raising it later releases calls already waiting.
        // With a limit of 2, calls 0 and 1 pass and call 2 waits.
        auto open = [this, mine] { return mine < allowed; };
        // The caller's token goes to the wait as well, so a cancelled build does not stay parked
        // at the gate.
        co_await engine::WaitUntil(open, ct);
        co_return co_await inner_.Create(std::move(param), ct);
    }

    // Open by default; a test that wants to hold cells back lowers it before SetCandidates.
    int allowed = INT_MAX;
    // Counts the calls made, including those still waiting, not the cells finished.
    int calls = 0;

private:
    SelectCardFactory& inner_;
};

// What the battle scope gives the carry-over window: its state, the cells and the card faces.
class TestBattleScope final : public engine::di::LifetimeScope {
protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        using engine::di::Lifetime;
        // A singleton, so the state the fixture resolves is the one the window works on.
        builder.Register<CarryOverState>(Lifetime::Singleton);
        // The other windows' states, so that their scopes build too.
        builder.Register<GameOverState>(Lifetime::Singleton);
        builder.Register<MergeCardListState>(Lifetime::Singleton);
        builder.Register<MergeTutorialState>(Lifetime::Singleton);
        builder.Register<ReadCardListState>(Lifetime::Singleton);
        builder.Register<CardFactory>(Lifetime::Singleton).As<ICardFactory>();
        builder.Register<SelectCardFactory>(Lifetime::Singleton);
        // Registered under the interface for the window and under its own type for the fixture's
        // Gate(); being a singleton, both names lead to the same gate.
        builder.Register<GatedSelectCardFactory>(Lifetime::Singleton).As<ISelectCardFactory>().AsSelf();
    }
};

class CarryOverFixture : public enginetest::EngineFixture {
protected:
    static constexpr int FrameLimit = 240;
    // Differs from 1 so that a held clock, at 1.0, can be told from a released one, back at 1.5.
    static constexpr float BattleSpeed = 1.5f;

    CarryOverFixture() {
        // The clocks and the speed hold are static, so whatever an earlier test left is cleared
        // before anything is built.
        BattleClocks::ResetAll();
        GameTime::ResetNormalSpeedHold();
        // The loading needs frames to run, so the fixture lends it its own stepping loop.
        root_ = battlestage::InstallShippedRoot(
            "the carry-over fixture",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            FrameLimit);
        canvas_ = &battlestage::BuildBattleScene({0.30f, 0.55f, 0.80f, 1.0f});
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        // The window scope builds during the step at the end and needs its parent scope by then.
        battle_ = &engine::SceneObject::Create("BattleScope").AddComponent<TestBattleScope>();
        view_ = FindView();
        GameTime::SetTimeScale(BattleSpeed);
        Step(); // the window scope builds, the window hides itself
    }
    // The time scale outlives the fixture, so it goes back to normal speed for the tests that
    // follow.
    ~CarryOverFixture() override {
        BattleClocks::ResetAll();
        GameTime::ResetNormalSpeedHold();
        GameTime::SetTimeScale(1.0f);
    }

    bool StepUntil(const std::function<bool()>& done, int limit = FrameLimit) {
        // The condition is tested before each step and once more after the last, so a result that
        // arrives with the final frame still counts, and a condition already true costs no frame.
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // The window and its scope, the object before it, in the canvas's window container.
    CarryOverView* FindView() {
        engine::SceneObject& canvas = canvas_->GetSceneObject();
        for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
            engine::SceneObject& windows = canvas.Child(i);
            // Starts at 1 because the scope is looked up at j - 1, which would wrap round for an
            // unsigned 0.
            for (std::size_t j = 1; j < windows.ChildCount(); ++j) {
                if (windows.Child(j).Name() == CarryOverTemplate::RootName) {
                    // An EXPECT rather than an ASSERT, since the fatal kind returns without a
                    // value and this method has to return one.
                    EXPECT_EQ(windows.Child(j - 1).Name(), CarryOverTemplate::ScopeName);
                    scope_ = windows.Child(j - 1).GetComponent<CarryOverLifetimeScope>();
                    return windows.Child(j).GetComponent<CarryOverView>();
                }
            }
        }
        ADD_FAILURE() << "the canvas has no carry-over window";
        return nullptr;
    }

    CarryOverState& State() { return battle_->GetResolver().Resolve<CarryOverState>(); }
    GatedSelectCardFactory& Gate() { return battle_->GetResolver().Resolve<GatedSelectCardFactory>(); }
    CarryOverView& View() { return *view_; }
    engine::di::Resolver& Window() { return scope_->GetResolver(); }
    CarryOverPresenter& Presenter() { return Window().Resolve<CarryOverPresenter>(); }
    CarryOverLifetimeScope& Scope() { return *scope_; }

    // Opens the window as the battle flow does and waits until every cell shows its face.
    void Open(int required, std::vector<int> ids) {
        // The count goes in first: SetCandidates starts the opening and compares the count with
        // the number of cards.
        State().SetRequiredCount(required);
        // Taken before the move below, after which the vector's size can no longer be relied on.
        const std::size_t count = ids.size();
        State().SetCandidates(std::move(ids));
        // Waits for one cell per id, so an id that has no card would run into the frame limit; the
        // test for such an id sets the state and waits by itself.
        ASSERT_TRUE(StepUntil([&] { return Presenter().Cards().size() == count && AllFaces(); }))
            << "the carry-over window did not make its cells";
        Step();
    }
    // An empty list passes, which is why the callers check the number of cells as well.
    bool AllFaces() {
        for (const ISelectCardFactory::Created& cell : Presenter().Cards()) {
            if (Face(cell) == nullptr) {
                return false;
            }
        }
        return true;
    }
    // Gives null both when the view is gone and when the face has not been made yet, so StepUntil
    // can go on asking.
    static CardView* Face(const ISelectCardFactory::Created& cell) {
        SelectCardView* view = cell.View.Get();
        if (view == nullptr) {
            return nullptr;
        }
        engine::SceneObject& root = view->CardRootTransform()->GetSceneObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            // A destroyed object can remain among the children until its destruction is carried
            // out, so an outgoing face is passed over.
            if (!root.Child(i).IsDestroyPending()) {
                if (auto* face = root.Child(i).GetComponent<CardView>()) {
                    return face;
                }
            }
        }
        return nullptr;
    }

    // The cells as the grid shows them, by their names Cell0, Cell1, ...
    engine::SceneObject& Content() { return View().CardRoot()->GetSceneObject(); }
    // Looks the cell up by its name, which gives its place in the grid, and not by its place in
    // the presenter's list.
    SelectCardView& CellView(int i) {
        engine::SceneObject& content = Content();
        const std::string name = "Cell" + std::to_string(i);
        for (std::size_t c = 0; c < content.ChildCount(); ++c) {
            if (content.Child(c).Name() == name) {
                return *content.Child(c).GetComponent<SelectCardView>();
            }
        }
        ADD_FAILURE() << "no " << name;
        // ADD_FAILURE does not stop the test and a reference has to be returned, so the first cell
        // stands in; this needs at least one cell.
        return *Presenter().Cards().front().View;
    }
    const ISelectCardFactory::Created& Cell(int i) {
        for (const ISelectCardFactory::Created& cell : Presenter().Cards()) {
            // The view's address links the grid cell to the presenter's entry, so the presenter's
            // list may be in another order than the grid.
            if (cell.View.Get() == &CellView(i)) {
                return cell;
            }
        }
        ADD_FAILURE() << "cell " << i << " is not the window's";
        return Presenter().Cards().front();
    }
    // The card ids in grid order (sibling order under the content).
    std::vector<int> ShownIds() {
        std::vector<int> ids;
        engine::SceneObject& content = Content();
        for (std::size_t c = 0; c < content.ChildCount(); ++c) {
            const std::string name = content.Child(c).Name();
            EXPECT_EQ(name, "Cell" + std::to_string(c)) << "cells are named in grid order";
            // A child that matches no entry adds no id, so the list comes out short and the
            // caller's comparison fails.
            for (const ISelectCardFactory::Created& cell : Presenter().Cards()) {
                if (cell.View.Get() == content.Child(c).GetComponent<SelectCardView>()) {
                    ids.push_back(cell.State->CardId().Value());
                }
            }
        }
        return ids;
    }
    // Presses the button directly, without a pointer or a hit test. A mask drawn over the cell
    // does not stop this press, so a sold cell has to refuse it by its state.
    void Tap(int i) { CellView(i).GetButton()->Press(); }

    // The cells in grid order.
    std::vector<CellLook> Looks() {
        std::vector<CellLook> looks;
        for (std::size_t i = 0; i < Presenter().Cards().size(); ++i) {
            const ISelectCardFactory::Created& cell = Cell(static_cast<int>(i));
            CardView* face = Face(cell);
            // A missing face reads as neither price nor keep mark. Price and Keep come from the
            // face, while Enabled comes from the cell around it.
            looks.push_back(
                {cell.State->Enabled().Value() && !cell.View->DisableMask()->GetSceneObject().ActiveSelf(),
                 face != nullptr && face->SellingPriceObject()->ActiveSelf(),
                 face != nullptr && face->KeepObject()->ActiveSelf()});
        }
        return looks;
    }
    // Here the mask is a component switched on and off; a cell's mask is judged by whether its
    // object is active.
    bool RestartUnmasked() { return !View().RestartButton()->DisableMask()->Enabled(); }
    std::string KeepCountLabel() { return View().Text(CarryOverTextSlot::KeepCount)->GetText(); }
    // A click that reaches restart however it is drawn, as a scripted click would.
    void ForceRestart() { View().RestartButton()->GetButton()->Press(); }

    battlestage::ShippedRoot root_;
    // These point at components that belong to scene objects; the fixture only looks them up and
    // does not delete them.
    MainCanvas* canvas_ = nullptr;
    TestBattleScope* battle_ = nullptr;
    CarryOverView* view_ = nullptr;
    CarryOverLifetimeScope* scope_ = nullptr;
};

class CarryOver : public CarryOverFixture {};

TEST_F(CarryOver, AnOpeningHoldsGameTimeAndShowsOneSelectableCellPerCandidateSorted) {
    engine::LogCapture capture;
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf()) << "hidden before the game over";
    // Establishes the speed before the opening, so the 1.0 read afterwards is known to come from
    // the hold.
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), BattleSpeed);
    Open(3, FiveCards);

    EXPECT_TRUE(View().GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(Presenter().HoldsGameTime());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "game time runs at normal speed while it shows";
    EXPECT_EQ(ShownIds(), FiveSorted);
    EXPECT_EQ(Content().Parent()->Name(), CarryOverTemplate::ViewportName);
    EXPECT_EQ(Content().Parent()->Parent(), &View().GetSceneObject());
    EXPECT_EQ(View().RestartButton()->GetSceneObject().Name(), CarryOverTemplate::RestartButtonName);
    // Drawn over the merge card list and its tutorial, under the deck card list.
    engine::SceneObject& windows = *View().GetSceneObject().Parent();
    auto indexOf = [&windows](std::string_view name) {
        for (std::size_t i = 0; i < windows.ChildCount(); ++i) {
            if (windows.Child(i).Name() == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    const int here = static_cast<int>(View().GetSceneObject().SiblingIndex());
    EXPECT_LT(indexOf(MergeCardListTemplate::ListName), here);
    EXPECT_LT(indexOf(MergeTutorialTemplate::PopupName), here);
    EXPECT_GT(indexOf(ReadCardListTemplate::ListName), here);
    for (int i = 0; i < 5; ++i) {
        // The index kept in a cell's state has to agree with its place in the grid, here and again
        // after a re-sort.
        EXPECT_EQ(Cell(i).State->Index().Value(), i);
        EXPECT_FLOAT_EQ(CellView(i).LocalScale().x, 1.0f);
    }
    EXPECT_EQ(Looks(), (std::vector<Look>(5, Free)));
    EXPECT_EQ(View().Text(CarryOverTextSlot::HeaderTitle)->GetText(), LocalizedText::Get(TextId::CarryOver));
    EXPECT_EQ(View().Text(CarryOverTextSlot::Button)->GetText(), LocalizedText::Get(TextId::Restart));
    EXPECT_EQ(KeepCountLabel(), CarryOverView::KeepCountText(0, 3));
    // Spells the label out, because the line above would pass with any wording that the window and
    // KeepCountText share.
    EXPECT_EQ(KeepCountLabel(), LocalizedText::Get(TextId::Keep) + " 0 / 3");
    EXPECT_FALSE(RestartUnmasked());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CarryOver, KeepingTheRequiredCountSellsTheRestAndReleasingOneOpensThemAgain) {
    Open(3, FiveCards);
    // Grid places, not ids: in FiveSorted place 0 is 101 and place 3 is 102.
    Tap(0);
    Tap(3);
    EXPECT_EQ(KeepCountLabel(), CarryOverView::KeepCountText(2, 3));
    EXPECT_FALSE(RestartUnmasked());
    EXPECT_EQ(Looks(), (std::vector<Look>{Kept, Free, Free, Kept, Free}));

    Tap(4);
    EXPECT_EQ(State().Mode().Value(), CarryOverMode::AllSelected);
    EXPECT_EQ(KeepCountLabel(), CarryOverView::KeepCountText(3, 3));
    EXPECT_TRUE(RestartUnmasked());
    // The third card, 202 at place 4, completes the choice, so 201 and 301 at places 1 and 2 turn
    // sold.
    EXPECT_EQ(Looks(), (std::vector<Look>{Kept, Sold, Sold, Kept, Kept}));
    Tap(1);
    EXPECT_FALSE(Cell(1).State->IsSelected()) << "a sold card takes no tap";
    EXPECT_EQ(State().SelectedIds(), (std::vector<int>{101, 102, 202}));
    // The kept ids come in the order they were tapped, the others in the order they were offered:
    // {301, 101, 202, 102, 201} without the three kept leaves {301, 201}.
    EXPECT_EQ(State().GetNotKeptIds(), (std::vector<int>{301, 201}));

    Tap(3); // a kept card can still be released
    EXPECT_EQ(State().Mode().Value(), CarryOverMode::Selecting);
    EXPECT_EQ(KeepCountLabel(), CarryOverView::KeepCountText(2, 3));
    EXPECT_FALSE(RestartUnmasked());
    // Releasing 102 frees its own cell and opens the two sold ones too, while 101 and 202 stay
    // kept.
    EXPECT_EQ(Looks(), (std::vector<Look>{Kept, Free, Free, Free, Kept}));
    EXPECT_EQ(State().SelectedIds(), (std::vector<int>{101, 202}));
}

struct RestartCase {
    const char* name;
    int required;
    std::vector<int> candidates;
    std::vector<int> taps; // cells in grid order
    // Serves for the mask and for the press alike: restart must be unmasked exactly in the cases
    // where pressing it works.
    bool restarts;
};
void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class CarryOverRestart : public CarryOverFixture, public testing::WithParamInterface<RestartCase> {};

// The restart button's mask follows the count, and a click that reaches the button all the same is
// checked again: only exactly the required count restarts, once however often it is pressed.
TEST_P(CarryOverRestart, OnlyExactlyTheRequiredCountRestartsAndOnlyOnce) {
    const RestartCase& c = GetParam();
    Open(c.required, c.candidates);
    for (int tap : c.taps) {
        Tap(tap);
    }
    EXPECT_EQ(RestartUnmasked(), c.restarts);
    int restarts = 0;
    // The subscription first delivers the current mode, which is not yet Restart, so the counter
    // starts at 0.
    engine::Subscription watch = std::as_const(State()).Mode().Subscribe(
        [&](CarryOverMode mode) { restarts += mode == CarryOverMode::Restart ? 1 : 0; });
    engine::LogCapture capture;
    ForceRestart();
    ForceRestart();
    EXPECT_EQ(restarts, c.restarts ? 1 : 0);
    EXPECT_EQ(State().Mode().Value() == CarryOverMode::Restart, c.restarts);
    // A refused press logs each time, hence 2. After an accepted one the second press logs
    // nothing, as the count is still right, and the mode does not change again.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "restart came with"), c.restarts ? 0u : 2u);
    Step();
    EXPECT_TRUE(View().GetSceneObject().ActiveSelf()) << "the window stays until the scene reloads";
    EXPECT_TRUE(Presenter().HoldsGameTime());
}

// ExactlyAfterARelease keeps 101 and 201, releases 201 and keeps 202, ending at 2 of 2.
// BackBelowAfterARelease reaches 2 and then drops 101, ending at 1 of 2. With 0 required, no tap
// at all is already the exact count.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarryOverRestart,
    testing::Values(RestartCase{"OneTooFew", 3, FiveCards, {0, 1}, false},
                    RestartCase{"Exactly", 3, FiveCards, {0, 1, 2}, true},
                    RestartCase{"ExactlyAfterARelease", 2, FiveCards, {0, 1, 1, 4}, true},
                    RestartCase{"BackBelowAfterARelease", 2, FiveCards, {0, 1, 0}, false},
                    RestartCase{"NothingToKeep", 0, FiveCards, {}, true},
                    // A deck merged down below the carry-over count: the offer as a whole is enough.
                    RestartCase{"FiveAskedThreeOfferedAllKept", 5, {101, 201, 301}, {0, 1, 2}, true},
                    RestartCase{"FiveAskedThreeOfferedTwoKept", 5, {101, 201, 301}, {0, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarryOver, ARequiredCountAboveTheCandidatesIsLoweredToThem) {
    Open(5, {101, 201, 301});
    EXPECT_EQ(State().RequiredCount(), 3);
    // The label shows the lowered number, 3, and not the 5 asked for.
    EXPECT_EQ(KeepCountLabel(), CarryOverView::KeepCountText(0, 3));
    Tap(0);
    Tap(1);
    Tap(2);
    EXPECT_EQ(State().Mode().Value(), CarryOverMode::AllSelected);
    EXPECT_EQ(KeepCountLabel(), CarryOverView::KeepCountText(3, 3));
    EXPECT_TRUE(RestartUnmasked());
    EXPECT_TRUE(State().GetNotKeptIds().empty());
}

TEST_F(CarryOver, WithNothingToKeepEveryCellIsSoldFromTheStartAndRestartIsOpen) {
    Open(0, FiveCards);
    EXPECT_TRUE(RestartUnmasked());
    // SetCandidates alone leaves the mode at Selecting when nothing is required, as the state's
    // own tests show, so this look has to come from the window's side.
    EXPECT_EQ(Looks(), (std::vector<Look>(5, Sold)));
    Tap(2);
    EXPECT_TRUE(State().SelectedIds().empty());
    // No card is kept, so the whole offer comes back in the order it was given, not in the grid's
    // sorted order.
    EXPECT_EQ(State().GetNotKeptIds(), FiveCards);
}

// Cells made after the selection is complete come as the cells before them: unselectable, their
// prices on their faces; releasing the kept card opens them all.
TEST_F(CarryOver, CellsMadeOnceTheSelectionIsCompleteStartSoldWithTheirPrices) {
    // Set before the candidates arrive: call 0 passes and the other three wait at the gate.
    Gate().allowed = 1;
    State().SetRequiredCount(1);
    State().SetCandidates({101, 201, 301, 102});
    // Open() would wait for all four cells, which the gate prevents, so the test opens the window
    // by hand.
    ASSERT_TRUE(StepUntil([&] { return Presenter().Cards().size() == 1 && AllFaces(); }));
    // Keeping the one cell made so far meets the required count of 1 while three cells are still
    // to come.
    Presenter().Cards()[0].View->GetButton()->Press();
    EXPECT_EQ(State().Mode().Value(), CarryOverMode::AllSelected);
    Gate().allowed = INT_MAX;
    ASSERT_TRUE(StepUntil([&] { return Presenter().Cards().size() == 4 && AllFaces(); }));
    Step();
    EXPECT_EQ(ShownIds(), (std::vector<int>{101, 201, 301, 102}));
    // The three late cells saw no change of mode after they were made, so they must have taken
    // their look from the state as it stood.
    EXPECT_EQ(Looks(), (std::vector<Look>{Kept, Sold, Sold, Sold}));
    EXPECT_TRUE(RestartUnmasked());

    Tap(0);
    EXPECT_EQ(Looks(), (std::vector<Look>(4, Free)));
    EXPECT_FALSE(RestartUnmasked());
}

TEST_F(CarryOver, TheSortButtonReordersTheCellsAndKeepsTheSelection) {
    Open(2, FiveCards);
    Tap(1); // 201
    Tap(4); // 202
    SortButtonView* sort = Scope().SortButton();
    ASSERT_NE(sort, nullptr);
    sort->GetButton()->Press();
    EXPECT_EQ(Window().Resolve<SortState>().GetOrder(), SortOrder::Descending);
    // Descending turns both level and id round, the exact reverse of FiveSorted: level 2 first,
    // and 202 before 102.
    EXPECT_EQ(ShownIds(), (std::vector<int>{202, 102, 301, 201, 101}));
    // The looks move with their cards: 202 is now at place 0 and 201 at place 3, and both are
    // still kept.
    EXPECT_EQ(Looks(), (std::vector<Look>{Kept, Sold, Sold, Kept, Sold}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Cell(i).State->Index().Value(), i);
    }
    // Still in the order they were tapped, so the re-sort did not select anything anew.
    EXPECT_EQ(State().SelectedIds(), (std::vector<int>{201, 202}));
    EXPECT_EQ(State().SelectedCount().Value(), 2);
}

TEST_F(CarryOver, CandidatesWithoutACardAreLeftOutWithALogLine) {
    // In place before the candidates are set, because the error is logged while the cells are
    // being made.
    engine::LogCapture capture;
    State().SetRequiredCount(1);
    State().SetCandidates({101, 99999, 201});
    ASSERT_TRUE(StepUntil([&] { return Presenter().Cards().size() == 2 && AllFaces(); }));
    // A few more frames give a third cell or a repeated error line the chance to appear before the
    // checks.
    Steps(3);
    EXPECT_EQ(ShownIds(), (std::vector<int>{101, 201}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "finds no card 99999"), 1u);
    Tap(1);
    EXPECT_TRUE(RestartUnmasked());
    // The id without a card gets no cell but remains a candidate in the state, so it is returned
    // with the cards not kept.
    EXPECT_EQ(State().GetNotKeptIds(), (std::vector<int>{101, 99999}));
}

TEST_F(CarryOver, TheScopesEndStopsABuildReleasesTheHoldAndDisposesTheState) {
    Gate().allowed = 2;
    State().SetRequiredCount(2);
    State().SetCandidates(FiveCards);
    // Two of the five cells are made and the third call waits at the gate, so the disposal below
    // falls in the middle of the build.
    ASSERT_TRUE(StepUntil([&] { return Presenter().Cards().size() == 2; }));
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Dispose is called on the presenter itself, with the scope left standing, so that the
    // presenter can still be questioned afterwards.
    CarryOverPresenter& presenter = Presenter();
    bool completed = false;
    // The second callback runs when the observable completes, which is how the disposal of the
    // state becomes visible from outside.
    engine::Subscription watch = std::as_const(State()).Mode().AsObservable().Subscribe(
        [](CarryOverMode) {}, [&] { completed = true; });
    presenter.Dispose();
    presenter.Dispose();
    EXPECT_TRUE(completed) << "the state is disposed";
    EXPECT_FALSE(presenter.HoldsGameTime());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), BattleSpeed);
    // Opened only after the disposal: a build that was still waiting would now make its three
    // remaining cells within the ten steps.
    Gate().allowed = INT_MAX;
    Steps(10);
    EXPECT_EQ(presenter.Cards().size(), 2u) << "no cell is made after the end";
    EXPECT_EQ(Content().ChildCount(), 2u);
}

class CarryOverPicture : public CarryOverFixture {
protected:
    engine::Rgba8 At(engine::Vector2 point) { return picture.At(point); }
    static int Brightness(engine::Rgba8 c) { return c.r + c.g + c.b; }
    engine::Vector2 CentreOf(const engine::SceneObject& object) {
        // Turns a world position into canvas units measured from the canvas's centre: the canvas
        // position is taken off and the rest divided by the canvas scale.
        const engine::Vector3 p = object.GetTransform().Position();
        const engine::Vector3 canvas = canvas_->GetTransform().Position();
        const float scale = MainCanvasTemplate::CanvasScale;
        return {(p.x - canvas.x) / scale, (p.y - canvas.y) / scale};
    }
    // How many pixels on a 2-unit grid in the box around `centre` (half sizes) pass `test`.
    int Count(engine::Vector2 centre, engine::Vector2 half, const std::function<bool(engine::Rgba8)>& test) {
        int count = 0;
        // Both edges are included, so a half size of 12 gives 13 points a side and 169 in all, and
        // a half size of 20 gives 21 a side and 441 in all.
        for (float dx = -half.x; dx <= half.x; dx += 2.0f) {
            for (float dy = -half.y; dy <= half.y; dy += 2.0f) {
                count += test(At({centre.x + dx, centre.y + dy})) ? 1 : 0;
            }
        }
        return count;
    }
    static bool Green(engine::Rgba8 c) { return c.g > 80 && c.g > c.r + 50 && c.g > c.b + 40; }
    // The price tag's gold coin as the disable mask (black, alpha 0.55) over a sold cell dims it.
    static bool DimmedGold(engine::Rgba8 c) {
        // The mask leaves 45 percent of the colour beneath it, so a full red of 255 comes out near
        // 115, inside the band; gold that is not dimmed is meant to fall above the upper limit of
        // 170.
        return c.r > 80 && c.r < 170 && c.g > 55 && c.g < c.r && c.b < 60 && c.r > c.b + 50;
    }

    // Built after the fixture's constructor has finished, so the scene already exists, and
    // destroyed before the fixture's own clean-up.
    canvaspicture::CanvasPicture picture{GetEngine(), MainCanvasTemplate::ReferenceSize};
};

TEST_F(CarryOverPicture, TheWindowShowsKeptBadgesAndPricesAndTakesItsTaps) {
    engine::LogCapture capture;
    // The fixture's own step ran before the picture existed, so one more frame is stepped before a
    // pixel is read.
    Step();
    // Read while the window is still hidden; the same point is read again once the backdrop lies
    // over it.
    const engine::Rgba8 titleBefore = At({150.0f, 870.0f});
    Open(2, FiveCards);
    engine::input::PointerSimulator pointer(GetEngine());
    // The simulator reports a delivered tap even though the mask receives it, so the mode is what
    // shows that restart was not pressed.
    ASSERT_TRUE(pointer.Tap(View().RestartButton()->GetSceneObject()));
    EXPECT_EQ(State().Mode().Value(), CarryOverMode::Selecting) << "the mask takes the tap on restart";
    Steps(2);
    const engine::Vector2 restartAt = CarryOverTemplate::RestartButtonPosition;
    // Taken off the button's centre; the same point is read again when restart is live, so the two
    // values differ by the mask.
    const engine::Rgba8 restartMasked = At({restartAt.x + 100.0f, restartAt.y - 20.0f});

    ASSERT_TRUE(pointer.Tap(CellView(0).GetSceneObject()));
    ASSERT_TRUE(pointer.Tap(CellView(3).GetSceneObject()));
    EXPECT_EQ(State().SelectedIds(), (std::vector<int>{101, 102}));
    Steps(3);
    ASSERT_TRUE(picture.Save("carry-over.png"));

    // The point has to lose about a quarter of its brightness, with 10 of slack: from 400 it must
    // fall below 310.
    EXPECT_LT(Brightness(At({150.0f, 870.0f})), Brightness(titleBefore) * 3 / 4 + 10)
        << "the backdrop dims the HUD";
    const engine::Rgba8 panel = At({-460.0f, -300.0f});
    EXPECT_TRUE(panel.g > panel.r + 30 && panel.g > 40) << "a teal panel " << Describe(panel);
    const engine::Rgba8 plate = At({-150.0f, CarryOverTemplate::KeepCountPosition.y - 20.0f});
    EXPECT_TRUE(Green(plate)) << "a green count plate " << Describe(plate);
    // Kept cards carry the green badge at the face's top right; the others, dimmed by their masks, a
    // price tag with its gold coin over the face's icon, and no badge.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const engine::Vector2 c = CentreOf(CellView(i).GetSceneObject());
        // The two cells tapped above, 101 and 102, at places 0 and 3 of the grid.
        const bool kept = i == 0 || i == 3;
        // The thresholds leave a wide gap: of the 169 points looked at, more than 60 have to be
        // green on a kept card and fewer than 5 on a sold one.
        const int badge = Count({c.x + 78.0f, c.y + 68.0f}, {12.0f, 12.0f}, Green);
        const int coin = Count({c.x - 20.0f, c.y - 52.0f}, {20.0f, 20.0f}, DimmedGold);
        if (kept) {
            EXPECT_GT(badge, 60) << "a green keep badge";
            EXPECT_LT(coin, 30) << "no price tag (the sword's gold hilt is a few dim pixels)";
        } else {
            EXPECT_LT(badge, 5) << "no keep badge";
            EXPECT_GT(coin, 60) << "a price tag with its coin";
        }
    }
    const engine::Rgba8 restartLive = At({restartAt.x + 100.0f, restartAt.y - 20.0f});
    EXPECT_GT(Brightness(restartLive), Brightness(restartMasked) + 60)
        << Describe(restartLive) << " " << Describe(restartMasked);
    EXPECT_TRUE(restartLive.r > restartLive.b + 80 && restartLive.r > 180)
        << "an orange restart " << Describe(restartLive);

    ASSERT_TRUE(pointer.Tap(CellView(1).GetSceneObject()));
    EXPECT_FALSE(Cell(1).State->IsSelected()) << "a sold card's mask takes the tap";
    // The same tap that the mask took at the start now reaches the button, as the required two
    // cards are kept.
    ASSERT_TRUE(pointer.Tap(View().RestartButton()->GetSceneObject()));
    EXPECT_EQ(State().Mode().Value(), CarryOverMode::Restart);
    // Offered order again: FiveCards without 101 and 102.
    EXPECT_EQ(State().GetNotKeptIds(), (std::vector<int>{301, 202, 201}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
