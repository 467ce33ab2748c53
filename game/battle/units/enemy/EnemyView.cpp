/*
 * Runs one enemy's visible life on coroutines, with two cancellation sources, one for the attack
 * loop and one for the flash. The looped swing and the damage flash are built as manual sequences
 * and pushed forward by one shared stepping helper, so cancelling a source stops its sequence at
 * its current pose. Setup has to come before the first attack, since it stores the player position
 * that flyers aim at and detaches the shadow. From then on the shadow lives outside this object's
 * tree, which is why following, hiding and destroying it are all done by hand here.
 */
#include "game/battle/units/enemy/EnemyView.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UpdateType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/hud/HpGaugeView.h"
#include "game/battle/units/hit/DamageableCollision.h"
#include "game/master/EnemyMaster.h"
#include "game/master/MasterManager.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Answers null both when no table is loaded and when the row is missing. Just the first case is
// logged here, as the lookup reports the second itself.
const EnemyMasterRow* FindEnemyRow(int enemyId) {
    const MasterManager* master = ApplicationManager::MasterManager();
    const EnemyMaster* table = master != nullptr ? master->EnemyMaster() : nullptr;
    if (table == nullptr) {
        engine::Log::Error(fmt::format("EnemyView: no EnemyMaster is loaded to look up enemy {}", enemyId));
        return nullptr;
    }
    return table->GetById(enemyId, true);
}

// Kills a hand-stepped sequence where it is when its runner ends, by completion, cancellation or the
// view's destruction alike.
struct KillOnExit {
    // Refers to the coroutine's own sequence parameter, which outlives this guard because locals
    // are destroyed before parameters.
    engine::Sequence& sequence;
    ~KillOnExit() { sequence.Kill(); }
};

// Advances `sequence` by the unit clock once a frame, beginning in this frame, until it is done.
engine::Task<void> StepOnUnitClockAsync(engine::Sequence sequence, engine::CancellationToken ct) {
    KillOnExit kill{sequence};
    // The first update runs before the first wait. The IsActive test ends the loop if the sequence
    // was killed from elsewhere, for example through its link to the view.
    while (sequence.IsActive() && !sequence.IsComplete()) {
        const BattleClock& clock = BattleClocks::UnitClock();
        sequence.ManualUpdate(clock.DeltaTime(), clock.UnscaledDeltaTime());
        // Cancellation surfaces here as an exception, and unwinding past the guard above kills the
        // sequence.
        co_await engine::NextFrame(ct);
    }
}

} // namespace

void EnemyView::SetFields(engine::Animator* animator, engine::ui::Image* charaImage, HpGaugeView& hpGauge,
                          DamageableCollision& damageableCollision, engine::ui::CanvasGroup& damageMask,
                          engine::RectTransform& charaRoot, engine::RectTransform* shadow,
                          engine::RectTransform& rootRectTransform) {
    _animator = animator;
    _charaImage = charaImage;
    _hpGauge = hpGauge;
    _damageableCollision = damageableCollision;
    _damageMask = damageMask;
    _charaRoot = charaRoot;
    _shadow = shadow;
    _rootRectTransform = rootRectTransform;
}

void EnemyView::OnCreate() {
    _rectTransform = GetSceneObject().GetRectTransform();
}

void EnemyView::OnStart() {
    _rectTransform = GetSceneObject().GetRectTransform();
    BattleClock& clock = BattleClocks::UnitClock();
    // The handler captures this, so the subscription is kept in a field and dropped in OnDestroy.
    pauseSubscription_ = clock.OnPausedChanged([this](bool paused) { OnPauseChanged(paused); });
    // An enemy that appears while the clock is already paused stands still from the start too.
    if (clock.IsPaused()) {
        OnPauseChanged(true);
    }
}

void EnemyView::OnPauseChanged(bool paused) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetSpeed(paused ? 0.0f : 1.0f);
    }
}

void EnemyView::OnUpdate() {
    // Until Setup sets the flag, the shadow still hangs under the enemy and moves with it.
    if (followsShadow_) {
        FollowShadow();
    }
    updated_.Invoke();
}

void EnemyView::OnDestroy() {
    if (engine::RectTransform* shadow = _shadow.Get()) {
        // After Setup the shadow is no longer a descendant, so destroying the enemy would not take
        // it along.
        engine::SceneObject::Destroy(shadow->GetSceneObject());
    }
    _shadow = nullptr;
    for (auto* source : {&_attackCancellation, &_flashCancellation}) {
        if (*source) {
            (*source)->Cancel();
            (*source)->Dispose();
        }
    }
    pauseSubscription_.Dispose();
}

void EnemyView::Setup(int instanceId, int enemyId, std::function<void(float)> onDamage,
                      engine::Vector3 playerPosition) {
    _instanceId = instanceId;
    _enemyId = enemyId;
    if (DamageableCollision* collision = _damageableCollision.Get()) {
        collision->Setup(instanceId, std::move(onDamage));
    } else {
        engine::Log::Error(fmt::format("EnemyView.Setup: enemy {} (instance {}) has no damageable collider; "
                                       "attacks cannot hit it",
                                       enemyId, instanceId));
    }
    _playerPosition = playerPosition;
    if (engine::RectTransform* shadow = _shadow.Get()) {
        engine::Transform* parent = GetTransform().Parent();
        engine::Transform* area = parent != nullptr ? parent->Parent() : nullptr;
        // The shadow changes parent with its world placement kept, so it does not jump. Being
        // first sibling places it before the area's other children, and so behind them in canvas
        // drawing order.
        shadow->SetParent(area, true);
        shadow->SetAsFirstSibling();
    }
    followsShadow_ = true;
}

void EnemyView::FollowShadow() {
    engine::RectTransform* shadow = _shadow.Get();
    engine::RectTransform* root = _rootRectTransform.Get();
    if (shadow == nullptr || root == nullptr) {
        return;
    }
    const engine::Vector3 at = shadow->Position();
    // Takes over x alone. With the enemy at (300, 500) and the shadow at (280, 120), the shadow
    // goes to (300, 120).
    shadow->SetPosition({root->Position().x, at.y, at.z});
}

engine::Vector3 EnemyView::RootWorldPosition() const {
    const engine::RectTransform* root = _rootRectTransform.Get();
    return root != nullptr ? root->Position() : GetTransform().Position();
}

void EnemyView::SetHpGauge(int hp, float rate, bool keepDamageBar) {
    if (HpGaugeView* gauge = _hpGauge.Get()) {
        gauge->SetGauge(hp, rate, keepDamageBar);
    }
    // A gauge filled without the damage bar, or a rate still at 1, gives no flash. A hit down to
    // 30 of 40 HP, rate 0.75, does.
    if (rate < 1.0f && keepDamageBar) {
        PlayDamageFlash();
    }
}

void EnemyView::PlayDamageFlash() {
    // A hit during a running flash restarts it. The old one is cancelled first, so two sequences
    // do not write the mask's alpha at once, and a new source is needed because a cancelled one
    // stays cancelled.
    if (_flashCancellation) {
        _flashCancellation->Cancel();
    }
    _flashCancellation = std::make_unique<engine::CancellationTokenSource>();
    FlashAsync(_flashCancellation->Token()).Forget();
}

engine::Task<void> EnemyView::FlashAsync(engine::CancellationToken ct) {
    engine::ui::CanvasGroup* mask = _damageMask.Get();
    if (mask == nullptr) {
        co_return;
    }
    mask->SetAlpha(1.0f);
    // The tween callbacks hold a weak reference, so a mask destroyed in mid-flash reads as 0 and
    // ignores writes.
    engine::Ref<engine::ui::CanvasGroup> maskRef(mask);
    auto alpha = [maskRef] { return maskRef ? maskRef->Alpha() : 0.0f; };
    auto setAlpha = [maskRef](const float& value) {
        if (engine::ui::CanvasGroup* group = maskRef.Get()) {
            group->SetAlpha(value);
        }
    };
    engine::Sequence flash = engine::Sequence::Create();
    // The first tween runs from 1 to 1 and serves purely as the hold. With the fade after it, the
    // flash lasts 0.25 + 0.25 = 0.5 s of unit clock time.
    flash
        .Append(engine::Tweens::To<float>(alpha, setAlpha, 1.0f, FlashHoldTime).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::To<float>(alpha, setAlpha, 0.0f, FlashFadeTime).SetEase(engine::Ease::Linear))
        .SetUpdate(engine::UpdateType::Manual)
        .SetLink(*this);
    co_await StepOnUnitClockAsync(flash, ct);
}

