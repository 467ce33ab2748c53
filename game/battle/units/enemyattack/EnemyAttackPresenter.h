#pragma once
// Places one enemy attack under its init param's parent (the main canvas's Player locator), keeping
// the local placement of its asset, and turns the attack's hit into damage: the damageable it
// touches takes the state's Damage. Scoped in the attack's child scope, so it ends with the view;
// Dispose cancels its own token, which nothing else holds.
#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"

namespace Orrin::Game::Quillon::Battle {

class EnemyAttackInitParam;
class EnemyAttackState;
class EnemyAttackView;
class IDamageable;

class EnemyAttackPresenter final : public engine::Object {
public:
    using InjectDeps = engine::di::Deps<EnemyAttackView, EnemyAttackState, const EnemyAttackInitParam>;
    EnemyAttackPresenter(EnemyAttackView& view, EnemyAttackState& state, const EnemyAttackInitParam& param);
    void Dispose();

private:
    // The two positions are the report's; the damage does not depend on them.
    void OnHit(IDamageable& damageable, engine::Vector3 hitPoint, engine::Vector3 targetPosition);

    EnemyAttackView& view_; // the child scope holds all three for this presenter's life
    EnemyAttackState& state_;
    const EnemyAttackInitParam& param_;
    engine::CancellationTokenSource cancellation_;
};

} // namespace Orrin::Game::Quillon::Battle
