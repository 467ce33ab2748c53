#pragma once
// The game's sound effects by number. Card rows of the master data store one as their SoundId, so
// the values are fixed; Count names no effect and bounds range checks of stored values.
#include <cstdint>

namespace Orrin::Game {

enum class SoundEffectId : std::int32_t {
    SE_ButtonCancel = 0,
    SE_ButtonPush = 1,
    SE_CardFlip = 2,
    SE_CardPut = 3,
    SE_Coin = 4,
    SE_DefeatEnemy = 5,
    SE_EnemyAttack = 6,
    SE_MergeCard = 7,
    SE_ThrowWeapon = 8,
    SE_Walk = 9,
    SE_WeaponHit = 10,
    SE_CardSelect = 11,
    SE_WeaponThunder_2 = 12,
    SE_WeaponThunder_4 = 13,
    Count = 14,
};

} // namespace Orrin::Game
