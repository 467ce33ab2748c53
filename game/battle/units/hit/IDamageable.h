#pragma once
// Anything a thrown attack can hit: it has an id, unique within one attack's hit registry, and takes
// damage. Enemies carry a DamageableCollision with their instance id; the player's view is one
// itself, with PlayerDamageableId.
#include <cstdint>

namespace Orrin::Game::Quillon::Battle {

// The player character's id; enemies' instance ids never take it.
inline constexpr std::int32_t PlayerDamageableId = 1;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual std::int32_t DamageableId() const = 0;
    virtual void TakeDamage(float amount) = 0;
};

} // namespace Orrin::Game::Quillon::Battle
