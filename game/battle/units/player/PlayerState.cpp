/*
 * Holds the player's HP arithmetic and publishes its results. Each operation writes its properties
 * in a fixed order, so a subscriber to a later one can already read the earlier ones: maximum, HP,
 * rate, then status. Animation requests only pass through as events and store nothing.
 */
#include "game/battle/units/player/PlayerState.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// A maximum HP of 0 or less comes from a broken master row or level table; the player then shows an
// empty gauge rather than a division by zero.
float CheckedMaxHp(int maxHp, std::string_view operation) {
    if (maxHp > 0) {
        return static_cast<float>(maxHp);
    }
    engine::Log::Warning(
        fmt::format("PlayerState.{}: max HP {} is not positive; the player has max HP 0", operation, maxHp));
    return 0.0f;
}

} // namespace

float PlayerState::RateOf(float hp, float maxHp) {
    return maxHp > 0.0f ? hp / maxHp : 0.0f;
}

void PlayerState::SetHp(int maxHp, float hp) {
    const float max = CheckedMaxHp(maxHp, "SetHp");
    // Written as "greater than 0" so that NaN, which fails the test, also becomes 0.
    const float current = hp > 0.0f ? hp : 0.0f;
    maxHp_.SetValue(max);
    hp_.SetValue(current);
    hpRate_.SetValue(RateOf(current, max));
}

void PlayerState::SetMaxHp(int maxHp) {
    const float max = CheckedMaxHp(maxHp, "SetMaxHp");
    maxHp_.SetValue(max);
    // Uses the stored rate: 30 of 60 is 0.5, so a new maximum of 100 gives 50. Once the rate is 0,
    // a larger maximum keeps Hp at 0 until SetHp.
    hp_.SetValue(max * hpRate_.Value());
    if (max <= 0.0f) {
        hpRate_.SetValue(0.0f);
    }
}

void PlayerState::ApplyDamage(float damage) {
    if (!std::isfinite(damage) || damage < 0.0f) {
        engine::Log::Warning(fmt::format("PlayerState.ApplyDamage: damage {} ignored", damage));
        return;
    }
    const float left = hp_.Value() - damage;
    // 30 HP less 45 damage would be -15 and is stored as 0.
    hp_.SetValue(left > 0.0f ? left : 0.0f);
    hpRate_.SetValue(RateOf(hp_.Value(), maxHp_.Value()));
    // Hp starts at 0, so SetHp has to come before the first hit: even 0 damage would otherwise
    // mark the player Dead.
    if (hp_.Value() <= 0.0f) {
        status_.SetValue(PlayerLifeStatus::Dead);
    }
}

void PlayerState::PlayIdle() {
    idleRequest_.OnNext(engine::Unit{});
}

void PlayerState::PlayAttack() {
    attackRequest_.OnNext(engine::Unit{});
}

void PlayerState::PlayWalk() {
    walkRequest_.OnNext(engine::Unit{});
}

void PlayerState::Dispose() {
    status_.Dispose();
    maxHp_.Dispose();
    hp_.Dispose();
    hpRate_.Dispose();
    idleRequest_.Dispose();
    attackRequest_.Dispose();
    walkRequest_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle
