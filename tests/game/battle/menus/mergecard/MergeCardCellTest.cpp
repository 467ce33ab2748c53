// Merge card cells made by their factory under a scrolling grid, dragged through the pointer
// simulator on the real event system: a new cell at rest, the drag modes on its collider and mask,
// the mergeable glow, its place by sort index, a held drop on an equal card that merges into the
// next level, the drops that must not merge (each leaves both cards), the scale of the merge
// effects (a face not made yet counts as 1), and the factory's one shared load.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Image.h"
#include "game/battle/flow/cardface/CardInitParam.h"
#include "game/battle/flow/cardface/CardState.h"
#include "game/battle/flow/cardface/ICardFactory.h"
#include "game/battle/menus/drag/DragObject.h"
#include "game/battle/menus/drag/DragState.h"
#include "game/battle/menus/mergecard/MergeCardCellTestSupport.h"
#include "game/battle/menus/mergecard/MergeCardTemplate.h"
#include "game/sound/SoundEffectId.h"
#include "game/time/ParticleController.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using mergecelltest::MergeCellFixture;
using Orrin::Game::SoundEffectId;
using Cell = IMergeCardFactory::Created;

// Ids the tests expect to find in the card data. The checks below tie them together: 101 levels up
// to 102 and that to 103, while 201 levels up to 202.
constexpr int Sword1 = 101;
constexpr int Sword2 = 102;
constexpr int Arrow1 = 201;
constexpr int Sword5 = 105; // the last level: no next card
// An id that must stay absent from the card data. One drop case sets it as a card's next level to
// make the lookup fail.
constexpr int Missing = 9999;

// The real face factory, recording the card of every face asked for.
class RecordingFaces final : public ICardFactory {
public:
    explicit RecordingFaces(std::shared_ptr<CardFactory> inner) : inner_(std::move(inner)) {}
    // Injects the wrapped factory by hand, since it was created outside the scope. The resolver
    // exists only once Open has run, so this comes after Open and before the first cell is made.
    void Attach(engine::di::Resolver& resolver) { inner_->InjectFields(resolver); }
    ~RecordingFaces() override { inner_->Dispose(); }
    engine::Task<std::shared_ptr<CardState>> Create(CardInitParam param,
                                                    engine::CancellationToken ct) override {
        // The id is read before param is moved into the inner factory; afterwards param may be
        // empty. It is noted when the face is requested, so the list follows request order and
        // does not depend on a face being finished.
        cards.push_back(param.CardData()->ID());
        return inner_->Create(std::move(param), ct);
    }
    std::vector<int> cards;

private:
    std::shared_ptr<CardFactory> inner_;
};

// Faces as plain objects under the cell's card root, made at once with a given root scale, or never
// (held until the cell's token fires).
class FakeFaces final : public ICardFactory {
public:
    explicit FakeFaces(bool hold, float rootScale = 1.0f) : hold_(hold), rootScale_(rootScale) {}
    engine::Task<std::shared_ptr<CardState>> Create(CardInitParam param,
                                                    engine::CancellationToken ct) override {
        // Counted before the hold is checked, so requests that never yield a face are included.
        ++calls;
        if (hold_) {
            return Hold(ct);
        }
        // The face object exists under the card root before the task is returned, so a test can
        // look it up as a child straight after the cell is made.
        engine::SceneObject::CreateUI("Face", &param.Parent()->GetSceneObject());
        auto state = std::make_shared<CardState>(param.CardData()->ID(), param.Index());
        state->SetRootScale({rootScale_, rootScale_, rootScale_});
        return Ready(state);
    }
    int calls = 0;

private:
    // Both coroutines are static and take their arguments by value, so a suspended task refers to
    // nothing inside the factory object.
    static engine::Task<std::shared_ptr<CardState>> Ready(std::shared_ptr<CardState> state) {
        co_return state;
    }
    static engine::Task<std::shared_ptr<CardState>> Hold(engine::CancellationToken ct) {
        auto never = [] { return false; };
        // The predicate never turns true, which leaves the token as the only thing that can end
        // the wait.
        co_await engine::WaitUntil(never, ct);
        co_return nullptr;
    }
    bool hold_;
    float rootScale_;
};

