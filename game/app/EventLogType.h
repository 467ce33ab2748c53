#pragma once
// The game's analytics moments; EventLogManager names each one. FirstPlay has a name but nothing
// sends it. Count names no event and bounds range checks.
#include <cstdint>

namespace Orrin::Game {

enum class EventLogType : std::int32_t {
    Login = 0,
    FirstPlay = 1,
    FirstMerge = 2,
    StageClear = 3,
    GameOver = 4,
    Count = 5,
};

inline constexpr int EventLogTypeCount = static_cast<int>(EventLogType::Count);

} // namespace Orrin::Game
