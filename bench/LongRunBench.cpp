// The long run of the shipped game as a benchmark: booted headless in-process on a fresh data folder
// and played through the pointer by the simple player of the long-run play-through, from a fresh save
// to its first game over (an hour of game time at most, then the saved HP lowered to 1) and one
// restart into the restarted battle's first wave, once drawn and once with the renderer detached. Counters:
// the game seconds simulated per wall second (goal: at least 500) and the process's peak resident memory in
// MB from VmHWM (goal: under 80), with the run's frames, game seconds and faults found beside them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/TestReset.h"
#include "engine/render/RenderSystem.h"
#include "tests/e2e/LongRunPlayer.h"
#include "tests/support/BootFixture.h"
#include "tests/support/PlayThrough.h"
#include "tests/support/TempFolder.h"

namespace {

// The peak resident set of this process, in MB; 0 when /proc cannot tell.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// Argument 1: every frame drawn by the offscreen renderer, as the shipped headless game does; 0: the
// renderer detached, so the game's own simulation and layout are measured alone.
void BM_LongRun(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double frames = 0.0;
    double faults = 0.0;
    for (auto _ : state) {
        enginetest::TempFolder data;
        engine::TestReset::RunAll();
        auto session = std::make_unique<Orrin::Game::BootSession>(startupflow::Options(data, true));
        if (!session->Ok()) {
            state.SkipWithError("the game did not boot");
            return;
        }
        if (!drawn) {
            engine::RenderSystem::Current()->SetRenderer(nullptr);
        }
        playthrough::PlayThrough play(session->GetEngine(), drawn ? session->GetRenderer() : nullptr);
        longrun::LongRunPlayer player(play, 60.0 * 60.0, 60 * 60 * 60 * 3 / 2);
        const auto start = std::chrono::steady_clock::now();
        const longrun::LongRunReport report = player.Run();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += report.GameSeconds;
        frames += static_cast<double>(report.Frames);
        faults += static_cast<double>(report.Faults.size());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["frames"] = frames / runs;
    state.counters["faults"] = faults / runs;
}
BENCHMARK(BM_LongRun)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
