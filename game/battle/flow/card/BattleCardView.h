#pragma once
// The component on the battle card's template: the card's own rectangle (moved in world space and
// scaled by the motions), the card root (turned face up or face down, shaken), the front side the
// card face is placed in, and the activation particle. Every motion interpolates linearly over a
// countdown timer on the deck clock (the new-card move on game time, so it runs while the deck
// clock is paused) and ends through its token or with the view. Its fields are set by
// BattleCardTemplate; the presenter decides targets and durations.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace Orrin::Game {
class ParticleController;
}

namespace Orrin::Game::Quillon::Battle {

class BattleCardView final : public engine::Component {
public:
    // How much the activate move grows the card, and the shake's tilt about z at its peaks.
    static constexpr float ActivateScale = 1.25f;
    static constexpr float ShakeAngle = 10.0f;
    static constexpr float NewCardDuration = 0.1f;

    // The root whose rotation shows the card face up or face down; null once destroyed.
    engine::RectTransform* CardRootTransform() const { return _cardRootTransform.Get(); }
    // The front side under the card root, where the card face goes: it hides while the card lies
    // face down, and the back side shows instead.
    engine::RectTransform* FrontRootTransform() const { return _frontRootTransform.Get(); }

    // The card root's world rotation: (0, 0, 0) face up, (0, 180, 0) face down.
    void Setup(bool isFrontFace);
    void SetParent(engine::Transform* parent, bool worldPositionStays);
    void SetAnchoredPosition(engine::Vector2 position);
    // Scales the particle by `scale` over its scale at creation and plays it with its children,
    // with no time limit; a particle still playing is not restarted.
    void PlayActivateParticle(float scale);

    // Each motion captures its start when called and follows its timer from the next frame on; the
    // card reaches its end pose in the frame the timer ends, and the task completes at the next
    // frame's check of the timer. Positions are world positions. A duration of 0 or less
    // (or NaN) jumps to the end at once: the end pose and the end action are applied inside the
    // call and the task is already complete when it returns. A cancelled motion (or one whose view
    // is destroyed) ends with OperationCanceled, the card left where its last progress put it.
    engine::Task<void> MoveToLaneAsync(float duration, engine::Vector3 laneStartPosition,
                                       engine::CancellationToken ct);
    engine::Task<void> MoveToLaneEndAsync(float duration, engine::Vector3 laneEndPosition,
                                          engine::CancellationToken ct);
    engine::Task<void> MoveToActivateAsync(float duration, engine::Vector3 activatePosition,
                                           engine::CancellationToken ct);
    engine::Task<void> ShakeAsync(float duration, engine::CancellationToken ct);
    engine::Task<void> MoveToGraveyardAsync(float duration, engine::Vector3 graveyardPosition,
                                            engine::CancellationToken ct);
    engine::Task<void> MoveToDeckAsync(float duration, engine::Vector3 deckPosition,
                                       engine::CancellationToken ct);
    engine::Task<void> MoveToNewCardAsync(engine::Vector3 newCardPosition, engine::CancellationToken ct);

    // The template's fields.
    void SetFields(engine::RectTransform& cardRoot, engine::RectTransform& frontRoot,
                   ParticleController& activateParticle);
    engine::Vector3 ActivateParticleBaseScale() const { return _activateParticleBaseScale; }

protected:
    void OnCreate() override; // reads the particle's base scale

private:
    enum class MotionClock { Deck, Game };
    using Progress = std::function<void(float t)>;
    using EndAction = std::function<void()>;

    // One motion: `progress` for every t the timer reports, then `end`. A positive `raiseAfter`
    // runs a second timer of that many seconds on the same clock that raises the card on top, and
    // the motion waits for both.
    engine::Task<void> RunMotionAsync(float duration, MotionClock clock, Progress progress, EndAction end,
                                      float raiseAfter, engine::CancellationToken ct);
    engine::RectTransform& Own() const;
    engine::Vector3 RootEuler() const;
    // The Euler angles a + (b - a) x clamp(f, 0, 1), set as the card root's world rotation.
    void LerpEuler(engine::Vector3 a, engine::Vector3 b, float f);
    void RaiseOnTop();

    engine::Ref<engine::RectTransform> _cardRootTransform;
    engine::Ref<engine::RectTransform> _frontRootTransform;
    engine::Ref<ParticleController> _activateParticle;
    engine::Vector3 _activateParticleBaseScale{1.0f, 1.0f, 1.0f};
};

} // namespace Orrin::Game::Quillon::Battle
