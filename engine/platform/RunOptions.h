#pragma once
// The executable's command line:
//   quillon [--headless] [--frames N] [--fixed-dt] [--seed N] [--data-dir DIR]
//           [--screenshot PATH] [--window WxH] [--locale L]
// --headless: software renderer and null audio device; --frames N: quit after N frames;
// --fixed-dt: every frame is 1/60 s whatever the clock says; --screenshot: the last frame as PNG.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

struct RunOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    bool fixedDelta = false;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string screenshotPath;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string locale;
    bool help = false;

    static Result<RunOptions> Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

} // namespace engine