class MergeCardCellTest : public MergeCellFixture {
protected:
    // Opens the scope with the recorder around a real CardFactory. Open must come first because
    // Attach needs the scope's resolver. faces_ merely borrows the recorder and does not keep it
    // alive.
    void OpenRecording() {
        auto faces = std::make_shared<RecordingFaces>(std::make_shared<CardFactory>());
        faces_ = faces.get();
        Open(faces);
        faces->Attach(scope_->GetResolver());
    }

    // These three probes read the view's components, not the state, so a check fails if a mode
    // change does not get through to the scene.
    static bool ColliderOn(const Cell& cell) { return cell.View->GetDragObject()->BoxCollider()->Enabled(); }
    static bool MaskOn(const Cell& cell) { return cell.View->DisableMask()->Enabled(); }
    static bool Glowing(const Cell& cell) { return cell.View->MergeableParticle()->IsPlaying(); }
    // The faces under the cell's card root that are not on their way out.
    static std::size_t LiveFaces(const Cell& cell) {
        // A replaced face can remain a child until its destruction is carried out. Counting plain
        // children could therefore report 2 just after a merge, where one old face is leaving and
        // one new face counts.
        std::size_t count = 0;
        engine::SceneObject& root = cell.View->CardRootTransform()->GetSceneObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            count += root.Child(i).IsDestroyPending() ? 0 : 1;
        }
        return count;
    }
    // Records the modes the cell's state reports.
    std::vector<MergeMode>& WatchModes(const Cell& cell) {
        // Each list sits behind its own unique_ptr because modeLogs_ may reallocate when a second
        // cell is watched. The subscription and the caller both keep a reference to the list
        // itself, which does not move.
        auto& log = modeLogs_.emplace_back(std::make_unique<std::vector<MergeMode>>());
        // Subscribing reports the current mode immediately, so a log begins with the mode the cell
        // had at that moment, Idling for a resting cell.
        subscriptions_.push_back(
            cell.State->Mode().Subscribe([&list = *log](const MergeMode& m) { list.push_back(m); }));
        return *log;
    }

    RecordingFaces* faces_ = nullptr;
    std::vector<std::unique_ptr<std::vector<MergeMode>>> modeLogs_;
    // Declared after modeLogs_ and so destroyed before it: the callbacks are gone before the lists
    // they write to.
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(MergeCardCellTest, ANewCellRestsAtOnceAndTheDragModesSwitchItsColliderAndMask) {
    OpenRecording();
    Cell cell = Make(Sword1, 0);
    ASSERT_NE(cell.View.Get(), nullptr);
    std::vector<MergeMode>& modes = WatchModes(cell);
    EXPECT_EQ(modes, (std::vector<MergeMode>{MergeMode::Idling})) << "the current mode at once";
    EXPECT_EQ(cell.View->GetTransform().Parent(), content_);
    EXPECT_EQ(cell.View->GetTransform().LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(cell.State->CardId(), Sword1);
    EXPECT_EQ(cell.State->Level(), 1);
    EXPECT_EQ(cell.State->LevelUpCardId(), Sword2);
    EXPECT_TRUE(ColliderOn(cell));
    EXPECT_FALSE(MaskOn(cell));
    EXPECT_FALSE(Glowing(cell));
    EXPECT_EQ(LiveFaces(cell), 1u);
    EXPECT_EQ(faces_->cards, (std::vector<int>{Sword1}));

    // Each row calls one setter and gives the collider state expected afterwards; the mask must be
    // its opposite. Disable appears twice so that destination and source each start from a
    // collider that is off, otherwise the source row would pass without doing anything.
    const struct {
        const char* name;
        void (MergeCardState::*set)();
        bool collider;
    } steps[] = {{"disable", &MergeCardState::SetMergeDisable, false},
                 {"destination", &MergeCardState::SetMergeDst, true},
                 {"disable again", &MergeCardState::SetMergeDisable, false},
                 {"source", &MergeCardState::SetMergeSrc, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        (cell.State.get()->*step.set)();
        EXPECT_EQ(ColliderOn(cell), step.collider);
        EXPECT_EQ(MaskOn(cell), !step.collider);
    }
    // Follows the source row, so the collider is on beforehand and must remain on.
    cell.State->Mode().SetValue(MergeMode::MergeEnd);
    EXPECT_TRUE(ColliderOn(cell)) << "MergeEnd changes nothing";
    cell.State->Mode().SetValue(MergeMode::Idling);
    EXPECT_TRUE(ColliderOn(cell));
    EXPECT_FALSE(MaskOn(cell));

    // The mark plays the glow; any drag mode clears the mark and stops it.
    cell.State->SetMergeable(true);
    // The glow is checked after one frame, whereas its stop below must be visible without one.
    Step();
    EXPECT_TRUE(Glowing(cell));
    cell.State->SetMergeDst();
    EXPECT_FALSE(cell.State->Mergeable().Value());
    EXPECT_FALSE(Glowing(cell));
}

TEST_F(MergeCardCellTest, TheSortIndexPlacesTheCellAndAnUnchangedIndexIsAppliedAgain) {
    OpenRecording();
    std::vector<Cell> cells = MakeRow({Sword1, Arrow1, 301, 401, 501});
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[2].View->GetTransform().GetSiblingIndex(), 2u);
    cells[0].State->SetSortIndex(3);
    EXPECT_EQ(cells[0].View->GetTransform().GetSiblingIndex(), 3u);
    // Moved behind the state's back, the same index puts it back.
    cells[0].View->GetSceneObject().SetSiblingIndex(0);
    // The value is already 3, yet it has to be applied again. If equal values were dropped, the
    // cell would stay at sibling 0, where the line above put it.
    cells[0].State->SetSortIndex(3);
    EXPECT_EQ(cells[0].View->GetTransform().GetSiblingIndex(), 3u);
}

TEST_F(MergeCardCellTest, PlayMergeParticleScalesTheBurstSeventyTimesAndRestartsTheLevelUp) {
    OpenRecording();
    Cell cell = Make(Sword1, 0);
    MergeCardView& view = *cell.View;
    EXPECT_FALSE(view.CardLevelUpObject()->ActiveSelf()) << "no LV UP before a merge";
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        view.PlayMergeParticle(scale);
        // Gives 70 for scale 1 and 35 for scale 0.5, while the LV UP object takes the scale
        // itself.
        const float burst = 70.0f * scale;
        EXPECT_EQ(view.MergeParticle()->GetTransform().LocalScale(), (engine::Vector3{burst, burst, burst}));
        EXPECT_EQ(view.CardLevelUpObject()->GetTransform().LocalScale(),
                  (engine::Vector3{scale, scale, scale}));
        EXPECT_TRUE(view.CardLevelUpObject()->ActiveSelf());
        EXPECT_TRUE(view.MergeParticle()->IsPlaying());
        // Lets some frames pass so that the second round calls into effects already under way and
        // checks that they take the new scale.
        Steps(5);
    }
}

TEST_F(MergeCardCellTest, AHeldDropOnAnEqualCardTurnsItIntoTheNextLevelAndConsumesTheDraggedCell) {
    OpenRecording();
    std::vector<Cell> cells = MakeRow({Sword1, Arrow1, Sword1});
    ASSERT_EQ(cells.size(), 3u);
    // Merges are compared with this starting count, so the test does not rely on the record being
    // empty.
    const int mergesBefore = MergeCount();
    // Both cells are watched before the lift, so each log starts at Idling and holds the whole
    // drag.
    std::vector<MergeMode>& sourceModes = WatchModes(cells[0]);
    std::vector<MergeMode>& targetModes = WatchModes(cells[2]);

    Lift(cells[0]);
    ASSERT_EQ(cells[0].View->GetDragObject()->State(), DragState::DragStart);
    EXPECT_EQ(cells[0].State->Mode().Value(), MergeMode::MergeSrc);
    EXPECT_EQ(cells[0].View->GetTransform().Parent(), viewport_) << "lifted out of the grid";
    DragTo(CenterOf(cells[2]));
    ASSERT_EQ(cells[0].View->GetDragObject()->DropTarget(), cells[2].View->GetDragObject());
    // The merge happens within the release. The checks that follow run before any further frames
    // are stepped, so the new card id must not wait for its new face.
    pointer_.Release();

    // At once: the receiver is the next card, the sound plays once and one merge is recorded.
    EXPECT_EQ(cells[2].State->CardId(), Sword2);
    EXPECT_EQ(cells[2].State->Level(), 2);
    EXPECT_EQ(cells[2].State->LevelUpCardId(), 103);
    EXPECT_EQ(cells[2].State->SortIndex().Value(), 2) << "it keeps its place";
    EXPECT_EQ(Playing(SoundEffectId::SE_MergeCard), 1);
    EXPECT_EQ(MergeCount(), mergesBefore + 1);
    EXPECT_TRUE(cells[2].View->MergeParticle()->IsPlaying());
    EXPECT_TRUE(cells[2].View->CardLevelUpObject()->ActiveSelf());
    EXPECT_EQ(sourceModes,
              (std::vector<MergeMode>{MergeMode::Idling, MergeMode::MergeSrc, MergeMode::MergeEnd}));
    // The receiver's log never grows past its first entry: merging changes its card but not its
    // mode.
    EXPECT_EQ(targetModes, (std::vector<MergeMode>{MergeMode::Idling}))
        << "the receiver's mode is the list's";

    // Destruction of the dragged cell needs frames to complete. Its View then reads null, while
    // its State is still held by the test and can be asked whether it was disposed.
    Steps(3);
    EXPECT_EQ(cells[0].View.Get(), nullptr) << "the dragged cell is consumed";
    EXPECT_TRUE(cells[0].State->IsDisposed());
    ASSERT_NE(cells[2].View.Get(), nullptr);
    EXPECT_EQ(LiveFaces(cells[2]), 1u) << "the old face went, the new one came";
    // Three requests for the row and one for the merged card. The consumed cell asks for nothing
    // new.
    EXPECT_EQ(faces_->cards, (std::vector<int>{Sword1, Arrow1, Sword1, Sword2}));
    EXPECT_EQ(cells[1].State->CardId(), Arrow1);
    EXPECT_EQ(Playing(SoundEffectId::SE_MergeCard), 1);
    EXPECT_EQ(MergeCount(), mergesBefore + 1);
}

// Drops that must leave both cards as they were: the dragged cell goes back to its place at its size
// and its drag ends; nothing is played or recorded.
struct NoMergeCase {
    // One drop that must not merge. The last two fields have defaults, so a row names them only
    // when the target's next level is made invalid and an error line is expected.
    const char* name;
    std::vector<int> cards; // cell 0 is dragged onto cell 1
    enum class Move { OntoTarget, OntoTargetThenItsColliderGoesOff, OverNoCell, None } move;
    bool targetLevelsUpToAMissingCard = false;
    std::size_t errorLines = 0;
};

class MergeCardNoMergeTest : public MergeCardCellTest, public testing::WithParamInterface<NoMergeCase> {};

TEST_P(MergeCardNoMergeTest, BothCardsStayAndTheDraggedCellReturnsToItsPlace) {
    const NoMergeCase& c = GetParam();
    OpenRecording();
    std::vector<Cell> cells = MakeRow(c.cards);
    ASSERT_EQ(cells.size(), 2u);
    if (c.targetLevelsUpToAMissingCard) {
        // Keeps the target's own id and level 1 but makes 9999 its next level. The two cards still
        // match, so the drop gets as far as looking up the next card and fails there.
        cells[1].State->SetCard(c.cards[1], 1, Missing);
    }
    const int mergesBefore = MergeCount();
    // Read after the override, so in that case the later comparison checks that 9999 itself was
    // left alone.
    const int targetLevelUp = cells[1].State->LevelUpCardId();
    engine::LogCapture capture;

    Lift(cells[0]);
    ASSERT_EQ(cells[0].State->Mode().Value(), MergeMode::MergeSrc);
    switch (c.move) {
    case NoMergeCase::Move::OntoTarget:
        DragTo(CenterOf(cells[1]));
        EXPECT_EQ(cells[0].View->GetDragObject()->DropTarget(), cells[1].View->GetDragObject());
        break;
    case NoMergeCase::Move::OntoTargetThenItsColliderGoesOff:
        DragTo(CenterOf(cells[1]));
        ASSERT_EQ(cells[0].View->GetDragObject()->DropTarget(), cells[1].View->GetDragObject());
        // Switches the target's collider off while the dragged cell hovers over it. The target
        // found a moment ago has to be forgotten, or the release would merge into a disabled cell.
        cells[1].State->SetMergeDisable();
        Steps(2);
        EXPECT_EQ(cells[0].View->GetDragObject()->DropTarget(), nullptr)
            << "the collider's exit was reported";
        break;
    // The braces give below its own scope; without them the jump to the next case label would skip
    // its initialisation and not compile.
    case NoMergeCase::Move::OverNoCell: {
        engine::Vector2 below = CenterOf(cells[1]);
        below.y -= 400.0f;
        DragTo(below);
        break;
    }
    // No movement at all: the card is released where it was lifted, and the drag must still end
    // properly.
    case NoMergeCase::Move::None:
        break;
    }
    pointer_.Release();
    Steps(3);

    ASSERT_NE(cells[0].View.Get(), nullptr) << "no card is lost";
    ASSERT_NE(cells[1].View.Get(), nullptr);
    EXPECT_FALSE(cells[0].State->IsDisposed());
    // MergeEnd marks the end of the drag, not a successful merge, so code reacting to it cannot
    // take it as proof that cards were combined.
    EXPECT_EQ(cells[0].State->Mode().Value(), MergeMode::MergeEnd);
    // The lift moved the cell out to the viewport, so its parent, sibling index and scale all have
    // to be restored.
    EXPECT_EQ(cells[0].View->GetTransform().Parent(), content_);
    EXPECT_EQ(cells[0].View->GetTransform().GetSiblingIndex(), 0u) << "back at its place";
    EXPECT_EQ(cells[0].View->GetTransform().LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(cells[0].State->CardId(), c.cards[0]);
    EXPECT_EQ(cells[1].State->CardId(), c.cards[1]);
    EXPECT_EQ(cells[1].State->LevelUpCardId(), targetLevelUp);
    EXPECT_FALSE(cells[1].View->MergeParticle()->IsPlaying());
    EXPECT_EQ(Playing(SoundEffectId::SE_MergeCard), 0);
    EXPECT_EQ(MergeCount(), mergesBefore);
    EXPECT_EQ(LiveFaces(cells[0]), 1u);
    EXPECT_EQ(LiveFaces(cells[1]), 1u);
    EXPECT_EQ(faces_->cards.size(), 2u) << "no new face was asked for";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), c.errorLines);
    if (c.errorLines > 0) {
        // The one error line has to name the id that could not be found, 9999.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, std::to_string(Missing)), 1u);
    }
}

