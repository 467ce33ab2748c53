// Cost of the battlefield per frame: 100 enemies of the shipped masters (golems on the ground and
// dragons in the sky, half each) swinging at the player where they stand, and 50 card attacks in
// flight at the nearest of them with their hit tests, their hit effects, damage numbers and coins,
// for 10 s of battle time (600 frames of 1/60 s), headless, drawn by the null renderer. Before each
// frame the wave is topped up to 100 living enemies and the throws to 50 in flight (the set-up of
// the first ones is not timed). One iteration is one engine frame: the enemies' swings and the
// attacks they send, the flights, the physics step's overlaps, the effects and the engine's own walk
// around them. The goal is under 150 us a frame. BattleFieldFightArtHeld is the same fight with
// every generated sprite of the catalogue held loaded from the start, so the units' templates never
// draw their art again when the last unit showing it has gone: the difference is what those redraws
// cost. BattleFieldAtRest is the same 100 enemies standing idle with nothing thrown, the floor to
// read the fight against. The field is the tests'
// rig (tests/support/FieldRig.h), so the benchmark measures what the field tests check.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/TestReset.h"
#include "engine/di/RootScope.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "tests/support/FieldRig.h"

namespace {

namespace Battle = Orrin::Game::Quillon::Battle;

constexpr int EnemyCount = 100;
constexpr int AttacksInFlight = 50;
constexpr int BattleFrames = 60 * 10;
constexpr std::uint64_t Seed = 150;
constexpr int GolemId = 9;      // ground, 420 HP
constexpr int DragonId = 10;    // sky, 640 HP
constexpr int ThrownCard = 101; // the level-1 sword: straight, single target, 12 damage
// The enemies stand in view, near the battlefield's middle.
constexpr float EnemyRootX = 0.0f;

std::vector<int> Wave(int count, int offset) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back((i + offset) % 2 == 0 ? GolemId : DragonId);
    }
    return ids;
}

// Keeps the fight at its size: the living enemies back to EnemyCount (new ones swing at once), the
// attacks in flight back to AttacksInFlight.
class FightKeeper {
public:
    explicit FightKeeper(fieldrig::FieldRig& rig) : rig_(rig) {}

    void TopUp() {
        fieldrig::FieldDriver& driver = rig_.Driver();
        int living = 0;
        for (const auto& enemy : driver.Enemies()) {
            if (enemy->IsDisposed() || enemy->IsDead()) {
                continue;
            }
            ++living;
            if (enemy->Phase().Value() == Battle::EnemyPhase::Appear) {
                enemy->SetPhase(Battle::EnemyPhase::Attack);
            }
        }
        if (living < EnemyCount && (!spawning_.Valid() || spawning_.IsDone())) {
            spawning_ = driver.AddEnemiesAsync(Wave(EnemyCount - living, living));
            ++respawns_;
        }
        // Throws still being made count as in flight; a record's view reads null once its flight is over.
        const std::vector<fieldrig::ThrowRecord>& throws = driver.Throws();
        for (; seen_ < throws.size(); ++seen_) {
            --pending_;
            if (throws[seen_].Made.View) {
                flying_.push_back(throws[seen_].Made.View);
            }
        }
        std::erase_if(flying_, [](const auto& view) { return !view; });
        for (int n = static_cast<int>(flying_.size()) + pending_; n < AttacksInFlight; ++n) {
            driver.ThrowCard(ThrownCard);
            ++pending_;
            ++thrown_;
        }
    }

    int Thrown() const { return thrown_; }
    int Respawns() const { return respawns_; }

private:
    fieldrig::FieldRig& rig_;
    engine::Task<void> spawning_;
    std::vector<engine::Ref<Battle::PlayerAttackView>> flying_;
    std::size_t seen_ = 0;
    int pending_ = 0;
    int thrown_ = 0;
    int respawns_ = 0;
};

// Takes a handle on every generated sprite of the catalogue, kept until the test reset.
void HoldAllArt() {
    for (const std::string& address : engine::Assets::Addresses()) {
        if (address.rfind("art/", 0) == 0) {
            (void)engine::Assets::WaitForCompletion<engine::Sprite>(address);
        }
    }
}

// Builds the field of EnemyCount enemies (untimed), fights when `fighting`, and steps one frame per
// iteration. A field that cannot be built skips the run.
void RunField(benchmark::State& state, bool fighting, bool holdArt = false) {
    // The rig fills process-wide slots (the root, the card list, the clocks): each run starts clean.
    engine::TestReset::RunAll();
    engine::Random::SeedShared(Seed);
    engine::Engine engine;
    engine::NullRenderer renderer;
    engine::RenderSystem renderSystem(engine, &renderer);
    {
        std::unique_ptr<fieldrig::FieldRig> rig;
        try {
            fieldrig::FieldRigOptions options;
            options.EnemyIds = Wave(EnemyCount, 0);
            options.EnemyRootX = EnemyRootX;
            options.PlayerHp = 1'000'000'000; // the player outlives every swing of the run
            rig = std::make_unique<fieldrig::FieldRig>(engine, options);
        } catch (const std::exception& error) {
            state.SkipWithError((std::string("the field could not be built: ") + error.what()).c_str());
        }
        if (rig) {
            if (holdArt) {
                HoldAllArt();
            }
            FightKeeper keeper(*rig);
            if (fighting) {
                keeper.TopUp();
                rig->Step(
                    60); // the first throws land and the swings start: the timed run is the steady fight
            }
            const std::size_t deathsBefore = rig->Driver().Deaths().size();
            const std::size_t swingsBefore = rig->Driver().EnemyAttacks().size();
            for (auto _ : state) {
                if (fighting) {
                    keeper.TopUp();
                }
                rig->Step();
            }
            const double deaths = static_cast<double>(rig->Driver().Deaths().size() - deathsBefore);
            const double swings = static_cast<double>(rig->Driver().EnemyAttacks().size() - swingsBefore);
            if (fighting && (swings < EnemyCount || deaths < 1.0)) {
                state.SkipWithError("the fight did not run: no swings or no kills");
            }
            if (!fighting && (swings > 0.0 || deaths > 0.0)) {
                state.SkipWithError("an enemy at rest swung or died");
            }
            state.counters["thrown"] = static_cast<double>(keeper.Thrown());
            state.counters["kills"] = deaths;
            state.counters["enemy_attacks"] = swings;
            state.counters["respawns"] = static_cast<double>(keeper.Respawns());
        }
    }
    engine::di::RootScope::End();
}

void BM_BattleFieldFight(benchmark::State& state) {
    RunField(state, true);
}
BENCHMARK(BM_BattleFieldFight)->Iterations(BattleFrames)->Unit(benchmark::kMicrosecond);

void BM_BattleFieldFightArtHeld(benchmark::State& state) {
    RunField(state, true, true);
}
BENCHMARK(BM_BattleFieldFightArtHeld)->Iterations(BattleFrames)->Unit(benchmark::kMicrosecond);

void BM_BattleFieldAtRest(benchmark::State& state) {
    RunField(state, false);
}
BENCHMARK(BM_BattleFieldAtRest)->Iterations(BattleFrames)->Unit(benchmark::kMicrosecond);

} // namespace
