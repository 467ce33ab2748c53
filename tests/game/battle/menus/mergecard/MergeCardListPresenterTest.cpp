// The merge card list on the battle canvas, driven through its state with a recording cell
// factory: the cells come sorted and marked, a drag makes only equal cards that can merge (and
// lie in sight) drop targets, a merge or a cancelled drag returns every cell to Idling and the
// marks are recomputed a frame later, OK writes back the cards left, and the window holds game time
// at normal speed while it shows and asks for the tutorial 0.4 s after it opens. Cells that cannot
// be built, a second opening and a second OK in the frame of a merge keep every card.
#include "game/battle/menus/mergecard/MergeCardListPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/hud/ButtonView.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/mergecard/IMergeCardFactory.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/mergecard/MergeCardListTemplate.h"
#include "game/battle/menus/mergecard/MergeCardListView.h"
#include "game/battle/menus/mergecard/MergeCardState.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/master/CardData.h"
#include "game/time/GameTime.h"
#include "support/BattleStage.h"
#include "support/EngineFixture.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::CardData;
using Orrin::Game::GameTime;

// Shipped cards: 101 merges into 102 (level 2, which merges into 103); 105 is the last level.
constexpr int Sword1 = 101;
constexpr int Sword2 = 102;
constexpr int SwordMax = 105;
constexpr int Bomb1 = 201;

// Makes a bare cell (a 200 x 280 rectangle with the view) under the param's parent, with the state
// the real factory makes, and records each request. A card listed in FailIds faults.
class RecordingMergeCardFactory final : public IMergeCardFactory {
public:
    engine::Task<Created> Create(MergeCardInitParam param, engine::CancellationToken ct) override {
        Requests.push_back(param.Data() ? param.Data()->ID() : 0);
        if (ct.IsCancellationRequested()) {
            throw engine::OperationCanceled();
        }
        if (WaitAFrame) {
            co_await engine::NextFrame(ct);
        }
        if (FailIds.count(param.Data()->ID()) != 0) {
            throw engine::Error("the cell asset did not load", "RecordingMergeCardFactory");
        }
        engine::SceneObject& object = engine::SceneObject::CreateUI("MergeCard", nullptr);
        object.GetRectTransform()->SetSizeDelta({200.0f, 280.0f});
        if (engine::Transform* parent = param.Parent()) {
            object.GetTransform().SetParent(parent, false);
        }
        auto& view = object.AddComponent<MergeCardView>();
        const CardData& card = *param.Data();
        auto state =
            std::make_shared<MergeCardState>(card.ID(), card.Level(), card.LevelUpCardID(), param.Index());
        co_return Created{std::move(state), engine::Ref<MergeCardView>(view)};
    }

    std::vector<int> Requests;
    std::set<int> FailIds;
    bool WaitAFrame = false; // each cell takes a frame, as a real one does
};

class MergeCardListFixture : public enginetest::EngineFixture {
protected:
    static constexpr int FrameLimit = 240;
    static constexpr float BattleSpeed = 1.5f;

    MergeCardListFixture() {
        BattleClocks::ResetAll();
        root_ = battlestage::InstallShippedRoot(
            "the merge list fixture",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            FrameLimit);
        // No battle scope: the window's own scope stays empty, and this test makes the presenter.
        canvas_ = &battlestage::BuildBattleScene({0.30f, 0.55f, 0.80f, 1.0f});
        view_ = FindView();
        presenter_ = std::make_shared<MergeCardListPresenter>(*view_, state_, factory_, tutorial_, sort_);
        GameTime::SetTimeScale(BattleSpeed);
        Step(); // the window hides itself
    }
    ~MergeCardListFixture() override {
        presenter_->Dispose();
        BattleClocks::ResetAll();
        GameTime::ResetNormalSpeedHold();
    }