// Each row breaks a different condition of a merge: unlike cards, equal cards at the last level,
// equal cards whose next id is unknown, a target lost before the release, and two drops with no
// target. The values true and 1 in the third row switch on the missing next level and expect one
// error line.
INSTANTIATE_TEST_SUITE_P(
    Drops, MergeCardNoMergeTest,
    testing::Values(
        NoMergeCase{"ADifferentCard", {Sword1, Arrow1}, NoMergeCase::Move::OntoTarget},
        NoMergeCase{"ACardWithoutANextLevel", {Sword5, Sword5}, NoMergeCase::Move::OntoTarget},
        NoMergeCase{"ANextLevelThatDoesNotExist", {Sword1, Sword1}, NoMergeCase::Move::OntoTarget, true, 1},
        NoMergeCase{"ATargetWhoseColliderGoesOff",
                    {Sword1, Sword1},
                    NoMergeCase::Move::OntoTargetThenItsColliderGoesOff},
        NoMergeCase{"OverNoCell", {Sword1, Sword1}, NoMergeCase::Move::OverNoCell},
        NoMergeCase{"RightAfterTheLift", {Sword1, Sword1}, NoMergeCase::Move::None}),
    [](const testing::TestParamInfo<NoMergeCase>& info) { return std::string(info.param.name); });

