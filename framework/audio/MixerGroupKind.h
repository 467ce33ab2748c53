#pragma once
// The three mixer groups the framework audio manager finds at initialization.
#include <cstdint>

namespace KestrelFramework::Fw {

enum class MixerGroupKind : std::int32_t { Master = 0, Bgm = 1, Se = 2 };

} // namespace KestrelFramework::Fw
