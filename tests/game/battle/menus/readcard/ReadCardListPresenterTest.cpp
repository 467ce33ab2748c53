// The deck card list on the battle canvas, its window scope built under a battle scope with the
// shipped cards and faces: an opening pauses both battle clocks and holds game time until the
// close button withdraws exactly those requests, the cells come sorted by (level, card id) and
// follow the sort order across openings, and a card that cannot be built is left out with one log
// line while the window still opens and closes.
#include "game/battle/menus/readcard/ReadCardListPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/readcard/IReadCardFactory.h"
#include "game/battle/menus/readcard/ReadCardListLifetimeScope.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/readcard/ReadCardListTemplate.h"
#include "game/battle/menus/readcard/ReadCardListView.h"
#include "game/battle/menus/readcard/ReadCardState.h"
#include "game/battle/menus/readcard/ReadCardView.h"
#include "game/master/CardData.h"
#include "game/time/GameTime.h"
#include "support/BattleStage.h"
#include "support/CanvasPicture.h"
#include "support/EngineFixture.h"

namespace {

using canvaspicture::Describe;

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::CardData;
using Orrin::Game::GameTime;
using Orrin::Game::LocalizedText;
using Orrin::Game::TextId;

// The window's scope sits on the object just before the window.
ReadCardListLifetimeScope* ScopeOf(ReadCardListView& view) {
    engine::SceneObject& list = view.GetSceneObject();
    engine::SceneObject& scopeObject = list.Parent()->Child(list.SiblingIndex() - 1);
    EXPECT_EQ(scopeObject.Name(), ReadCardListTemplate::ScopeName);
    return scopeObject.GetComponent<ReadCardListLifetimeScope>();
}

// What the battle scope gives the deck list: its state and the card faces.
class TestBattleScope final : public engine::di::LifetimeScope {
protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        builder.Register<ReadCardListState>(engine::di::Lifetime::Singleton);
        builder.Register<CardFactory>(engine::di::Lifetime::Singleton).As<ICardFactory>();
    }
};

class ReadCardListFixture : public enginetest::EngineFixture {
protected:
    static constexpr int FrameLimit = 240;
    static constexpr float BattleSpeed = 1.5f;

    ReadCardListFixture() {
        BattleClocks::ResetAll();
        root_ = battlestage::InstallShippedRoot(
            "the deck list fixture",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            FrameLimit);
        canvas_ = &battlestage::BuildBattleScene({0.30f, 0.55f, 0.80f, 1.0f});
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        battle_ = &engine::SceneObject::Create("BattleScope").AddComponent<TestBattleScope>();
        GameTime::SetTimeScale(BattleSpeed);
        Step(); // the window scope builds, the window hides itself
    }
    ~ReadCardListFixture() override {
        BattleClocks::ResetAll();
        GameTime::ResetNormalSpeedHold();
    }

    bool StepUntil(const std::function<bool()>& done, int limit = FrameLimit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    ReadCardListState& State() { return battle_->GetResolver().Resolve<ReadCardListState>(); }
    ReadCardListView& View() { return *canvas_->ReadCardListView(); }
    engine::di::Resolver& Window() { return ScopeOf(View())->GetResolver(); }
    ReadCardListPresenter& Presenter() { return Window().Resolve<ReadCardListPresenter>(); }

    void Open(std::vector<int> ids) {
        State().SetCardIds(std::move(ids));
        State().Show();
        ASSERT_TRUE(StepUntil([this] { return View().WindowObject()->ActiveInHierarchy(); }))
            << "the deck list did not open";
    }
    void Close() {
        View().CloseButton()->GetButton()->Press();
        Step(); // the cells go at the end of the frame
    }
    // The card ids of the cells in the order the grid shows them.
    std::vector<int> ShownIds() {
        std::vector<int> ids;
        engine::SceneObject& root = View().CardRoot()->GetSceneObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            ReadCardView* cell = root.Child(i).GetComponent<ReadCardView>();
            ids.push_back(cell != nullptr ? CellId(*cell) : -1);
        }
        return ids;
    }
    int CellId(const ReadCardView& cell) {
        // The cell's index among the card root's children is the state's sort index.
        for (const auto& state : Presenter().Cards()) {
            if (static_cast<std::size_t>(state->SortIndex().Value()) ==
                cell.GetSceneObject().SiblingIndex()) {
                return state->CardId();
            }
        }
        return -1;
    }
    // The first card of that level in the shipped list, other than `except`.
    static int CardOfLevel(int level, int except = 0) {
        for (const auto& card : CardData::All()) {
            if (card->Level() == level && card->ID() != except) {
                return card->ID();
            }
        }
        ADD_FAILURE() << "the shipped cards have no level " << level;
        return 0;
    }

    battlestage::ShippedRoot root_;
    MainCanvas* canvas_ = nullptr;
    TestBattleScope* battle_ = nullptr;
};

TEST_F(ReadCardListFixture, OpeningPausesBothClocksAndHoldsGameTimeAndClosingWithdrawsOnlyItsOwn) {
    // The card pickup holds the deck clock already when the list opens over it.
    BattleClocks::DeckClock().SetPaused(true);
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), BattleSpeed);
    Open({CardOfLevel(1)});
    EXPECT_TRUE(Presenter().HoldsPause());
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 1);
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "game time runs at normal speed while the list shows";
    EXPECT_EQ(BattleClocks::UnitClock().DeltaTime(), 0.0f);

    Close();
    EXPECT_EQ(State().Mode().Value(), ReadCardListMode::Hide);
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf());
    EXPECT_EQ(View().CardRoot()->GetSceneObject().ChildCount(), 0u) << "the cells go with the window";
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 0);
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 1) << "the pickup's pause stays";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), BattleSpeed);
    EXPECT_FALSE(Presenter().HoldsPause());

    // A second opening and closing takes and gives back the same again.
    Open({CardOfLevel(1)});
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 2);
    Close();
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 1);
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 0);
}

TEST_F(ReadCardListFixture, TheWindowShowsItsTextsAndEveryCellWithItsFaceOnlyOnceAllAreBuilt) {
    const int high = CardOfLevel(2);
    const int low = CardOfLevel(1);
    State().SetCardIds({high, low, high});
    State().Show();
    EXPECT_TRUE(BattleClocks::UnitClock().IsPaused()) << "paused at the Show, before the build";
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf()) << "hidden while the cells are built";
    ASSERT_TRUE(StepUntil([this] { return View().WindowObject()->ActiveInHierarchy(); }));
    EXPECT_EQ(Presenter().Cards().size(), 3u);
    EXPECT_EQ(View().Text(ReadCardListTextSlot::HeaderTitle)->GetText(),
              LocalizedText::Get(TextId::CardList));
    EXPECT_EQ(View().Text(ReadCardListTextSlot::Button)->GetText(), LocalizedText::Get(TextId::Close));
    EXPECT_EQ(View().CloseButton()->GetSceneObject().Name(), ReadCardListTemplate::CloseButtonName);
    EXPECT_EQ(View().CloseButton()->GetSceneObject().Parent(), &View().GetSceneObject());
    engine::SceneObject& root = View().CardRoot()->GetSceneObject();
    ASSERT_EQ(root.ChildCount(), 3u);
    ASSERT_TRUE(StepUntil([&root] {
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            ReadCardView* cell = root.Child(i).GetComponent<ReadCardView>();
            if (cell == nullptr || cell->CardRootTransform()->GetSceneObject().ChildCount() != 1) {
                return false;
            }
        }
        return true;
    })) << "each cell gets one face under its card root";
    // A Show while open changes nothing.
    State().Show();
    Step();
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 1);
    EXPECT_EQ(root.ChildCount(), 3u);
}

TEST_F(ReadCardListFixture, CellsSortByLevelThenIdAndTheOrderChosenStaysForTheNextOpening) {
    const int highA = CardOfLevel(2);
    const int highB = CardOfLevel(2, highA);
    const int low = CardOfLevel(1);
    const int highFirst = std::min(highA, highB);
    const int highSecond = std::max(highA, highB);
    Open({highSecond, low, highFirst, highSecond});
    EXPECT_EQ(ShownIds(), (std::vector<int>{low, highFirst, highSecond, highSecond}));

    // The window's own sort button, named where tools look for it, flips the order and its icon.
    SortButtonView* sortButton = ScopeOf(View())->SortButton();
    ASSERT_NE(sortButton, nullptr);
    EXPECT_EQ(sortButton->GetSceneObject().Name(), "SortButton");
    EXPECT_EQ(sortButton->GetSceneObject().Parent(), &View().GetSceneObject());
    EXPECT_EQ(sortButton->SortImage()->GetSprite(), sortButton->Sprites()[0]);
    sortButton->GetButton()->Press();
    EXPECT_EQ(Window().Resolve<SortState>().GetOrder(), SortOrder::Descending);
    EXPECT_EQ(sortButton->SortImage()->GetSprite(), sortButton->Sprites()[1]);
    EXPECT_EQ(ShownIds(), (std::vector<int>{highSecond, highSecond, highFirst, low}));

    Close();
    Open({low, highFirst, highSecond});
    EXPECT_EQ(ShownIds(), (std::vector<int>{highSecond, highFirst, low})) << "still falling";
}

