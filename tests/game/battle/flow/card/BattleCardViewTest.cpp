/*
 * Drives one battle card through its motions in fixed 1/64 s frames and checks its position,
 * scale, turn, sibling order and task state along the way. The fixture builds the canvas and the
 * card; the MotionCase rows then go through StartMotion into two parameterized tests, one with a
 * real duration and one with durations that end at once. The single tests cover timings inside a
 * motion, the new card move and its own clock, cancellation, destruction and the activate
 * particle. The clocks are static state shared by the whole process, so the fixture resets them
 * before and after each test.
 */
#include "game/battle/flow/card/BattleCardView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Error.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/flow/card/BattleCardTemplate.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/time/GameTime.h"
#include "game/time/ParticleController.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::Vector3;

// Euler angles in degrees. Half a turn about y points the front away from the canvas, which is
// what FrontShows detects.
constexpr Vector3 FaceUp{0.0f, 0.0f, 0.0f};
constexpr Vector3 FaceDown{0.0f, 180.0f, 0.0f};
// The two points differ in both x and y, so a move that forgets an axis is caught. Half way
// between them is (200, -50, 0).
constexpr Vector3 Start{100.0f, 50.0f, 0.0f};
constexpr Vector3 Target{300.0f, -150.0f, 0.0f};

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // Each axis is compared on its own, and angles count as plain numbers: 360 is not near 0 here.
    if (std::fabs(actual.x - expected.x) > tolerance || std::fabs(actual.y - expected.y) > tolerance ||
        std::fabs(actual.z - expected.z) > tolerance) {
        return ::testing::AssertionFailure()
               << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x
               << ", " << expected.y << ", " << expected.z << ")";
    }
    return ::testing::AssertionSuccess();
}

// One battle card from its real template on an overlay canvas, beside a sibling drawn after it, so
// the raise on top shows in the sibling order. Frames are 1/64 s, which sums exactly.
class BattleCardViewTest : public enginetest::EngineFixture {
protected:
    // The loader, catalogue and card template are registered before the template is awaited, and
    // the canvas exists before Instantiate takes it as the parent.
    BattleCardViewTest() {
        engine::SpriteFactory::RegisterLoader();
        engine::Assets::LoadCatalog();
        BattleCardTemplate::Register();
        BattleClocks::ResetAll();
        canvasObject = &engine::SceneObject::CreateUI("Canvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
        auto cardTemplate = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(
            std::string(BattleCardTemplate::Address));
        view = cardTemplate.Value()->Instantiate(canvasObject)->GetComponent<BattleCardView>();
        // Made after the card, so the card starts at index 0 of 2 and IsOnTop is false until
        // something raises it. Without a sibling it would be true from the start.
        engine::SceneObject::CreateUI("Sibling", canvasObject);
        Card().SetPosition(Start);
    }
    // A test may end with the deck clock still paused, as the new card test does, and the next one
    // must not inherit that.
    ~BattleCardViewTest() override { BattleClocks::ResetAll(); }

    engine::RectTransform& Card() { return *view->GetSceneObject().GetRectTransform(); }
    Vector3 RootEuler() { return view->CardRootTransform()->EulerAngles(); }
    // The last sibling is drawn over the others: with two children, index 1 gives 1 + 1 == 2.
    bool IsOnTop() { return Card().GetSiblingIndex() + 1 == canvasObject->ChildCount(); }
    // Asks the front's CanvasGroup about the canvas instead of reading the angle, so it tests what
    // the group makes of the turn.
    bool FrontShows() {
        auto* front = view->FrontRootTransform()->GetSceneObject().GetComponent<engine::ui::CanvasGroup>();
        return !front->FacesAway(*canvas);
    }
    static void PauseDeck(bool paused) { BattleClocks::DeckClock().SetPaused(paused); }

    engine::SceneObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    BattleCardView* view = nullptr;
};

// The motions of the card's road, each from a chosen start to its end.
enum class Motion { ToLane, ToLaneEnd, ToActivate, Shake, ToGraveyard, ToDeck, ToNewCard };

// One row gives the start pose and the pose expected at the end. The name becomes the test's
// suffix, so it has to be unique and made of letters and digits.
struct MotionCase {
    const char* name;
    Motion motion;
    Vector3 startScale;
    Vector3 startEuler;
    bool moves;       // to Target; otherwise it stays at Start
    Vector3 endScale; // the local scale it ends at
    Vector3 endEuler; // the card root's world Euler angles at the end
    bool raisedAtEnd; // drawn on top of its siblings when done
};

// Gives the motions one call shape so that a table row can pick any of them. The shake takes no
// target, and the new card move takes no duration.
engine::Task<void> StartMotion(BattleCardView& view, Motion motion, float duration,
                               engine::CancellationToken ct = {}) {
    switch (motion) {
    case Motion::ToLane:
        return view.MoveToLaneAsync(duration, Target, ct);
    case Motion::ToLaneEnd:
        return view.MoveToLaneEndAsync(duration, Target, ct);
    case Motion::ToActivate:
        return view.MoveToActivateAsync(duration, Target, ct);
    case Motion::Shake:
        return view.ShakeAsync(duration, ct);
    case Motion::ToGraveyard:
        return view.MoveToGraveyardAsync(duration, Target, ct);
    case Motion::ToDeck:
        return view.MoveToDeckAsync(duration, Target, ct);
    // The duration is dropped here: this move has a fixed length of a tenth of a second, which is
    // why it has no row in DeckMotions and gets its own tests.
    case Motion::ToNewCard:
        return view.MoveToNewCardAsync(Target, ct);
    }
    return {};
}

// One and Big stand above DeckMotions because objects in one source file are initialised in the
// order they are defined, and the table copies both.
const Vector3 One = Vector3::One();
const Vector3 Big{2.0f, 2.0f, 1.0f};

// Rows start away from the end value where the motion changes it. Activate starts at Big, so the
// expected 2.5 in x and y proves growth relative to the start scale, not a fixed 1.25; the
// graveyard row starts at scale 2 with a 40 degree tilt and must lose both.
const MotionCase DeckMotions[] = {
    {"ToLaneTurnsAFaceDownCardFaceUp", Motion::ToLane, One, FaceDown, true, One, FaceUp, true},
    {"ToLaneEndOnlyMoves", Motion::ToLaneEnd, Big, FaceUp, true, Big, FaceUp, false},
    {"ToActivateGrowsByAQuarter", Motion::ToActivate, Big, FaceUp, true, Big * 1.25f, FaceUp, true},
    {"ShakeEndsUprightWhereItWas", Motion::Shake, One, FaceUp, false, One, FaceUp, false},
    {"ToGraveyardBringsAnyScaleBackToOne", Motion::ToGraveyard, Big, Vector3(0.0f, 0.0f, 40.0f), true, One,
     FaceUp, false},
    {"ToDeckTurnsTheCardFaceDown", Motion::ToDeck, One, FaceUp, true, One, FaceDown, true},
};

class BattleCardDeckMotion : public BattleCardViewTest, public ::testing::WithParamInterface<MotionCase> {};

// 0.5 s is 32 frames of 1/64 s: half way after 16, then a pause of the deck clock holds the card
// still for 10 frames, 16 more bring it to its end, and the task completes at the next frame.
TEST_P(BattleCardDeckMotion, RunsOnTheDeckClockFrameByFrameAndEndsAtItsTarget) {
    const MotionCase& c = GetParam();
    Card().SetLocalScale(c.startScale);
    view->CardRootTransform()->SetEulerAngles(c.startEuler);
    // The shake has no target, so for it the half way and end positions both fall on Start.
    const Vector3 end = c.moves ? Target : Start;

    engine::Task<void> motion = StartMotion(*view, c.motion, 0.5f);
    EXPECT_TRUE(Near(Card().Position(), Start)); // the first step is the next frame's
    Steps(16, kFrame64);
    // 16 frames are 0.25 s of 0.5 s, so a moving card is at (200, -50, 0).
    EXPECT_TRUE(Near(Card().Position(), Vector3::LerpUnclamped(Start, end, 0.5f)));
    // Scale runs on the same linear progress: activate is at 2.25 half way from 2 to 2.5.
    EXPECT_TRUE(Near(Card().LocalScale(), Vector3::LerpUnclamped(c.startScale, c.endScale, 0.5f)));

    PauseDeck(true);
    // The pose is read before the paused frames. A motion on another clock would go on during
    // them, to 26 of 32 frames, and fail the comparisons below.
    const Vector3 held = Card().Position();
    const Vector3 heldScale = Card().LocalScale();
    const Vector3 heldEuler = RootEuler();
    Steps(10, kFrame64);
    EXPECT_TRUE(Near(Card().Position(), held));
    EXPECT_TRUE(Near(Card().LocalScale(), heldScale));
    EXPECT_TRUE(Near(RootEuler(), heldEuler));
    EXPECT_FALSE(motion.IsDone());

    PauseDeck(false);
    Steps(16, kFrame64);
    EXPECT_TRUE(Near(Card().Position(), end)); // the last progress is exactly 1
    EXPECT_FALSE(motion.IsDone());
    Step(kFrame64); // the wait for the timer sees it ended at its next check
    ASSERT_TRUE(motion.IsDone());
    EXPECT_FALSE(motion.IsFaulted());
    EXPECT_TRUE(Near(Card().Position(), end));
    EXPECT_TRUE(Near(Card().LocalScale(), c.endScale));
    EXPECT_TRUE(Near(RootEuler(), c.endEuler));
    EXPECT_EQ(IsOnTop(), c.raisedAtEnd);
    // The front shows exactly in the rows that end at FaceUp; the deck row ends at FaceDown.
    EXPECT_EQ(FrontShows(), c.endEuler == FaceUp);
}

// A duration of 0 or less from the master data lands at once: the end pose and the end action are
// applied inside the call, nothing is NaN, and the task is complete when it returns.
TEST_P(BattleCardDeckMotion, ADurationOfZeroOrLessJumpsToTheEndAtOnce) {
    const MotionCase& c = GetParam();
    // NaN is in the list because it fails every ordered comparison, so a test for "duration <= 0"
    // alone would let it through.
    for (const float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(duration);
        // The three passes share one card, so pose and sibling order are put back each time. A
        // card left on top by the last pass would hide a missing raise.
        Card().SetPosition(Start);
        Card().SetLocalScale(c.startScale);
        Card().SetAsFirstSibling();
        view->CardRootTransform()->SetEulerAngles(c.startEuler);

        engine::Task<void> motion = StartMotion(*view, c.motion, duration);
        ASSERT_TRUE(motion.IsDone());
        EXPECT_FALSE(motion.IsFaulted());
        EXPECT_TRUE(Near(Card().Position(), c.moves ? Target : Start));
        EXPECT_TRUE(Near(Card().LocalScale(), c.endScale));
        EXPECT_TRUE(Near(RootEuler(), c.endEuler));
        EXPECT_EQ(IsOnTop(), c.raisedAtEnd);
        // One more frame shows that no leftover step moves the card after its task is complete.
        Step(kFrame64);
        EXPECT_TRUE(Near(Card().Position(), c.moves ? Target : Start));
    }
}

INSTANTIATE_TEST_SUITE_P(Motions, BattleCardDeckMotion, ::testing::ValuesIn(DeckMotions),
                         [](const ::testing::TestParamInfo<MotionCase>& info) { return info.param.name; });

// Samples the tilt at chosen points of the 0.5 s: 4 frames are 0.0625 s, an eighth of it. The two
// tilts sit at 0.125 and 0.625, half the duration apart.
TEST_F(BattleCardViewTest, ShakeTiltsTenDegreesTwiceAndEndsUpright) {
    engine::Task<void> shake = view->ShakeAsync(0.5f, {});
    Steps(4, kFrame64); // t = 0.125
    EXPECT_TRUE(Near(RootEuler(), {0.0f, 0.0f, 10.0f}));
    Steps(4, kFrame64); // t = 0.25
    EXPECT_TRUE(Near(RootEuler(), FaceUp));
    Steps(4, kFrame64); // t = 0.375: the factor is -1, held at upright
    EXPECT_TRUE(Near(RootEuler(), FaceUp));
    Steps(8, kFrame64); // t = 0.625
    EXPECT_TRUE(Near(RootEuler(), {0.0f, 0.0f, 10.0f}));
    // 20 frames have run, so these make 33: 32 for the motion and one for the task to complete.
    Steps(13, kFrame64);
    ASSERT_TRUE(shake.IsDone());
    EXPECT_TRUE(Near(RootEuler(), FaceUp));
}

TEST_F(BattleCardViewTest, ActivateRaisesTheCardAtItsStartAndTheDeckMoveAFifthIn) {
    engine::Task<void> activate = view->MoveToActivateAsync(0.5f, Target, {});
    // No frame has been stepped yet, so the raise has to happen inside the call.
    EXPECT_TRUE(IsOnTop());
    Steps(33, kFrame64);
    ASSERT_TRUE(activate.IsDone());

    // The first move left the card on top; it goes to the back so that the second raise can be
    // seen.
    Card().SetAsFirstSibling();
    engine::Task<void> toDeck = view->MoveToDeckAsync(0.5f, Start, {});
    // A fifth of 0.5 s is 0.1 s. Six frames fall short of it, and the seventh, at 0.109375 s, is
    // past it.
    Steps(6, kFrame64); // 0.09375 s of the 0.1 s
    EXPECT_FALSE(IsOnTop());
    Step(kFrame64);
    EXPECT_TRUE(IsOnTop());
    EXPECT_FALSE(toDeck.IsDone());
    Steps(26, kFrame64);
    EXPECT_TRUE(toDeck.IsDone());
}

TEST_F(BattleCardViewTest, FaceDownCardIsFaceUpAfterTheLaneMoveAndFaceDownAfterTheDeckMove) {
    view->Setup(false);
    EXPECT_TRUE(Near(RootEuler(), FaceDown));
    EXPECT_FALSE(FrontShows());
    engine::Task<void> toLane = view->MoveToLaneAsync(0.25f, Target, {});
    // 8 frames are half of 0.25 s, so the turn from 180 to 0 degrees stands at 90.
    Steps(8, kFrame64);
    EXPECT_TRUE(Near(RootEuler(), {0.0f, 90.0f, 0.0f}));
    // 8 + 9 is 17 frames: 16 for the move and one for the task.
    Steps(9, kFrame64);
    ASSERT_TRUE(toLane.IsDone());
    EXPECT_TRUE(Near(RootEuler(), FaceUp));
    EXPECT_TRUE(FrontShows());

    engine::Task<void> toDeck = view->MoveToDeckAsync(0.25f, Start, {});
    Steps(17, kFrame64);
    ASSERT_TRUE(toDeck.IsDone());
    EXPECT_TRUE(Near(RootEuler(), FaceDown));
    EXPECT_FALSE(FrontShows());
    view->Setup(true);
    EXPECT_TRUE(FrontShows());
}

TEST_F(BattleCardViewTest, NewCardMoveReachesScaleOneInATenthOfASecondWhileTheDeckClockIsPaused) {
    Card().SetLocalScale({1.5f, 1.5f, 1.5f});
    PauseDeck(true);
    engine::Task<void> toNewCard = view->MoveToNewCardAsync(Target, {});
    Steps(3, kFrame64);
    // Three frames are 0.046875 s, and of 0.1 s that is 0.46875.
    EXPECT_TRUE(Near(Card().Position(), Vector3::LerpUnclamped(Start, Target, 0.46875f)));
    Steps(3, kFrame64); // 0.09375 s
    EXPECT_FALSE(Near(Card().LocalScale(), Vector3::One()));
    // The seventh frame reaches 0.109375 s, past the end, and the card must stop at Target instead
    // of overshooting.
    Step(kFrame64);
    EXPECT_TRUE(Near(Card().Position(), Target));
    EXPECT_TRUE(Near(Card().LocalScale(), Vector3::One()));
    Step(kFrame64);
    EXPECT_TRUE(toNewCard.IsDone());
}

// The counterpart of the test above: this move ignores the deck clock but obeys game time.
TEST_F(BattleCardViewTest, NewCardMoveStandsStillWhileGameTimeIsPaused) {
    GameTime::SetPaused(true);
    engine::Task<void> toNewCard = view->MoveToNewCardAsync(Target, {});
    // 0.15625 s is longer than the whole move, so a move that ignored the pause would have
    // arrived.
    Steps(10, kFrame64);
    EXPECT_TRUE(Near(Card().Position(), Start));
    GameTime::SetPaused(false);
    // Seven frames to pass 0.1 s and one for the task to complete.
    Steps(8, kFrame64);
    EXPECT_TRUE(toNewCard.IsDone());
}

TEST_F(BattleCardViewTest, CancellingLeavesTheCardWhereItsLastProgressPutIt) {
    engine::CancellationTokenSource cancel;
    engine::Task<void> motion = view->MoveToLaneEndAsync(0.5f, Target, cancel.Token());
    Steps(8, kFrame64);
    // 8 of 32 frames put the card at (150, 0, 0).
    const Vector3 quarter = Vector3::LerpUnclamped(Start, Target, 0.25f);
    EXPECT_TRUE(Near(Card().Position(), quarter));
    cancel.Cancel();
    // Only 24 frames were left, so a motion still running would have reached Target by now.
    Steps(30, kFrame64);
    ASSERT_TRUE(motion.IsDone());
    EXPECT_TRUE(motion.IsCanceled());
    EXPECT_TRUE(Near(Card().Position(), quarter));

    // A token cancelled before the call moves nothing, even with no time to run.
    engine::Task<void> late = view->MoveToDeckAsync(0.0f, Target, cancel.Token());
    // Cancellation wins over the jump to the end that a duration of 0 otherwise makes.
    ASSERT_TRUE(late.IsDone());
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_TRUE(Near(Card().Position(), quarter));
}

TEST_F(BattleCardViewTest, DestroyingTheViewEndsItsMotion) {
    engine::Task<void> motion = view->MoveToGraveyardAsync(0.5f, Target, {});
    Steps(4, kFrame64);
    // No token was passed, so the view's own end has to cancel the task. From here on only the
    // task is read, since view points at a destroyed component.
    engine::SceneObject::Destroy(view->GetSceneObject());
    Steps(2, kFrame64);
    ASSERT_TRUE(motion.IsDone());
    EXPECT_TRUE(motion.IsCanceled());
}

TEST_F(BattleCardViewTest, ActivateParticlePlaysScaledFromItsTemplateScale) {
    // The particle's object starts inactive, and the search still has to find it.
    auto* particle = view->GetSceneObject().GetComponentInChildren<ParticleController>(true);
    ASSERT_NE(particle, nullptr);
    EXPECT_FALSE(particle->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Near(view->ActivateParticleBaseScale(), Vector3::One()));
    view->PlayActivateParticle(0.5f);
    EXPECT_TRUE(particle->IsPlaying());
    EXPECT_TRUE(particle->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Near(particle->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f}));
    // Still playing: not restarted, only rescaled.
    view->PlayActivateParticle(2.0f);
    // The new scale replaces the old one: multiplying it onto 0.5 would give 1.
    EXPECT_TRUE(Near(particle->GetTransform().LocalScale(), {2.0f, 2.0f, 2.0f}));
    // 90 frames are about 1.4 s, enough for the particle to finish and switch its object off.
    Steps(90, kFrame64);
    EXPECT_FALSE(particle->IsPlaying());
    EXPECT_FALSE(particle->GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
