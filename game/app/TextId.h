#pragma once
// The game's user-interface texts by number. Screens name a text by its TextId and LocalizedText
// turns it into the current language's text; Count names no text and bounds range checks.
#include <cstdint>

namespace Orrin::Game {

enum class TextId : std::int32_t {
    Yes = 0,
    OK = 1,
    StartAutoBattle = 2,
    CardList = 3,
    CardPickup = 4,
    Get = 5,
    Close = 6,
    GameOver = 7,
    Merge = 8,
    CarryOver = 9,
    Restart = 10,
    Keep = 11,
    Sell = 12,
    PlayerStatus = 13,
    LvUp = 14,
    LevelUp = 15,
    MaxHp = 16,
    CardSpeed = 17,
    MaxHp_Explanation = 18,
    CardSpeed_Explanation = 19,
    CarryOver_Explanation = 20,
    Count = 21,
};

inline constexpr int TextIdCount = static_cast<int>(TextId::Count);

} // namespace Orrin::Game
