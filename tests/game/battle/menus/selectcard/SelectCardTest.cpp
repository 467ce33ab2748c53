// A selectable card cell made by the battle's cell factory with the shipped card faces, under a
// card root on the battle canvas: its taps toggle the selection with its sounds and the face's focus
// frame, the keep mark follows the selection where the window asks for it, the disable mask, the
// list position, and a card change that leaves exactly one face, also for an unknown card and for
// two changes in one frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/battle/flow/cardface/CardTemplate.h"
#include "game/battle/flow/cardface/CardView.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/levelup/ShopTestSupport.h"
#include "game/battle/menus/selectcard/ISelectCardFactory.h"
#include "game/battle/menus/selectcard/SelectCardState.h"
#include "game/battle/menus/selectcard/SelectCardView.h"
#include "game/master/CardData.h"
#include "game/sound/SoundEffectId.h"

namespace {

using namespace Orrin::Game::Quillon::Battle;
using Orrin::Game::CardData;
using Orrin::Game::SoundEffectId;

// FrameOf tells faces apart by level, so a card change can be seen only between cards of different
// levels: Sword1 is expected at level 1 and Bomb3 with the frame of level 3.
constexpr int Sword1 = 101;
constexpr int Arrow1 = 201;
constexpr int Sword2 = 102;
constexpr int Bomb3 = 303;

// The real face factory, but deaf to cancellation: a face asked for goes on being made however the
// cell's wishes change, as a slower factory would.
class StubbornCardFactory final : public ICardFactory {
public:
    explicit StubbornCardFactory(std::shared_ptr<CardFactory> inner) : inner_(std::move(inner)) {}
    // The faces' child scopes open under the battle scope, as the real factory's do.
    void Attach(engine::di::Resolver& resolver) { inner_->InjectFields(resolver); }
    // The inner factory is disposed along with its wrapper.
    ~StubbornCardFactory() override { inner_->Dispose(); }
    engine::Task<std::shared_ptr<CardState>> Create(CardInitParam param, engine::CancellationToken) override {
        // Counted before the await, so this is the number of faces asked for, not of faces
        // finished.
        ++calls;
        // The caller's token is dropped and an empty one passed on, so a request cancelled by the
        // cell still runs to its end and delivers a face.
        co_return co_await inner_->Create(std::move(param), {});
    }
    int calls = 0;

private:
    std::shared_ptr<CardFactory> inner_;
};

class SelectCardCell : public shoptest::ShopFixture {
protected:
    // Has to run before Make, which puts its cells under the list placed here.
    void OpenWith(std::shared_ptr<ICardFactory> cardFactory = nullptr) {
        Open({.CardFactory = std::move(cardFactory)});
        list = &HudBuilder::Place("List", Canvas().GetSceneObject(), {0.0f, 0.0f}, {900.0f, 420.0f});
    }

    // Makes a cell and waits until its face is there.
    ISelectCardFactory::Created Make(int cardId, int index = 0, bool keepFollowsSelection = false,
                                     engine::Vector3 scale = {1.0f, 1.0f, 1.0f}) {
        auto task = Resolve<ISelectCardFactory>().Create(SelectCardInitParam(CardData::FindById(cardId),
                                                                             index, list->GetRectTransform(),
                                                                             scale, keepFollowsSelection),
                                                         {});
        // Creation goes on over frames, so the test has to step the engine until the task ends,
        // well or badly.
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded by hand and an empty cell goes back. Result is read only once the task is known
        // to have ended without a fault.
        if (!task.IsDone() || task.IsFaulted()) {
            ADD_FAILURE() << "the cell was not made";
            return {};
        }
        ISelectCardFactory::Created cell = task.Result();
        Steps(3);
        return cell;
    }

    // The faces under the cell's card root that are not on their way out.
    static std::vector<CardView*> Faces(const ISelectCardFactory::Created& cell) {
        std::vector<CardView*> faces;
        engine::SceneObject& root = cell.View->CardRootTransform()->GetSceneObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            // A destroyed object can stay among the children until its removal is carried out, so
            // a replaced face is skipped here. Tests that need it really gone compare ChildCount
            // as well.
            if (!root.Child(i).IsDestroyPending()) {
                if (auto* face = root.Child(i).GetComponent<CardView>()) {
                    faces.push_back(face);
                }
            }
        }
        return faces;
    }
    // Null for no face and also for two or more, so a face left over by a card change shows up as
    // a missing one in the helpers below.
    static CardView* Face(const ISelectCardFactory::Created& cell) {
        std::vector<CardView*> faces = Faces(cell);
        return faces.size() == 1 ? faces[0] : nullptr;
    }
    // The face's frame art, which tells its level.
    static std::string FrameOf(const ISelectCardFactory::Created& cell) {
        CardView* face = Face(cell);
        const engine::ui::Image* front = face ? face->GetImage(CardImageSlot::Front) : nullptr;
        // A missing face, image or sprite becomes a text that matches no frame, so the comparison
        // fails with a readable message instead of a crash.
        return front && front->GetSprite() ? front->GetSprite()->Name() : "<none>";
    }
    static bool FocusShown(const ISelectCardFactory::Created& cell) {
        CardView* face = Face(cell);
        // Also false when there is no single face, so a hidden frame proves something only after
        // Face has been checked.
        return face != nullptr && face->GetImage(CardImageSlot::FocusFrame)->Enabled();
    }
    static bool KeepShown(const ISelectCardFactory::Created& cell) {
        CardView* face = Face(cell);
        return face != nullptr && face->KeepObject()->ActiveSelf();
    }

    void ChangeTwiceInOneFrame(bool stubborn);

    // Null until OpenWith sets it; the fixture only points at the object and does not delete it.
    engine::SceneObject* list = nullptr;
};

TEST_F(SelectCardCell, ATapTogglesTheSelectionWithItsSoundAndTheFaceFocusFrame) {
    // Starts before the battle is opened, so the count at the end also covers errors logged during
    // opening and creation.
    engine::LogCapture capture;
    OpenWith();
    // A scale other than the default shows that the parameter reaches the view.
    ISelectCardFactory::Created cell = Make(Sword1, 0, false, {1.5f, 1.5f, 1.5f});
    ASSERT_NE(cell.View.Get(), nullptr);
    EXPECT_EQ(cell.View->GetTransform().Parent(), list->GetRectTransform());
    EXPECT_EQ(cell.View->LocalScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    ASSERT_NE(Face(cell), nullptr);
    EXPECT_EQ(cell.State->CardId().Value(), Sword1);
    EXPECT_EQ(cell.State->Level(), 1);
    EXPECT_EQ(Playing(SoundEffectId::SE_CardPut), 1) << "a new cell puts its card down once";
    EXPECT_FALSE(FocusShown(cell));

    std::vector<int> clicks;
    std::vector<SelectCardState::SelectionChange> changes;
    // Unlike the index and the card id, these two streams hold no current value, so both lists
    // start empty and fill only through the taps.
    auto onClick = cell.State->Clicked().Subscribe([&](int index) { clicks.push_back(index); });
    auto onChange = cell.State->SelectionChanged().Subscribe(
        [&](const SelectCardState::SelectionChange& change) { changes.push_back(change); });

    // Press works through to the state, the face and the sound within the call; no frame is
    // stepped before the checks.
    cell.View->GetButton()->Press();
    EXPECT_TRUE(cell.State->IsSelected());
    EXPECT_TRUE(FocusShown(cell));
    EXPECT_EQ(Playing(SoundEffectId::SE_CardSelect), 1);
    cell.View->GetButton()->Press();
    EXPECT_FALSE(cell.State->IsSelected());
    EXPECT_FALSE(FocusShown(cell));
    // One put from the creation and one from this unselect. The first still counts because no
    // frames have passed since Make returned.
    EXPECT_EQ(Playing(SoundEffectId::SE_CardPut), 2);
    EXPECT_EQ(clicks, (std::vector<int>{0, 0}));
    EXPECT_EQ(changes, (std::vector<SelectCardState::SelectionChange>{{SelectionMode::Selected, Sword1},
                                                                      {SelectionMode::Unselected, Sword1}}));

    // Unselect on an unselected cell: no sound, but the change is told all the same.
    Steps(120); // the earlier sounds end
    // Read after the wait, so a put sound started by Unselect would raise the count above it.
    const int putsBefore = Playing(SoundEffectId::SE_CardPut);
    cell.State->Unselect();
    EXPECT_EQ(Playing(SoundEffectId::SE_CardPut), putsBefore);
    // Two changes from the taps and one from the Unselect that left the mode as it was.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SelectCardCell, TheKeepMarkFollowsTheSelectionOnlyWhereTheWindowAsksForIt) {
    OpenWith();
    // Each round makes its own cell, since the choice is fixed at creation. With false the mark
    // stays hidden even while the cell is selected; with true it comes and goes with the
    // selection.
    for (bool follows : {false, true}) {
        SCOPED_TRACE(follows);
        ISelectCardFactory::Created cell = Make(Arrow1, 0, follows);
        ASSERT_NE(Face(cell), nullptr);
        cell.View->GetButton()->Press();
        EXPECT_EQ(cell.State->KeepVisible().Value(), follows);
        EXPECT_EQ(KeepShown(cell), follows);
        cell.View->GetButton()->Press();
        EXPECT_FALSE(cell.State->KeepVisible().Value());
        EXPECT_FALSE(KeepShown(cell));
        // The step lets the destruction take effect, so the second round does not share the list
        // with the first cell.
        engine::SceneObject::Destroy(cell.View->GetSceneObject());
        Step();
    }
}

TEST_F(SelectCardCell, DisablingShowsTheMaskAndStopsTapsButNeverOnASelectedCell) {
    OpenWith();
    ISelectCardFactory::Created cell = Make(Sword1);
    ISelectCardFactory::Created selected = Make(Arrow1, 1);
    // Selected before the disabling, which is what exempts it; both cells then get the same call.
    selected.View->GetButton()->Press();
    for (auto* c : {&cell, &selected}) {
        c->State->DisableIfUnselected();
    }
    EXPECT_FALSE(cell.State->Enabled().Value());
    EXPECT_TRUE(cell.View->DisableMask()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(cell.View->GetButton()->IsInteractable());
    EXPECT_TRUE(cell.State->SellingPriceVisible().Value());
    // The press goes to the button itself, so this checks that a button which is not interactable
    // passes nothing on to the state.
    cell.View->GetButton()->Press();
    EXPECT_FALSE(cell.State->IsSelected()) << "a disabled cell takes no tap";

    EXPECT_TRUE(selected.State->Enabled().Value()) << "a kept card can still be released";
    EXPECT_FALSE(selected.View->DisableMask()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(selected.State->SellingPriceVisible().Value());

    cell.State->Enable();
    EXPECT_FALSE(cell.View->DisableMask()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(cell.View->GetButton()->IsInteractable());
    EXPECT_FALSE(cell.State->SellingPriceVisible().Value());
}

TEST_F(SelectCardCell, TheIndexSetsTheSiblingOrderEvenWhenItIsSetAgain) {
    OpenWith();
    ISelectCardFactory::Created first = Make(Sword1, 0);
    ISelectCardFactory::Created second = Make(Arrow1, 1);
    EXPECT_EQ(first.View->GetTransform().GetSiblingIndex(), 0u);
    EXPECT_EQ(second.View->GetTransform().GetSiblingIndex(), 1u);
    // The order is now Arrow1 at 0 and Sword1 at 1. Setting index 1 on the second cell moves
    // Arrow1 back to 1, which pushes Sword1 to 0. This works only because the state tells an equal
    // index again; if it were filtered out, the order would stay wrong.
    first.View->GetTransform().SetAsLastSibling(); // moved by someone else
    second.State->SetIndex(1);                     // the same index, applied again
    EXPECT_EQ(second.View->GetTransform().GetSiblingIndex(), 1u);
    EXPECT_EQ(first.View->GetTransform().GetSiblingIndex(), 0u);
}

TEST_F(SelectCardCell, ANewCardReplacesTheFaceAndKeepsTheFocusFrame) {
    engine::LogCapture capture;
    OpenWith();
    ISelectCardFactory::Created cell = Make(Sword1);
    cell.View->GetButton()->Press();
    ASSERT_TRUE(FocusShown(cell));
    // Kept only to compare addresses; the object behind it may be gone once the new face is there.
    CardView* old = Face(cell);
    cell.State->SetCardId(Bomb3);
    ASSERT_TRUE(StepUntil([&] { return Face(cell) != nullptr && Face(cell) != old; }));
    // One more frame so that the old face is really removed; ChildCount below would still include
    // it while its destruction is pending.
    Step();
    EXPECT_EQ(FrameOf(cell), CardTemplate::FrameSpriteAddress(3));
    EXPECT_EQ(cell.View->CardRootTransform()->GetSceneObject().ChildCount(), 1u);
    // Nothing selects the cell again after the change, so the new face has to take its focus frame
    // from the selection the state already holds.
    EXPECT_TRUE(FocusShown(cell));
    EXPECT_EQ(cell.State->Level(), 1) << "the level is the first card's";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SelectCardCell, AnUnknownCardLogsOnceAndLeavesTheCellWithoutAFaceStillTappable) {
    OpenWith();
    ISelectCardFactory::Created cell = Make(Sword1);
    {
        // Opened after Make and closed before the next card, so the single error counted belongs
        // to the unknown id.
        engine::LogCapture capture;
        cell.State->SetCardId(99999);
        // Several frames, to show that the error is not repeated and that the old face goes
        // although no new one follows.
        Steps(3);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(Faces(cell).empty());
        cell.View->GetButton()->Press();
        EXPECT_TRUE(cell.State->IsSelected());
    }
    // The cell was selected while it had no face, so this also shows that a face made later picks
    // up a selection it never saw happen.
    cell.State->SetCardId(Arrow1);
    ASSERT_TRUE(StepUntil([&] { return Face(cell) != nullptr; }));
    EXPECT_TRUE(FocusShown(cell)) << "the face shows the selection it comes to";
}

TEST_F(SelectCardCell, AParamWithoutACardFailsTheCreate) {
    OpenWith();
    // Called directly rather than through Make, which would report the expected fault as a
    // failure.
    auto task = Resolve<ISelectCardFactory>().Create(
        SelectCardInitParam(nullptr, 0, list->GetRectTransform(), {1.0f, 1.0f, 1.0f}, false), {});
    ASSERT_TRUE(StepUntil([&] { return task.IsDone(); }));
    EXPECT_TRUE(task.IsFaulted());
    // A failed creation must leave no half-made cell behind in the list.
    EXPECT_EQ(list->ChildCount(), 0u);
}

// Two changes in one frame: whether the factory honours the cancellation of the older face or makes
// it all the same, the cell ends with the later card's face alone.
void SelectCardCell::ChangeTwiceInOneFrame(bool stubborn) {
    // Stays null in the plain run, and OpenWith then gets the same null as its default argument.
    std::shared_ptr<StubbornCardFactory> slow;
    if (stubborn) {
        slow = std::make_shared<StubbornCardFactory>(std::make_shared<CardFactory>());
    }
    OpenWith(slow);
    if (slow) {
        // The resolver comes from the battle scope, so this can run only after OpenWith, and it
        // must run before Make asks for the first face.
        slow->Attach(scope_->GetResolver());
    }
    ISelectCardFactory::Created cell = Make(Sword1);
    // Set after Make, so the first face is not delayed. With three frames of latency the second
    // card change arrives while the face for the first is still loading.
    engine::Assets::SetLatencyFrames(3);
    cell.State->SetCardId(Sword2);
    // No step between the two writes, so both fall in the same frame.
    cell.State->SetCardId(Bomb3);
    // Well beyond the latency of three frames, so that the older face, if it is made, has also had
    // time to arrive and be thrown away.
    Steps(12);
    ASSERT_EQ(Faces(cell).size(), 1u);
    // Counts children awaiting destruction too, which Faces leaves out, so the unwanted face must
    // be gone and not merely marked.
    EXPECT_EQ(cell.View->CardRootTransform()->GetSceneObject().ChildCount(), 1u);
    EXPECT_EQ(FrameOf(cell), CardTemplate::FrameSpriteAddress(3)) << "the later card's face";
    if (slow) {
        // Sword1 at creation, then Sword2 and Bomb3, make three. This proves that the older
        // request did reach the factory and that the run tested what it was meant to.
        EXPECT_EQ(slow->calls, 3) << "the older face was made all the same";
    }
    // The latency is a static setting, not part of this battle, so it is put back for the tests
    // that follow.
    engine::Assets::SetLatencyFrames(0);
}

TEST_F(SelectCardCell, TwoQuickCardChangesLeaveOneFace) {
    ChangeTwiceInOneFrame(false);
}

TEST_F(SelectCardCell, TwoQuickCardChangesLeaveOneFaceWhenTheOlderFaceIsMadeAllTheSame) {
    ChangeTwiceInOneFrame(true);
}

} // namespace