    MergeCardListView* FindView() {
        auto views = canvas_->GetSceneObject().GetComponentsInChildren<MergeCardListView>(true);
        EXPECT_EQ(views.size(), 1u);
        return views.empty() ? nullptr : views.front();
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

    // Opens the list and steps until its body shows, then one frame more for the marks.
    void Open(std::vector<int> ids) {
        state_.Show(std::move(ids));
        ASSERT_TRUE(StepUntil([this] { return view_->WindowObject()->ActiveInHierarchy(); }))
            << "the merge list did not open";
        Step();
    }
    void PressOk() { view_->CloseButton()->GetButton()->Press(); }

    std::shared_ptr<MergeCardState> Cell(std::size_t i) { return presenter_->Cards().at(i).State; }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& cell : presenter_->Cards()) {
            ids.push_back(cell.State->CardId());
        }
        return ids;
    }
    std::vector<MergeMode> Modes() {
        std::vector<MergeMode> modes;
        for (const auto& cell : presenter_->Cards()) {
            modes.push_back(cell.State->Mode().Value());
        }
        return modes;
    }
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const auto& cell : presenter_->Cards()) {
            marks.push_back(cell.State->Mergeable().Value());
        }
        return marks;
    }
    // What the cell does when it is dropped on `target`: the target becomes the next card, the
    // dragged cell destroys its view and then ends its drag.
    void Merge(std::size_t source, std::size_t target) {
        auto from = Cell(source);
        auto onto = Cell(target);
        auto next = CardData::FindById(onto->LevelUpCardId());
        ASSERT_NE(next, nullptr);
        onto->SetCard(next->ID(), next->Level(), next->LevelUpCardID());
        engine::SceneObject::Destroy(presenter_->Cards().at(source).View->GetSceneObject());
        from->Mode().SetValue(MergeMode::MergeEnd);
    }

    battlestage::ShippedRoot root_;
    MainCanvas* canvas_ = nullptr;
    MergeCardListView* view_ = nullptr;
    MergeCardListState state_;
    MergeTutorialState tutorial_;
    SortState sort_;
    RecordingMergeCardFactory factory_;
    std::shared_ptr<MergeCardListPresenter> presenter_;
};

using M = MergeMode;

TEST_F(MergeCardListFixture, ThreeEqualCardsAndALastLevelCardMergeOnceAndTheCardsLeftAreWrittenBack) {
    engine::LogCapture capture;
    Open({Sword1, SwordMax, Sword1, Sword1});
    EXPECT_EQ(factory_.Requests, (std::vector<int>{Sword1, SwordMax, Sword1, Sword1}))
        << "in the deck's order";
    EXPECT_EQ(Ids(), (std::vector<int>{Sword1, Sword1, Sword1, SwordMax}));
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true, false}));
    const std::string path = presenter_->Cards()[0].View->GetSceneObject().Path();
    EXPECT_NE(path.find("/MergeCardList/Viewport/Content/Cell0"), std::string::npos) << path;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Cell(i)->SortIndex().Value(), static_cast<int>(i));
        EXPECT_EQ(presenter_->Cards()[i].View->GetSceneObject().Name(), "Cell" + std::to_string(i));
    }

    Cell(0)->SetMergeSrc();
    EXPECT_EQ(Modes(), (std::vector<M>{M::MergeSrc, M::MergeDst, M::MergeDst, M::MergeDisable}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, false})) << "no mark glows in a drag";

    Merge(0, 1);
    // The consumed cell is out at once; the others are back at Idling.
    EXPECT_EQ(Ids(), (std::vector<int>{Sword2, Sword1, SwordMax}));
    EXPECT_EQ(Modes(), (std::vector<M>{M::Idling, M::Idling, M::Idling}));
    Step();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false})) << "the last card 101 has no partner now";

    PressOk();
    EXPECT_EQ(state_.Mode().Value(), MergeCardListMode::Hide);
    EXPECT_EQ(state_.CardIds(), (std::vector<int>{Sword2, Sword1, SwordMax})) << "in the list's order";
    EXPECT_FALSE(view_->GetSceneObject().ActiveSelf());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MergeCardListFixture, AnOkInTheFrameOfAMergeWritesTheConsumedCardNoMore) {
    Open({Sword1, Sword1, Bomb1});
    Cell(0)->SetMergeSrc();
    Merge(0, 1);
    // A second finger's OK in the same frame, before the consumed cell's object is gone.
    PressOk();
    PressOk();
    EXPECT_EQ(state_.CardIds(), (std::vector<int>{Sword2, Bomb1}));
}

TEST_F(MergeCardListFixture, FallingOrderListsLevelThenIdFromHighToLowAndAToggleResortsAtOnce) {
    Open({Sword1, Bomb1, Sword2, SwordMax, Sword1});
    EXPECT_EQ(Ids(), (std::vector<int>{Sword1, Sword1, Bomb1, Sword2, SwordMax}));
    sort_.Toggle();
    EXPECT_EQ(Ids(), (std::vector<int>{SwordMax, Sword2, Bomb1, Sword1, Sword1}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, true, true}))
        << "the marks stay with their cells";
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Cell(i)->SortIndex().Value(), static_cast<int>(i));
    }
    PressOk();
    EXPECT_EQ(state_.CardIds(), (std::vector<int>{SwordMax, Sword2, Bomb1, Sword1, Sword1}));
}