TEST_F(ReadCardListFixture, AnUnknownIdIsLeftOutWithOneLineAndTheWindowStillOpensAndCloses) {
    const int known = CardOfLevel(1);
    engine::LogCapture capture;
    Open({987654, known});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(capture.Entries().front().text.find("987654"), std::string::npos);
    EXPECT_EQ(ShownIds(), (std::vector<int>{known}));
    Close();
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 0);
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), BattleSpeed);
}

TEST_F(ReadCardListFixture, AnEmptyDeckShowsAnEmptyWindow) {
    Open({});
    EXPECT_EQ(View().CardRoot()->GetSceneObject().ChildCount(), 0u);
    EXPECT_TRUE(BattleClocks::DeckClock().IsPaused());
    Close();
    EXPECT_FALSE(BattleClocks::DeckClock().IsPaused());
}

// A long deck is made a few cells a frame, so no frame carries the whole list; the window still
// shows only once the last cell is made and sorted, and a close mid-build stops it between cells.
TEST_F(ReadCardListFixture, ALongDeckIsMadeAFewCellsAFrameAndShowsOnlyOnceAllAreSorted) {
    const int high = CardOfLevel(2);
    const int low = CardOfLevel(1);
    const int count = ReadCardListPresenter::CellsPerFrame * 2 + 3;
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(i % 2 == 0 ? high : low);
    }
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end(), [high](int x, int y) { return x != high && y == high; });

    engine::SceneObject& root = View().CardRoot()->GetSceneObject();
    State().SetCardIds(ids);
    State().Show();
    std::vector<std::size_t> madeByFrame;
    for (int frame = 0; frame < FrameLimit && !View().WindowObject()->ActiveInHierarchy(); ++frame) {
        Step();
        const std::size_t before = madeByFrame.empty() ? 0u : madeByFrame.back();
        EXPECT_LE(root.ChildCount() - before, static_cast<std::size_t>(ReadCardListPresenter::CellsPerFrame))
            << "frame " << frame;
        if (root.ChildCount() < static_cast<std::size_t>(count)) {
            EXPECT_FALSE(View().GetSceneObject().ActiveSelf())
                << "shown with " << root.ChildCount() << " cells";
        }
        madeByFrame.push_back(root.ChildCount());
    }
    ASSERT_TRUE(View().WindowObject()->ActiveInHierarchy());
    EXPECT_GE(
        std::count_if(madeByFrame.begin(), madeByFrame.end(), [](std::size_t made) { return made > 0; }), 3)
        << "the cells came over at least three frames";
    EXPECT_EQ(ShownIds(), sorted);
    Close();

    // Closed while the second frame's cells are being made: no more come, and nothing shows.
    State().Show();
    ASSERT_TRUE(StepUntil([&root] {
        return root.ChildCount() > static_cast<std::size_t>(ReadCardListPresenter::CellsPerFrame);
    }));
    State().Mode().SetValue(ReadCardListMode::Hide);
    Steps(5);
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_FALSE(View().GetSceneObject().ActiveSelf());
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 0);
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0);
}

// Makes cells of every card but one, whose asset "fails".
class FailingReadCardFactory final : public IReadCardFactory {
public:
    explicit FailingReadCardFactory(IReadCardFactory& real, int failingId)
        : real_(real), failingId_(failingId) {}
    engine::Task<Created> Create(ReadCardInitParam param, engine::CancellationToken ct) override {
        if (param.Data() && param.Data()->ID() == failingId_) {
            throw engine::Error("the cell asset did not load", "test");
        }
        co_return co_await real_.Create(std::move(param), ct);
    }

private:
    IReadCardFactory& real_;
    int failingId_;
};

TEST_F(ReadCardListFixture, ACellWhoseBuildFailsIsLeftOutAndTheWindowStillOpens) {
    // A second list over the same state, its own scope replaced by one that takes a failing factory.
    engine::SceneObject& holder = HudBuilder::Stretched("SecondList", canvas_->GetSceneObject());
    ReadCardListView& view = ReadCardListTemplate::Build(holder);
    holder.Child(0).SetActive(false); // its own scope never builds
    const int failing = CardOfLevel(1);
    const int good = CardOfLevel(2);
    auto sortState = std::make_shared<SortState>();
    IReadCardFactory& real = Window().Resolve<IReadCardFactory>();
    auto factory = std::make_shared<FailingReadCardFactory>(real, failing);
    engine::di::Scope& scope = battle_->GetResolver().CreateScope([&](engine::di::ContainerBuilder& builder) {
        builder.RegisterInstance(view);
        builder.RegisterInstance(sortState);
        builder.RegisterInstance(std::static_pointer_cast<IReadCardFactory>(factory));
        builder.Register<ReadCardListPresenter>(engine::di::Lifetime::Singleton);
    });
    ReadCardListPresenter& presenter = scope.GetResolver().Resolve<ReadCardListPresenter>();
    Step();

    engine::LogCapture capture;
    State().SetCardIds({good, failing, good});
    State().Show();
    ASSERT_TRUE(StepUntil([&view] { return view.WindowObject()->ActiveInHierarchy(); }));
    EXPECT_EQ(presenter.Cards().size(), 2u);
    EXPECT_EQ(view.CardRoot()->GetSceneObject().ChildCount(), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    // Both lists heard the Show; closing either withdraws what each took.
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 2);
    view.CloseButton()->GetButton()->Press();
    Step();
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 0);
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0);
    scope.Dispose();
}

