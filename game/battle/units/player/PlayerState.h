#pragma once
// The player character's model: its life status, HP and the animations the battle asks for. Made by
// the player factory and shared by the player's child scope and the battle flow, which keeps it for
// the whole battle; the player's presenter disposes it when the view goes. Only the operations below
// write the values, so Hp stays at or above 0 and Status leaves Battle at most once.
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/battle/units/player/PlayerLifeStatus.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerState {
public:
    PlayerState() = default;

    // A subscriber gets the current value at once, then every change. HpRate is 0 while MaxHp is 0,
    // so a gauge never sees a NaN.
    engine::ReadOnlyReactiveProperty<PlayerLifeStatus>& Status() const { return status_; }
    engine::ReadOnlyReactiveProperty<float>& MaxHp() const { return maxHp_; }
    engine::ReadOnlyReactiveProperty<float>& Hp() const { return hp_; }
    engine::ReadOnlyReactiveProperty<float>& HpRate() const { return hpRate_; }

    // MaxHp, then Hp (kept at 0 or above), then HpRate = Hp / MaxHp. A maximum of 0 or less is
    // logged and taken as 0. Status is left as it is.
    void SetHp(int maxHp, float hp);
    // A new maximum keeping the rate: Hp = MaxHp x HpRate; HpRate is not recomputed (it becomes 0
    // with a maximum of 0 or less, which is logged and taken as 0).
    void SetMaxHp(int maxHp);
    // Hp drops by `damage` (to 0 at most), then HpRate follows, then Status becomes Dead when Hp is 0.
    // A dead player takes further damage without notifying anyone. A negative or non-finite damage
    // is logged and ignored: damage never heals.
    void ApplyDamage(float damage);

    // Requests for the view's animations; each emits once on its stream.
    const engine::Subject<engine::Unit>& IdleRequest() const { return idleRequest_; }
    const engine::Subject<engine::Unit>& AttackRequest() const { return attackRequest_; }
    const engine::Subject<engine::Unit>& WalkRequest() const { return walkRequest_; }
    void PlayIdle();
    void PlayAttack();
    void PlayWalk();

    // Completes every property and stream once; later calls do nothing. Writes after it are stored
    // and notify nobody.
    void Dispose();

private:
    static float RateOf(float hp, float maxHp);

    engine::ReactiveProperty<PlayerLifeStatus> status_{PlayerLifeStatus::Battle};
    engine::ReactiveProperty<float> maxHp_{0.0f};
    engine::ReactiveProperty<float> hp_{0.0f};
    engine::ReactiveProperty<float> hpRate_{0.0f};
    engine::Subject<engine::Unit> idleRequest_;
    engine::Subject<engine::Unit> attackRequest_;
    engine::Subject<engine::Unit> walkRequest_;
};

} // namespace Orrin::Game::Quillon::Battle
