// Cost of the battle's deck per frame: a deck of 40 battle cards of the shipped masters cycling
// through the card lane for 60 s of battle time (3,600 frames of 1/60 s: the whole deck dealt, run
// down the belt, stacked in the graveyard, shuffled and flown back, and dealt again), headless,
// drawn by the null renderer. One iteration is one engine frame: the deck's tick, the card runs and
// their motions, the belt and the engine's own walk around them; the set-up is not timed. The goal
// is under 30 us a frame. BattleDeckAtRest is the same scene with the deck idle, the floor to read
// the cycle against. The lane is the tests' rig (tests/support/LaneRig.h), so the benchmark
// measures what the lane tests check.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/TestReset.h"
#include "engine/di/RootScope.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/LaneRig.h"

namespace {

constexpr int DeckSize = 40;
constexpr int BattleFrames = 60 * 60;
constexpr std::uint64_t Seed = 40;

// Builds the 40-card lane (untimed), battles when `battling`, and steps one frame per iteration.
// `check` reads the driver after the run; a lane that cannot be built skips the run.
template <class Check> void RunLane(benchmark::State& state, bool battling, Check check) {
    // The rig fills process-wide slots (the root, the card list, the clocks): each run starts clean.
    engine::TestReset::RunAll();
    engine::Random::SeedShared(Seed);
    engine::Engine engine;
    engine::NullRenderer renderer;
    engine::RenderSystem renderSystem(engine, &renderer);
    {
        std::unique_ptr<lanerig::LaneRig> rig;
        try {
            lanerig::LaneRigOptions options;
            options.CardCount = DeckSize;
            rig = std::make_unique<lanerig::LaneRig>(engine, options);
        } catch (const std::exception& error) {
            state.SkipWithError((std::string("the lane could not be built: ") + error.what()).c_str());
        }
        if (rig) {
            if (battling) {
                rig->Driver().StartBattling();
            }
            for (auto _ : state) {
                rig->Step();
            }
            check(state, rig->Driver());
        }
    }
    engine::di::RootScope::End();
}

void BM_BattleDeckCycle(benchmark::State& state) {
    RunLane(state, true, [](benchmark::State& run, const lanerig::LaneDriver& driver) {
        // The run must have been the deck cycling: every card dealt, the deck back in the pile and
        // dealing again.
        if (driver.ReturnsFinished() < 1 ||
            driver.Dispatches().size() <= static_cast<std::size_t>(DeckSize)) {
            run.SkipWithError("the deck did not go round within the run");
        }
        run.counters["cards_dealt"] = static_cast<double>(driver.Dispatches().size());
        run.counters["deck_returns"] = static_cast<double>(driver.ReturnsFinished());
    });
}
BENCHMARK(BM_BattleDeckCycle)->Iterations(BattleFrames)->Unit(benchmark::kMicrosecond);

// The floor to read the cycle against: the same scene for the same frames with the deck at rest
// (the cards on the pile, the belt turning), so the difference is what the cycle itself costs.
void BM_BattleDeckAtRest(benchmark::State& state) {
    RunLane(state, false, [](benchmark::State& run, const lanerig::LaneDriver& driver) {
        if (!driver.Dispatches().empty()) {
            run.SkipWithError("a card left the deck at rest");
        }
    });
}
BENCHMARK(BM_BattleDeckAtRest)->Iterations(BattleFrames)->Unit(benchmark::kMicrosecond);

} // namespace
