/*
 * Carries out the card's moves, turns and spark on request, without knowing the phase. Each move
 * records where the card stands when called, wraps the change in a function of progress from 0 to
 * 1 and gives it to RunMotionAsync, which drives it by a timer on the deck clock or the game
 * clock. Position and scale belong to the view's own rect, rotation to the card root. The moves
 * rely on their order in places: the trip to the deck, for example, begins from the face-up pose
 * the graveyard move ends in.
 */
#include "game/battle/flow/card/BattleCardView.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/time/CountdownTimer.h"
#include "game/time/GameTime.h"
#include "game/time/ParticleController.h"

namespace Orrin::Game::Quillon::Battle {

namespace {
constexpr engine::Vector3 FaceUp{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 FaceDown{0.0f, 180.0f, 0.0f};
// The deck move raises the card on top of its siblings this far into its duration.
constexpr float DeckRaiseRate = 0.2f;
} // namespace

void BattleCardView::SetFields(engine::RectTransform& cardRoot, engine::RectTransform& frontRoot,
                               ParticleController& activateParticle) {
    _cardRootTransform = cardRoot;
    _frontRootTransform = frontRoot;
    _activateParticle = activateParticle;
}

// Keeps the authored scale once, so plays do not build on each other: with a base of 1 and a
// factor of 0.5, every play runs at 0.5 instead of 0.5, then 0.25.
void BattleCardView::OnCreate() {
    if (ParticleController* particle = _activateParticle.Get()) {
        _activateParticleBaseScale = particle->GetTransform().LocalScale();
    }
}

engine::RectTransform& BattleCardView::Own() const {
    engine::RectTransform* rect = GetSceneObject().GetRectTransform();
    ENGINE_ASSERT(rect != nullptr, "the battle card view needs a rect transform: " + GetSceneObject().Name());
    return *rect;
}

// Without a card root the pose reads as face up, and LerpEuler then does nothing, so the card
// still moves but does not turn.
engine::Vector3 BattleCardView::RootEuler() const {
    engine::RectTransform* root = _cardRootTransform.Get();
    return root ? root->EulerAngles() : FaceUp;
}

// Blends each angle on its own, not along the shortest turn: from 180 to 0 about y, a quarter of
// the way gives 135. The clamp keeps the pose between the two ends, which ShakeAsync depends on.
void BattleCardView::LerpEuler(engine::Vector3 a, engine::Vector3 b, float f) {
    if (engine::RectTransform* root = _cardRootTransform.Get()) {
        root->SetEulerAngles(a + (b - a) * engine::Mathf::Clamp01(f));
    }
}

// Siblings draw in order, so the last one lies on top; this ranks the card only among children of
// the same parent.
void BattleCardView::RaiseOnTop() {
    Own().SetAsLastSibling();
}

void BattleCardView::Setup(bool isFrontFace) {
    if (engine::RectTransform* root = _cardRootTransform.Get()) {
        root->SetEulerAngles(isFrontFace ? FaceUp : FaceDown);
    }
}

void BattleCardView::SetParent(engine::Transform* parent, bool worldPositionStays) {
    Own().SetParent(parent, worldPositionStays);
}

void BattleCardView::SetAnchoredPosition(engine::Vector2 position) {
    Own().SetAnchoredPosition(position);
}

void BattleCardView::PlayActivateParticle(float scale) {
    ParticleController* particle = _activateParticle.Get();
    if (!particle) {
        return;
    }
    particle->GetTransform().SetLocalScale(_activateParticleBaseScale * scale);
    particle->Play(true, 0.0f, false, {});
}

// A face-down card turns over on the way, standing edge-on at 90 degrees halfway; one already face
// up keeps its pose. The raise is the end action, so the card keeps its old drawing order until it
// lands.
engine::Task<void> BattleCardView::MoveToLaneAsync(float duration, engine::Vector3 laneStartPosition,
                                                   engine::CancellationToken ct) {
    const engine::Vector3 start = Own().Position();
    const engine::Vector3 startEuler = RootEuler();
    auto progress = [this, start, startEuler, laneStartPosition](float t) {
        Own().SetPosition(engine::Vector3::LerpUnclamped(start, laneStartPosition, t));
        LerpEuler(startEuler, FaceUp, t);
    };
    return RunMotionAsync(
        duration, MotionClock::Deck, std::move(progress), [this] { RaiseOnTop(); }, 0.0f, std::move(ct));
}

engine::Task<void> BattleCardView::MoveToLaneEndAsync(float duration, engine::Vector3 laneEndPosition,
                                                      engine::CancellationToken ct) {
    const engine::Vector3 start = Own().Position();
    auto progress = [this, start, laneEndPosition](float t) {
        Own().SetPosition(engine::Vector3::LerpUnclamped(start, laneEndPosition, t));
    };
    return RunMotionAsync(duration, MotionClock::Deck, std::move(progress), {}, 0.0f, std::move(ct));
}

engine::Task<void> BattleCardView::MoveToActivateAsync(float duration, engine::Vector3 activatePosition,
                                                       engine::CancellationToken ct) {
    const engine::Vector3 start = Own().Position();
    const engine::Vector3 startScale = Own().LocalScale();
    // Relative to the present scale, not to 1; the graveyard move later brings the card back to
    // exactly 1.
    const engine::Vector3 endScale = startScale * ActivateScale;
    // Raised before the first step, so the growing card covers its neighbours from the start.
    RaiseOnTop();
    auto progress = [this, start, activatePosition, startScale, endScale](float t) {
        Own().SetPosition(engine::Vector3::LerpUnclamped(start, activatePosition, t));
        Own().SetLocalScale(engine::Vector3::LerpUnclamped(startScale, endScale, t));
    };
    return RunMotionAsync(duration, MotionClock::Deck, std::move(progress), {}, 0.0f, std::move(ct));
}

// The sine makes two full waves, and the clamp in LerpEuler flattens their negative halves. The
// card thus tilts to ShakeAngle at t = 0.125 and t = 0.625, rests upright between, and ends
// upright at t = 1.
engine::Task<void> BattleCardView::ShakeAsync(float duration, engine::CancellationToken ct) {
    auto progress = [this](float t) {
        LerpEuler(FaceUp, engine::Vector3(0.0f, 0.0f, ShakeAngle),
                  engine::Mathf::Sin(t * engine::Mathf::PI * 4.0f));
    };
    return RunMotionAsync(duration, MotionClock::Deck, std::move(progress), {}, 0.0f, std::move(ct));
}

engine::Task<void> BattleCardView::MoveToGraveyardAsync(float duration, engine::Vector3 graveyardPosition,
                                                        engine::CancellationToken ct) {
    const engine::Vector3 start = Own().Position();
    const engine::Vector3 startScale = Own().LocalScale();
    const engine::Vector3 startEuler = RootEuler();
    auto progress = [this, start, graveyardPosition, startScale, startEuler](float t) {
        Own().SetPosition(engine::Vector3::LerpUnclamped(start, graveyardPosition, t));
        // Undoes the activation's growth, so the next trip starts from a scale of 1.
        Own().SetLocalScale(engine::Vector3::LerpUnclamped(startScale, engine::Vector3::One(), t));
        LerpEuler(startEuler, FaceUp, t);
    };
    return RunMotionAsync(duration, MotionClock::Deck, std::move(progress), {}, 0.0f, std::move(ct));
}

engine::Task<void> BattleCardView::MoveToDeckAsync(float duration, engine::Vector3 deckPosition,
                                                   engine::CancellationToken ct) {
    const engine::Vector3 start = Own().Position();
    auto progress = [this, start, deckPosition](float t) {
        Own().SetPosition(engine::Vector3::LerpUnclamped(start, deckPosition, t));
        // Starts from the fixed face-up pose instead of the current one, so a card lying otherwise
        // would snap to it on the first step.
        LerpEuler(FaceUp, FaceDown, t);
    };
    // With no time to run, the raise is part of the jump to the end.
    const bool timed = duration > 0.0f;
    EndAction end;
    if (!timed) {
        end = [this] { RaiseOnTop(); };
    }
    // For a duration of 0.5 the raise comes at 0.1 seconds, when the card has turned 36 of its 180
    // degrees and its front still shows.
    return RunMotionAsync(duration, MotionClock::Deck, std::move(progress), std::move(end),
                          timed ? duration * DeckRaiseRate : 0.0f, std::move(ct));
}

// Runs on the game clock, unlike the other moves, so the deck clock's speed does not affect it. A
// card picked at a scale other than 1 reaches 1 on arrival.
engine::Task<void> BattleCardView::MoveToNewCardAsync(engine::Vector3 newCardPosition,
                                                      engine::CancellationToken ct) {
    const engine::Vector3 start = Own().Position();
    const engine::Vector3 startScale = Own().LocalScale();
    auto progress = [this, start, newCardPosition, startScale](float t) {
        Own().SetPosition(engine::Vector3::LerpUnclamped(start, newCardPosition, t));
        Own().SetLocalScale(engine::Vector3::LerpUnclamped(startScale, engine::Vector3::One(), t));
    };
    return RunMotionAsync(NewCardDuration, MotionClock::Game, std::move(progress), {}, 0.0f, std::move(ct));
}

engine::Task<void> BattleCardView::RunMotionAsync(float duration, MotionClock clock, Progress progress,
                                                  EndAction end, float raiseAfter,
                                                  engine::CancellationToken ct) {
    // Checked before the shortcut below, so a cancelled motion of zero length does not jump the
    // card to its target.
    ct.ThrowIfCancellationRequested();
    // Master data may hold a zero (or a broken) duration; there is nothing to divide by, so the
    // motion lands at once instead of waiting a frame or dividing by zero.
    if (!(duration > 0.0f)) {
        // Progress 1 puts the card exactly on its target, and the end action follows as after a
        // timed motion. A NaN duration also lands here, since it fails the comparison above.
        progress(1.0f);
        if (end) {
            end();
        }
        co_return;
    }
    // The view's destruction ends the motion too, so no timer reaches a destroyed card.
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinked({ct, DestroyCancellationToken()});
    // The linked source is a local of this coroutine, so it lives across the wait and its token
    // keeps following both the caller and the view.
    const engine::CancellationToken token = linked.Token();
    CountdownTimer::DeltaTimeSource delta;
    if (clock == MotionClock::Deck) {
        delta = [] { return BattleClocks::DeckClock().DeltaTime(); };
    } else {
        delta = [] { return GameTime::DeltaTime(); };
    }
    // Both timers take the same delta source, so the raise keeps its place within the move when
    // that clock slows down or stops.
    CountdownTimer move = CountdownTimer::StartNew(duration, token, std::move(progress), {}, delta);
    CountdownTimer raise;
    if (raiseAfter > 0.0f) {
        raise = CountdownTimer::StartNew(
            raiseAfter, token, [this] { RaiseOnTop(); }, delta);
    }
    // Without a raise time the second timer was never started and counts as not running, so the
    // wait depends on the move alone.
    auto ended = [move, raise] { return !move.IsRunning() && !raise.IsRunning(); };
    co_await engine::WaitUntil(ended, token);
    // Runs after the last progress step, so the lane move raises the card only once it has
    // arrived.
    if (end) {
        end();
    }
}

} // namespace Orrin::Game::Quillon::Battle
