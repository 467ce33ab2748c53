#pragma once
// The eleven master tables by number: the order in which the master-data manager lists their
// addresses, loads them and declares its accessors. MaxCount is the number of tables; the names
// table gives each table's class name.
#include <array>
#include <cstdint>
#include <string_view>

namespace Orrin::Game {

enum class MasterType : std::int32_t {
    BattleSettings = 0,
    BattleWorld = 1,
    BattleStage = 2,
    BattleStageMC = 3,
    BattleDeck = 4,
    Card = 5,
    CardMC = 6,
    Player = 7,
    PlayerHp = 8,
    PlayerCarryOver = 9,
    Enemy = 10,
    MaxCount = 11,
};

inline constexpr int MasterTypeCount = static_cast<int>(MasterType::MaxCount);
inline constexpr std::array<std::string_view, MasterTypeCount> MasterTypeNames{
    "BattleSettingsMaster",  "BattleWorldMaster", "BattleStageMaster",
    "BattleStageMCMaster",   "BattleDeckMaster",  "CardMaster",
    "CardMCMaster",          "PlayerMaster",      "PlayerHpMaster",
    "PlayerCarryOverMaster", "EnemyMaster"};

} // namespace Orrin::Game
