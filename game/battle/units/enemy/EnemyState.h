#pragma once
// One enemy's model: who it is, its HP, its phase, where its view stands and its attack swings. Made
// by the enemy factory and shared by the enemy's child scope and the battle flow, which keeps the
// states of the current wave; the enemy's presenter disposes it when the view goes. Dead is final:
// once there, phase writes are ignored, so a dead enemy never walks or attacks again.
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/battle/units/enemy/EnemyPhase.h"

namespace Orrin::Game::Quillon::Battle {

class EnemyState {
public:
    // The value NotifyAttack emits; the listener takes the damage from Power.
    static constexpr float AttackSignal = 10.0f;

    // Hp starts at maxHp and HpRate at 1 (0 with a maximum of 0 or less, which is logged and taken
    // as 0). Each state takes the next InstanceId.
    EnemyState(int enemyId, float maxHp, int power);

    // A serial over the whole run of the program, from 0, never reset: ids keep rising from one
    // battle to the next, so they tell apart every enemy an attack may meet.
    int InstanceId() const { return instanceId_; }
    int EnemyId() const { return enemyId_; }
    float MaxHp() const { return maxHp_; }
    int Power() const { return power_; }

    // A subscriber gets the current value at once, then every change.
    engine::ReadOnlyReactiveProperty<EnemyPhase>& Phase() const { return phase_; }
    engine::ReadOnlyReactiveProperty<float>& Hp() const { return hp_; }
    engine::ReadOnlyReactiveProperty<float>& HpRate() const { return hpRate_; }
    // The world position of the view's root, kept current by the presenter; zero until then.
    engine::ReadOnlyReactiveProperty<engine::Vector3>& Position() const { return position_; }
    // One AttackSignal each time an attack swing reaches its hit point.
    const engine::Subject<float>& OnAttack() const { return onAttack_; }

    // Hp drops by `damage` (to 0 at most), then HpRate follows, then Phase becomes Dead when Hp is 0:
    // subscribers see the HP, the rate, then the death. A dead enemy ignores it. A negative or
    // non-finite damage is logged and ignored: damage never heals.
    void TakeDamage(float damage);
    // Ignored once Dead.
    void SetPhase(EnemyPhase phase);
    bool IsDead() const { return phase_.Value() == EnemyPhase::Dead; }
    void SetPosition(engine::Vector3 position);
    void NotifyAttack();

    // Marks the state disposed, then completes every property and the stream once; later calls do
    // nothing. Writes after it are stored and notify nobody. The battle flow skips a disposed state.
    void Dispose();
    bool IsDisposed() const { return isDisposed_; }

private:
    int instanceId_;
    int enemyId_;
    float maxHp_;
    int power_;
    engine::ReactiveProperty<EnemyPhase> phase_{EnemyPhase::Appear};
    engine::ReactiveProperty<float> hp_;
    engine::ReactiveProperty<float> hpRate_;
    engine::ReactiveProperty<engine::Vector3> position_{engine::Vector3::Zero()};
    engine::Subject<float> onAttack_;
    bool isDisposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
