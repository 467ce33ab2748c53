#pragma once
// The component at the root of every enemy's template: the character with its idle animation, the HP
// gauge, the shadow on the ground, the damageable collider the player's attacks hit, and the enemy's
// own three animations: the attack swing (a loop for the rest of its life), the damage flash and the
// death. Swings and flashes are hand-stepped tweens advanced by the unit clock, so they freeze with
// it, and the animator stops while that clock is paused. The presenter drives it. The parts belong
// to the view's tree (the shadow, once set up, to the enemy area: the view destroys it when it goes)
// and are held by weak handles; a view without an animator or a shadow still works.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "game/battle/units/enemy/IEnemyView.h"

namespace engine {
class Animator;
class RectTransform;
namespace ui {
class CanvasGroup;
class Image;
} // namespace ui
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class DamageableCollision;
class HpGaugeView;

class EnemyView final : public engine::Component, public IEnemyView {
public:
    // The swing: a pull back this far from the player, then the spring back with the hit.
    static constexpr float SwingDistance = 100.0f;
    static constexpr float SwingPullTime = 0.3f;
    static constexpr float SwingReturnTime = 0.15f;
    static constexpr float SwingHitTime = 0.375f;
    // The flash: the mask held fully shown, then faded out.
    static constexpr float FlashHoldTime = 0.25f;
    static constexpr float FlashFadeTime = 0.25f;
    // A dead enemy hides this long after its death (scaled engine time).
    static constexpr float DeadHideDelay = 0.2f;
    // Closer to the player than this, a flying enemy swings in place.
    static constexpr float SameSpotDistance = 0.00001f;

    // Once, by the presenter: the collider answers to `instanceId` and passes every hit's damage to
    // `onDamage`; the shadow moves to the enemy area (the parent of the view's parent) as its first
    // child, and from then on follows the enemy sideways while staying on the ground.
    void Setup(int instanceId, int enemyId, std::function<void(float)> onDamage,
               engine::Vector3 playerPosition);
    // The attack loop: a swing, calling onAttack at its hit point, then the row's AttackInterval of
    // scaled engine time, until Dead() or the view's destruction ends it (silently). A missing
    // master row logs and ends the loop.
    engine::Task<void> AttackAsync(int enemyId, std::function<void()> onAttack);
    // Stops the loop and the flash where they are, shows the mask fully and hides the view 0.2 s
    // later. The damageable collider stays on until then.
    void Dead();
    void SetHpGauge(int hp, float rate, bool keepDamageBar) override;
    // The view's object and, when there is one, its shadow's.
    void SetActive(bool active);
    // The world position of the enemy's root point, where attacks aim.
    engine::Vector3 RootWorldPosition() const;
    // Raised from this view's update, once a frame while it is active; handlers in the order added.
    [[nodiscard]] engine::Subscription OnUpdated(std::function<void()> handler) {
        return updated_.Add(std::move(handler));
    }

    int InstanceId() const { return _instanceId; }
    int EnemyId() const { return _enemyId; }
    engine::Animator* AnimatorField() const { return _animator.Get(); }
    HpGaugeView* HpGauge() const { return _hpGauge.Get(); }
    DamageableCollision* Damageable() const { return _damageableCollision.Get(); }
    engine::ui::CanvasGroup* DamageMask() const { return _damageMask.Get(); }
    engine::RectTransform* Shadow() const { return _shadow.Get(); }
    engine::RectTransform* CharaRoot() const { return _charaRoot.Get(); }

    // The template's fields; the animator, the image and the shadow may be null.
    void SetFields(engine::Animator* animator, engine::ui::Image* charaImage, HpGaugeView& hpGauge,
                   DamageableCollision& damageableCollision, engine::ui::CanvasGroup& damageMask,
                   engine::RectTransform& charaRoot, engine::RectTransform* shadow,
                   engine::RectTransform& rootRectTransform);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnPauseChanged(bool paused);
    void FollowShadow();
    void PlayDamageFlash();
    engine::Task<void> FlashAsync(engine::CancellationToken ct);
    engine::Task<void> SwingAsync(engine::Vector3 direction, std::function<void()> onAttack,
                                  engine::CancellationToken ct);
    engine::Task<void> DeadAsync();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::Image> _charaImage;
    engine::Ref<HpGaugeView> _hpGauge;
    engine::Ref<DamageableCollision> _damageableCollision;
    engine::Ref<engine::ui::CanvasGroup> _damageMask;
    engine::Ref<engine::RectTransform> _charaRoot;
    engine::Ref<engine::RectTransform> _shadow;
    engine::Ref<engine::RectTransform> _rootRectTransform;

    engine::Ref<engine::RectTransform> _rectTransform;
    int _instanceId = 0;
    int _enemyId = 0;
    engine::Vector3 _playerPosition{};
    std::unique_ptr<engine::CancellationTokenSource> _attackCancellation;
    std::unique_ptr<engine::CancellationTokenSource> _flashCancellation;
    bool followsShadow_ = false;
    engine::Subscription pauseSubscription_;
    engine::Callback<> updated_;
};

} // namespace Orrin::Game::Quillon::Battle