engine::Task<void> EnemyView::AttackAsync(int enemyId, std::function<void()> onAttack) {
    // The source is made once and never replaced, so after Dead has cancelled it, another call
    // throws at the check below instead of starting a new loop.
    if (!_attackCancellation) {
        _attackCancellation = std::make_unique<engine::CancellationTokenSource>();
    }
    const engine::CancellationToken ct = _attackCancellation->Token();
    ct.ThrowIfCancellationRequested();
    const EnemyMasterRow* row = FindEnemyRow(enemyId);
    if (row == nullptr) {
        co_return; // the lookup has logged the missing row
    }
    const bool flies = row->MovementType == EnemyMovementType::Sky;
    // Both values are copied out before the loop, so the row is not touched again after a
    // suspension.
    const float attackInterval = row->AttackInterval;
    while (!ct.IsCancellationRequested()) {
        // Ground enemies treat the player as straight to the left, wherever it stands.
        engine::Vector3 direction{-1.0f, 0.0f, 0.0f};
        if (flies) {
            const engine::Vector3 from =
                _rectTransform ? _rectTransform->Position() : GetTransform().Position();
            const engine::Vector3 toPlayer = _playerPosition - from;
            const float distance = toPlayer.Magnitude();
            // Guards the division. With a zero direction the pull target equals the start, so the
            // enemy stays put but the hit callback still fires.
            if (distance > SameSpotDistance) {
                direction = toPlayer;
                direction /= distance;
            } else {
                direction = engine::Vector3::Zero();
            }
        }
        // The callback is passed by copy, because the next round needs it again.
        co_await SwingAsync(direction, onAttack, ct);
        co_await engine::Delay(attackInterval, ct, engine::DelayType::Scaled);
    }
}

engine::Task<void> EnemyView::SwingAsync(engine::Vector3 direction, std::function<void()> onAttack,
                                         engine::CancellationToken ct) {
    engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) {
        co_return;
    }
    // Read afresh for each swing. A completed swing ends exactly here, so repeated attacks do not
    // drift.
    const engine::Vector3 start = rect->LocalPosition();
    engine::Sequence swing = engine::Sequence::Create();
    // Subtracting the direction pulls away from the player: for a ground enemy, start - (-1, 0, 0)
    // * 100 is 100 units to the right. For a flyer with the player at offset (-300, -400), the
    // direction is (-0.6, -0.8) and the pull is (+60, +80). The whole swing takes 0.45 s, and the
    // hit at 0.375 s falls halfway through the return.
    swing.Append(engine::Tweens::LocalMoveTo(*rect, start - direction * SwingDistance, SwingPullTime))
        .Append(engine::Tweens::LocalMoveTo(*rect, start, SwingReturnTime).SetEase(engine::Ease::OutBounce))
        .InsertCallback(SwingHitTime, std::move(onAttack))
        .SetUpdate(engine::UpdateType::Manual)
        .SetLink(*this);
    co_await StepOnUnitClockAsync(swing, ct);
}

void EnemyView::Dead() {
    // The sources are cancelled but kept, so the attack source goes on refusing new loops.
    // OnDestroy disposes of them.
    for (auto* source : {&_attackCancellation, &_flashCancellation}) {
        if (*source) {
            (*source)->Cancel();
        }
    }
    // Set after the cancellation, since a stopped flash leaves the mask at whatever alpha it had
    // faded to.
    if (engine::ui::CanvasGroup* mask = _damageMask.Get()) {
        mask->SetAlpha(1.0f);
    }
    DeadAsync().Forget();
}

engine::Task<void> EnemyView::DeadAsync() {
    // If the view is destroyed within the delay, the wait is cancelled and the hiding below is not
    // reached.
    co_await engine::Delay(DeadHideDelay, DestroyCancellationToken(), engine::DelayType::Scaled);
    SetActive(false);
}

void EnemyView::SetActive(bool active) {
    GetSceneObject().SetActive(active);
    if (engine::RectTransform* shadow = _shadow.Get()) {
        shadow->GetSceneObject().SetActive(active);
    }
}

} // namespace Orrin::Game::Quillon::Battle