// The burst and the LV UP take the receiving face's root scale; a face not made yet counts as 1.
struct FaceScaleCase {
    const char* name;
    bool holdFaces;
    float rootScale;
    float expected;
};

// Derives from the plain cell fixture and opens it with FakeFaces, since the real factory offers
// no control over a face's scale or over whether it ever arrives.
class MergeCardFaceScaleTest : public MergeCellFixture, public testing::WithParamInterface<FaceScaleCase> {};

TEST_P(MergeCardFaceScaleTest, TheMergeEffectsFollowTheFaceScale) {
    const FaceScaleCase& c = GetParam();
    auto faces = std::make_shared<FakeFaces>(c.holdFaces, c.rootScale);
    Open(faces);
    Cell source = Make(Sword1, 0);
    Cell target = Make(Sword1, 1);
    // Held by a reference: the release's frame may already sweep the old face away.
    engine::Ref<engine::SceneObject> oldFace;
    if (!c.holdFaces) {
        ASSERT_EQ(target.View->CardRootTransform()->GetSceneObject().ChildCount(), 1u);
        // Taken before the lift, because the merge replaces this face and it could no longer be
        // found by position.
        oldFace = &target.View->CardRootTransform()->GetSceneObject().Child(0);
    }
    Lift(source);
    DragTo(CenterOf(target));
    pointer_.Release();

    EXPECT_EQ(target.State->CardId(), Sword2) << "the merge goes on without a face";
    // For the held case this is 70 x 1 = 70, for the half-size face 70 x 0.5 = 35.
    const float burst = 70.0f * c.expected;
    EXPECT_EQ(target.View->MergeParticle()->GetTransform().LocalScale(),
              (engine::Vector3{burst, burst, burst}));
    EXPECT_EQ(target.View->CardLevelUpObject()->GetTransform().LocalScale(),
              (engine::Vector3{c.expected, c.expected, c.expected}));
    // One request for each of the two cells and one for the merged card, counted even when the
    // faces are held back.
    EXPECT_EQ(faces->calls, 3);
    if (!c.holdFaces) {
        EXPECT_TRUE(oldFace.Get() == nullptr || oldFace->IsDestroyPending()) << "the old face is destroyed";
    }
    Steps(2);
    EXPECT_EQ(source.View.Get(), nullptr);
}

// NotMadeYet also carries a root scale of 0.5, but a held face never applies it, so the expected 1
// can only be the fallback.
INSTANTIATE_TEST_SUITE_P(Faces, MergeCardFaceScaleTest,
                         testing::Values(FaceScaleCase{"NotMadeYet", true, 0.5f, 1.0f},
                                         FaceScaleCase{"MadeAtHalfScale", false, 0.5f, 0.5f}),
                         [](const testing::TestParamInfo<FaceScaleCase>& info) {
                             return std::string(info.param.name);
                         });

