#pragma once
// The model of one enemy attack: the damage it deals to the damageable it touches (the attacking
// enemy's Power). Made by the enemy attack factory and shared with the attack's child scope and the
// battle flow; Dispose does nothing.
namespace Orrin::Game::Quillon::Battle {

class EnemyAttackState {
public:
    explicit EnemyAttackState(float damage) : damage_(damage) {}

    float Damage() const { return damage_; }
    void Dispose() {}

private:
    float damage_;
};

} // namespace Orrin::Game::Quillon::Battle
