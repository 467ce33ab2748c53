#pragma once
// The component on the player character's template: the HP gauge, the character's animator, the
// white damage overlay over the character and the character's root, which a hit shakes. It is the
// player's IDamageable (id 1): an enemy attack's hit goes to the damage callback the presenter sets,
// then the overlay flashes and the character shakes, on every hit, a dead player's too. Both
// effects are tweens on the engine's scaled time, linked to this view. Its fields are set by
// PlayerTemplate and held weakly; the damage overlay may be left empty.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/units/hit/IDamageable.h"
#include "game/battle/units/player/IPlayerView.h"
#include "game/battle/units/player/PlayerAnimation.h"
#include "game/master/AnimatorStatePlayer.h"

namespace engine {
class Animator;
class RectTransform;
} // namespace engine

namespace engine::ui {
class CanvasGroup;
}

namespace Orrin::Game::Quillon::Battle {

class HpGaugeView;

class PlayerView final : public engine::Component, public IPlayerView, public IDamageable {
public:
    // The overlay's flash: from fully white to clear, linearly.
    static constexpr float FlashDuration = 0.25f;
    // The shake: horizontal only, in the character root's local units.
    static constexpr float ShakeDuration = 0.5f;
    static constexpr float ShakeStrength = 10.0f;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90.0f;

    // Replaces the damage callback (an empty one drops hits).
    void Setup(std::function<void(float)> onDamage) { _onDamage = std::move(onDamage); }

    void SetHpGauge(int hp, float rate, bool keepDamageBar) override;
    // Plays the animation's state on layer 0 from its start; nothing before the view is created.
    void PlayAnimation(PlayerAnimation animation) override;

    // Always PlayerDamageableId (1).
    std::int32_t DamageableId() const override { return PlayerDamageableId; }
    // The damage callback with `amount`, then the flash, then the shake.
    void TakeDamage(float amount) override;

    HpGaugeView* HpGauge() const { return _hpGauge.Get(); }
    engine::Animator* Animator() const { return _animator.Get(); }
    engine::ui::CanvasGroup* DamageMask() const { return _damageMask.Get(); }
    engine::RectTransform* CharaRoot() const { return _charaRoot.Get(); }

    // The template's fields.
    void SetFields(HpGaugeView& hpGauge, engine::Animator& animator, engine::ui::CanvasGroup* damageMask,
                   engine::RectTransform& charaRoot);

protected:
    void OnCreate() override; // makes the animator state player
    // A finished attack goes back to idle, as the attack clip does not loop; after the animators
    // have advanced, so the idle starts in the frame the attack ends.
    void OnLateUpdate() override;

private:
    void Flash();
    void Shake();

    engine::Ref<HpGaugeView> _hpGauge;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::CanvasGroup> _damageMask;
    engine::Ref<engine::RectTransform> _charaRoot;
    std::function<void(float)> _onDamage;
    std::optional<Game::AnimatorStatePlayer<PlayerAnimation>> _animatorStatePlayer;
};

} // namespace Orrin::Game::Quillon::Battle