// What the cell factory decides itself. The cell asset's address counts its loads and can fail the
// next one; loads take one frame.
class MergeCardFactoryTest : public MergeCellFixture {
protected:
    // The counting loader is registered before Open, so it is in place for the first create. The
    // faces member is already constructed when this body runs and can be passed on.
    MergeCardFactoryTest() {
        engine::Assets::SetLatencyFrames(1);
        engine::Assets::RegisterCode(std::string(MergeCardTemplate::Address), "template", [this] {
            ++loads;
            if (failNext) {
                // Cleared before throwing, so exactly one load fails and the next one succeeds.
                failNext = false;
                throw std::runtime_error("the cell asset is broken");
            }
            return std::make_shared<engine::ObjectTemplate>(&MergeCardTemplate::Build);
        });
        Open(faces);
    }
    // Passes an empty token and the grid's content as parent, so a test varies just the card and
    // the sort index.
    engine::Task<Cell> Create(int cardId, int index) {
        return Factory().Create(
            MergeCardInitParam(Orrin::Game::CardData::FindById(cardId), index, content_, {1.0f, 1.0f, 1.0f}),
            {});
    }
    std::size_t CellCount() const {
        return content_->GetSceneObject().GetComponentsInChildren<MergeCardView>().size();
    }

    // These faces never arrive. The creates in the tests below complete all the same, which shows
    // that making a cell does not wait for its face.
    std::shared_ptr<FakeFaces> faces = std::make_shared<FakeFaces>(true);
    int loads = 0;
    bool failNext = false;
};

TEST_F(MergeCardFactoryTest, ConcurrentCreatesShareOneLoadThatIsKeptAndAFailedLoadIsTriedAgain) {
    failNext = true;
    auto failed = Create(Sword1, 0);
    // Started while the first load is still pending, so it joins that load and shares its failure.
    auto failedToo = Create(Arrow1, 1);
    Step();
    ASSERT_TRUE(failed.IsFaulted());
    ASSERT_TRUE(failedToo.IsFaulted());
    // The loader throws std::runtime_error, but the caller sees it as an engine::Error.
    EXPECT_THROW(failed.Result(), engine::Error);
    EXPECT_EQ(loads, 1) << "one load for both";
    EXPECT_EQ(CellCount(), 0u);

    auto first = Create(Sword1, 4);
    auto second = Create(Arrow1, 7);
    // Loads take one frame, so the retry cannot be finished yet.
    EXPECT_FALSE(first.IsDone());
    Step();
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    ASSERT_FALSE(second.IsFaulted());
    EXPECT_EQ(loads, 2) << "the failed load was forgotten and tried again, once";
    const Cell made = second.Result();
    EXPECT_EQ(made.State->CardId(), Arrow1);
    EXPECT_EQ(made.State->LevelUpCardId(), 202);
    // The index comes from the parameter, not from the cell's position: this cell is the second
    // made but keeps 7.
    EXPECT_EQ(made.State->SortIndex().Value(), 7);
    EXPECT_EQ(made.View->GetTransform().Parent(), content_);

    auto third = Create(Sword1, 9);
    // No frame has been stepped since the call, so the cell came from the asset already held. The
    // load count therefore stays at 2, one failed and one kept.
    EXPECT_TRUE(third.IsDone()) << "the kept asset makes the cell at once";
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(CellCount(), 3u);
}

TEST_F(MergeCardFactoryTest, ACellsScopeEndsWithItsViewAndAParamWithoutACardIsRefused) {
    auto missing = Factory().Create(MergeCardInitParam(nullptr, 0, content_, {1.0f, 1.0f, 1.0f}), {});
    // Faulted without a frame passing: a null card is refused before any wait for the asset.
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), engine::Error);

    auto create = Create(Sword1, 0);
    auto other = Create(Arrow1, 1);
    Step();
    // The copied result keeps the state reachable after the view is destroyed, which the check
    // below depends on.
    const Cell made = create.Result();
    ASSERT_NE(made.View.Get(), nullptr);
    engine::SceneObject::Destroy(made.View->GetSceneObject());
    Step();
    EXPECT_TRUE(made.State->IsDisposed()) << "the cell's presenter disposed its state";
    // Each cell has a scope of its own, so ending one must leave its neighbour's state running.
    EXPECT_FALSE(other.Result().State->IsDisposed());
}

} // namespace
