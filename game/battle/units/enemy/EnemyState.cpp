/*
 * Keeps one enemy's HP, phase and position as observable values and enforces the rules on changing
 * them. Damage is checked, then written as HP, rate and finally phase, and Dead blocks further
 * damage and phase changes.
 */
#include "game/battle/units/enemy/EnemyState.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Read into each new state, then raised; main thread only, like every state of the battle.
int nextInstanceId = 0;

// NaN fails the comparison too, so it also ends up as 0.
float CheckedMaxHp(int enemyId, float maxHp) {
    if (maxHp > 0.0f) {
        return maxHp;
    }
    engine::Log::Warning(
        fmt::format("EnemyState: enemy {} has max HP {}; it starts with max HP 0", enemyId, maxHp));
    return 0.0f;
}

} // namespace

// maxHp_ is declared before hp_ and hpRate_ and so is initialised first; both are derived from the
// checked value.
EnemyState::EnemyState(int enemyId, float maxHp, int power)
    : instanceId_(nextInstanceId++), enemyId_(enemyId), maxHp_(CheckedMaxHp(enemyId, maxHp)), power_(power),
      hp_(maxHp_), hpRate_(maxHp_ > 0.0f ? 1.0f : 0.0f) {}

void EnemyState::TakeDamage(float damage) {
    if (IsDead()) {
        return;
    }
    if (!std::isfinite(damage) || damage < 0.0f) {
        engine::Log::Warning(fmt::format("EnemyState.TakeDamage: enemy {} (instance {}) ignored damage {}",
                                         enemyId_, instanceId_, damage));
        return;
    }
    // With a maximum of 200 and 50 left, damage 20 gives HP 30 and rate 0.15; damage 80 gives 0, 0
    // and Dead.
    const float left = hp_.Value() - damage;
    hp_.SetValue(left > 0.0f ? left : 0.0f);
    hpRate_.SetValue(maxHp_ > 0.0f ? hp_.Value() / maxHp_ : 0.0f);
    if (hp_.Value() <= 0.0f) {
        phase_.SetValue(EnemyPhase::Dead);
    }
}

void EnemyState::SetPhase(EnemyPhase phase) {
    if (IsDead()) {
        return;
    }
    phase_.SetValue(phase);
}

void EnemyState::SetPosition(engine::Vector3 position) {
    position_.SetValue(position);
}

void EnemyState::NotifyAttack() {
    onAttack_.OnNext(AttackSignal);
}

void EnemyState::Dispose() {
    // Set first, so a subscriber told of the completion already finds IsDisposed true.
    isDisposed_ = true;
    phase_.Dispose();
    hp_.Dispose();
    hpRate_.Dispose();
    position_.Dispose();
    onAttack_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle
