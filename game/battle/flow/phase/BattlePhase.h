#pragma once
// The phases one battle scene runs through, from start-up to the next stage or the game over.
// BattlePhaseState holds the current one; the battle flow reacts to each.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class BattlePhase : std::int32_t {
    Initializing = 0,
    BattlePrepare = 1,
    WaveMoving = 2,
    Battling = 3,
    WaveEnd = 4,
    CardPickup = 5,
    WaveRebuild = 6,
    StageClear = 7,
    CardMerge = 8,
    NextStage = 9,
    GameOver = 10,
    Count = 11,
};

inline constexpr std::array<std::string_view, 11> BattlePhaseNames{
    "Initializing", "BattlePrepare", "WaveMoving", "Battling",  "WaveEnd", "CardPickup",
    "WaveRebuild",  "StageClear",    "CardMerge",  "NextStage", "GameOver"};
static_assert(BattlePhaseNames.size() == static_cast<std::size_t>(BattlePhase::Count));

} // namespace Orrin::Game::Quillon::Battle
