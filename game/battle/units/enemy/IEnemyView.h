#pragma once
// What the enemy presenter needs of any enemy view to show its HP: the gauge, with a flash on damage.
// EnemyView implements it.

namespace Orrin::Game::Quillon::Battle {

class IEnemyView {
public:
    virtual ~IEnemyView() = default;
    // `rate` is HP / max HP in 0..1. A rate below 1 with keepDamageBar also flashes the enemy.
    virtual void SetHpGauge(int hp, float rate, bool keepDamageBar) = 0;
};

} // namespace Orrin::Game::Quillon::Battle
