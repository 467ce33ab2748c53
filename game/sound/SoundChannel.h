#pragma once
// The mixer channels the sound manager plays on. The value indexes the manager's per-channel
// tables (volume parameter, group path, volume), so Count bounds every range check.
#include <cstdint>

namespace Orrin::Game {

enum class SoundChannel : std::int32_t {
    BGM = 0,
    SE = 1,
    Env = 2,
    Voice = 3,
    Count = 4,
};

} // namespace Orrin::Game
