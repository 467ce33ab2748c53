// The shipped battle playing a whole wave: the real battle scene on the shipped assets with a fresh
// save (world 1, stage 1, wave 1), started as the start button does (the level-up menu hidden),
// then stepped headless with the fixed 1/60 s frame until the wave is over and the run waits at the
// card pickup: the walk in, the deck dealing and throwing, the enemies coming and striking, the
// kills and their coins. Nothing is drawn (no render system), so a frame is everything but the
// drawing, the UI layout included. The timed span is the wave's frames only (the scene's build and
// start-up are not timed); each iteration plays the wave from a fresh scene. Counters: the wave's
// frames, the mean frame cost in microseconds (goal: under 300), the simulated frames per second
// and their multiple of real time (goal: at least 500). The scene is the flow tests' rig
// (tests/support/BattleRig.h), so the benchmark plays what those tests check.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/TestReset.h"
#include "engine/di/RootScope.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/menus/levelup/LevelUpMenuDisplayMode.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "tests/support/BattleRig.h"

namespace {

namespace Battle = Orrin::Game::Quillon::Battle;

constexpr std::uint64_t Seed = 1;
constexpr int WaveFrameLimit = 60 * 300; // a wave still running after five minutes is stuck
constexpr double RealFramesPerSecond = 60.0;

struct WaveRun {
    int frames = 0;
    double seconds = 0.0;
    double worstFrame = 0.0;
    int enemies = 0;
    int kills = 0;
};

// Plays wave 1 in a fresh battle scene; the error text is set when the wave could not be played.
WaveRun PlayWave(std::string& error) {
    WaveRun run;
    // The rig fills process-wide slots (the root, the card list, the clocks): each run starts clean.
    engine::TestReset::RunAll();
    engine::Random::SeedShared(Seed);
    {
        engine::Engine engine;
        std::unique_ptr<battlerig::BattleRig> rig;
        try {
            rig = std::make_unique<battlerig::BattleRig>(engine);
        } catch (const std::exception& failure) {
            error = std::string("the battle could not be built: ") + failure.what();
        }
        if (rig) {
            battlerig::BattleProbe& probe = rig->Probe();
            if (!rig->StepUntil([&] { return probe.Phase() == Battle::BattlePhase::BattlePrepare; },
                                battlerig::BattleRig::SetupFrameLimit)) {
                error = "the battle never reached its preparation";
            } else {
                probe.Get<Battle::LevelUpMenuState>().Mode().SetValue(Battle::LevelUpMenuDisplayMode::Hide);
                using Clock = std::chrono::steady_clock;
                const Clock::time_point start = Clock::now();
                while (probe.Phase() != Battle::BattlePhase::CardPickup && run.frames < WaveFrameLimit) {
                    const Clock::time_point before = Clock::now();
                    rig->Step();
                    run.worstFrame = std::max(run.worstFrame,
                                              std::chrono::duration<double>(Clock::now() - before).count());
                    ++run.frames;
                }
                run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
                run.enemies = static_cast<int>(probe.Flow().EnemyStates().size());
                run.kills = probe.Kills();
                if (probe.Phase() != Battle::BattlePhase::CardPickup) {
                    error = "the wave did not end within its frame limit";
                } else if (run.enemies == 0 || run.kills != run.enemies) {
                    error = "the wave ended without killing its enemies";
                }
            }
        }
    }
    engine::di::RootScope::End();
    return run;
}

void BM_BattleWaveOne(benchmark::State& state) {
    WaveRun total;
    int waves = 0;
    for (auto _ : state) {
        std::string error;
        const WaveRun run = PlayWave(error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        total.frames += run.frames;
        total.seconds += run.seconds;
        total.worstFrame = std::max(total.worstFrame, run.worstFrame);
        total.enemies = run.enemies;
        ++waves;
    }
    if (waves == 0 || total.seconds <= 0.0) {
        return;
    }
    const double framesPerSecond = total.frames / total.seconds;
    state.counters["wave_frames"] = static_cast<double>(total.frames) / waves;
    state.counters["enemies"] = total.enemies;
    state.counters["frame_us"] = 1e6 * total.seconds / total.frames;
    state.counters["worst_frame_us"] = 1e6 * total.worstFrame;
    state.counters["sim_fps"] = framesPerSecond;
    state.counters["x_realtime"] = framesPerSecond / RealFramesPerSecond;
}
BENCHMARK(BM_BattleWaveOne)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