// The open list drawn headless at the reference size (one pixel a canvas unit), kept as PNG beside
// the test binary (screenshots/) and probed where the layout puts each part; its buttons take real
// taps through the world canvas.
class ReadCardListPicture : public ReadCardListFixture {
protected:
    engine::Rgba8 At(engine::Vector2 point) { return picture.At(point); }
    void Save(const std::string& name) { ASSERT_TRUE(picture.Save(name)); }

    canvaspicture::CanvasPicture picture{GetEngine(), MainCanvasTemplate::ReferenceSize};
};

TEST_F(ReadCardListPicture, TheOpenListLooksFinishedAndItsButtonsTakeRealTaps) {
    std::vector<int> deck;
    for (const auto& card : CardData::All()) {
        if (deck.size() < 10) {
            deck.push_back(card->ID());
        }
    }
    Open(deck);
    Steps(3); // faces and layout settle
    Save("readcard-list.png");

    // The frame's blue beside the grid, the grid's navy below the cells, the header's red ribbon,
    // the orange close button at the foot.
    const engine::Rgba8 frame = At({-455.0f, 0.0f});
    EXPECT_TRUE(frame.b > frame.r + 40 && frame.b > frame.g) << Describe(frame);
    const engine::Rgba8 grid = At({0.0f, -450.0f});
    EXPECT_TRUE(grid.b > grid.r && grid.r + grid.g + grid.b < 200) << Describe(grid);
    const engine::Rgba8 header = At({0.0f, 690.0f});
    EXPECT_TRUE(header.r > 150 && header.r > header.g + 70) << Describe(header);
    const engine::Rgba8 close = At(ReadCardListTemplate::CloseButtonPosition +
                                   engine::Vector2{-135.0f, -20.0f}); // beside the caption
    EXPECT_TRUE(close.r > 180 && close.g < 160 && close.b < 120) << Describe(close);
    // The first cell, top left of the grid, is a level-1 card in its silver frame while rising.
    const engine::Vector2 firstFrame{-410.0f, 300.0f};
    const auto green = [](engine::Rgba8 c) { return c.g > c.r + 30 && c.g > c.b + 20; };
    EXPECT_FALSE(green(At(firstFrame))) << Describe(At(firstFrame));

    engine::input::PointerSimulator pointer(GetEngine());
    ASSERT_TRUE(pointer.Tap(ScopeOf(View())->SortButton()->GetSceneObject()));
    Steps(2);
    EXPECT_EQ(Window().Resolve<SortState>().GetOrder(), SortOrder::Descending);
    EXPECT_TRUE(green(At(firstFrame))) << "falling: a level-2 card leads " << Describe(At(firstFrame));
    Save("readcard-list-falling.png");

    ASSERT_TRUE(pointer.Tap(View().CloseButton()->GetSceneObject()));
    Step();
    EXPECT_EQ(State().Mode().Value(), ReadCardListMode::Hide);
    EXPECT_FALSE(BattleClocks::UnitClock().IsPaused());
    EXPECT_FALSE(BattleClocks::DeckClock().IsPaused());
}

class ReadCardListWithoutBattle : public enginetest::EngineFixture {};

TEST_F(ReadCardListWithoutBattle, ACanvasWithoutABattleScopeKeepsItsListClosedWithoutAnError) {
    battlestage::InstallShippedRoot(
        "the deck list without a battle",
        [this](const std::function<bool()>& done, int limit) {
            for (int i = 0; i < limit && !done(); ++i) {
                Step();
            }
            return done();
        },
        240);
    engine::LogCapture capture;
    MainCanvas& canvas = battlestage::BuildBattleScene({0.0f, 0.0f, 0.0f, 1.0f});
    Steps(2);
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
    ReadCardListView& view = *canvas.ReadCardListView();
    ReadCardListLifetimeScope* scope = ScopeOf(view);
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->IsBuilt());
    EXPECT_FALSE(view.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(BattleClocks::UnitClock().IsPaused());
}

} // namespace