TEST_F(MergeCardListFixture, ACancelledDragReturnsEveryCellToIdlingAndTheMarksAsBefore) {
    Open({Sword1, Bomb1, Sword1});
    const std::vector<bool> before = Marks();
    ASSERT_EQ(before, (std::vector<bool>{true, true, false}));
    Cell(2)->SetMergeSrc();
    EXPECT_EQ(Modes(), (std::vector<M>{M::MergeDisable, M::MergeDisable, M::MergeSrc}));
    Cell(2)->Mode().SetValue(M::MergeEnd);
    EXPECT_EQ(Modes(), (std::vector<M>{M::Idling, M::Idling, M::Idling}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false})) << "recomputed only a frame later";
    Step();
    EXPECT_EQ(Marks(), before);
}

TEST_F(MergeCardListFixture, ClosingWithoutAMergeWritesBackEveryIdInTheSortedOrder) {
    Open({SwordMax, Bomb1, Sword1});
    PressOk();
    EXPECT_EQ(state_.CardIds(), (std::vector<int>{Sword1, Bomb1, SwordMax}));
}

TEST_F(MergeCardListFixture, TheWindowHoldsNormalSpeedWhileItShowsAndAsksForTheTutorialAfterFourTenths) {
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), BattleSpeed);
    state_.Show({Sword1, Sword1});
    EXPECT_TRUE(presenter_->HoldsTime());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([this] { return view_->GetSceneObject().ActiveSelf(); }));
    // The player may drag before the request: it comes all the same.
    Cell(0)->SetMergeSrc();
    int frames = 0;
    while (tutorial_.Mode().Value() == MergeTutorialMode::Hide && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_EQ(tutorial_.Mode().Value(), MergeTutorialMode::Show);
    EXPECT_NEAR(frames, 24, 1) << "0.4 s at 60 frames a second, at normal speed";
    Cell(0)->Mode().SetValue(M::MergeEnd);

    PressOk();
    EXPECT_FALSE(presenter_->HoldsTime());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), BattleSpeed);
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 0) << "the flow pauses the clocks, not the list";
}

TEST_F(MergeCardListFixture, ACardThatCannotBeShownIsLeftOutWithOneLineAndTheWindowStillOpensAndKeepsIt) {
    factory_.FailIds = {Bomb1};
    engine::LogCapture capture;
    Open({Sword1, Bomb1, 999999, Sword1});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u)
        << "one line for the failed cell, one for the unknown id";
    EXPECT_EQ(Ids(), (std::vector<int>{Sword1, Sword1}));
    EXPECT_TRUE(view_->GetSceneObject().ActiveSelf());
    PressOk();
    EXPECT_EQ(state_.Mode().Value(), MergeCardListMode::Hide);
    EXPECT_EQ(state_.CardIds(), (std::vector<int>{Sword1, Sword1, 999999, Bomb1}))
        << "no card leaves the deck";
}

TEST_F(MergeCardListFixture, ASecondOpeningClearsTheCellsOfTheFirst) {
    Open({Sword1, Sword1});
    PressOk();
    const engine::Ref<MergeCardView> earlier = presenter_->Cards().front().View;
    Open({Bomb1});
    EXPECT_EQ(Ids(), (std::vector<int>{Bomb1}));
    EXPECT_EQ(earlier.Get(), nullptr) << "the earlier cell is gone";
    EXPECT_EQ(view_->CardRoot()->GetSceneObject().ChildCount(), 1u);
    PressOk();
    EXPECT_EQ(state_.CardIds(), (std::vector<int>{Bomb1}));
}

TEST_F(MergeCardListFixture, CellsScrolledOutOfTheViewportTakeNoDrop) {
    // Five rows of four: the last row lies below the viewport's foot.
    Open(std::vector<int>(20, Bomb1));
    Cell(0)->SetMergeSrc();
    for (std::size_t i = 1; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cell(i)->Mode().Value(), i < 16 ? M::MergeDst : M::MergeDisable);
    }
}

TEST_F(MergeCardListFixture, DisposalCancelsAnOpeningAndDisposesTheListState) {
    factory_.WaitAFrame = true;
    state_.Show({Sword1});
    presenter_->Dispose();
    Steps(30);
    EXPECT_FALSE(view_->GetSceneObject().ActiveSelf());
    EXPECT_EQ(tutorial_.Mode().Value(), MergeTutorialMode::Hide);
    EXPECT_TRUE(state_.Mode().IsDisposed());
}

} // namespace
