// Parsing every shipped master table and building the card list (goal: under 5 ms), from texts
// already in memory and through the catalogue's whole load path (file reads included).
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "game/master/MasterType.h"

namespace {

using namespace Orrin::Game;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped tables in the catalogue at their addresses, loads completing at once, and a live
// root whose manager holds them. Answers the manager, or null when any step failed.
std::shared_ptr<MasterManager> InstallShippedTables() {
    engine::TestReset::RunAll();
    RegisterGameAssets();
    engine::Assets::SetLatencyFrames(0);
    for (const std::string_view name : MasterTypeNames) {
        const std::string table(name);
        if (!engine::Assets::AddFile("master/" + table, "master-table", "master/" + table + ".json")) {
            return nullptr;
        }
    }
    // The card list is built from the root's manager, so the root holds it before the load.
    auto manager = std::make_shared<MasterManager>();
    ApplicationManager::InstallForTests(manager);
    auto load = manager->LoadAllAsync();
    if (!load.IsDone() || load.IsFaulted() || manager->CardMaster() == nullptr || CardData::All().empty()) {
        return nullptr;
    }
    return manager;
}

template <class T> int ParseInto(const std::string& text) {
    auto table = T::Create();
    table->LoadFromJson(text);
    return table->Count();
}

void MasterParseAllAndBuildCards(benchmark::State& state) {
    const auto manager = InstallShippedTables();
    std::map<std::string, std::string> texts;
    for (const std::string_view name : MasterTypeNames) {
        texts[std::string(name)] =
            ReadText(engine::Assets::Root() / "master" / (std::string(name) + ".json"));
    }
    if (manager == nullptr || texts.at("CardMaster").empty() || !CardData::BuildAll() ||
        CardData::All().empty()) {
        state.SkipWithError("the shipped master tables did not load");
        return;
    }
    std::int64_t rows = 0;
    for (auto _ : state) {
        rows += ParseInto<BattleSettingsMaster>(texts["BattleSettingsMaster"]);
        rows += ParseInto<BattleWorldMaster>(texts["BattleWorldMaster"]);
        rows += ParseInto<BattleStageMaster>(texts["BattleStageMaster"]);
        rows += ParseInto<BattleStageMCMaster>(texts["BattleStageMCMaster"]);
        rows += ParseInto<BattleDeckMaster>(texts["BattleDeckMaster"]);
        rows += ParseInto<CardMaster>(texts["CardMaster"]);
        rows += ParseInto<CardMCMaster>(texts["CardMCMaster"]);
        rows += ParseInto<PlayerMaster>(texts["PlayerMaster"]);
        rows += ParseInto<PlayerHpMaster>(texts["PlayerHpMaster"]);
        rows += ParseInto<PlayerCarryOverMaster>(texts["PlayerCarryOverMaster"]);
        rows += ParseInto<EnemyMaster>(texts["EnemyMaster"]);
        benchmark::DoNotOptimize(CardData::BuildAll());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
    engine::TestReset::RunAll();
}
BENCHMARK(MasterParseAllAndBuildCards)->Unit(benchmark::kMicrosecond);

// The start-up path: the eleven loads through the catalogue (each released at once, so every
// iteration reads the files again), the parse and the card list the load builds.
void MasterLoadAllThroughCatalogue(benchmark::State& state) {
    if (InstallShippedTables() == nullptr) {
        state.SkipWithError("the shipped master tables did not load");
        return;
    }
    for (auto _ : state) {
        auto manager = std::make_shared<MasterManager>();
        ApplicationManager::InstallForTests(manager);
        auto load = manager->LoadAllAsync();
        if (!load.IsDone() || load.IsFaulted()) {
            state.SkipWithError("LoadAllAsync did not complete at once");
            break;
        }
        benchmark::DoNotOptimize(CardData::All().data());
    }
    engine::TestReset::RunAll();
}
BENCHMARK(MasterLoadAllThroughCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace
