// Cost of one save: a mid-game tree (a 30-card deck, every field set) written as compact JSON, and
// the whole save path (text, store update, atomic file write of the store). Goal: the text well
// under 1 ms. The master data is not needed: a non-empty deck is never dealt again on read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "framework/storage/LocalPrefs.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataManager.h"

namespace {

using KestrelFramework::Fw::LocalPrefs;
using Orrin::Game::SaveData;
using Orrin::Game::SaveDataManager;

std::string MidGameText() {
    std::string deck;
    for (int i = 0; i < 30; ++i) {
        deck += (i > 0 ? "," : "") + std::to_string(101 + (i % 5) * 100 + i / 10);
    }
    return R"({"_commonSaveData":{"_ownMoney":123456},"_battleSaveData":{"_currentWorldId":2,"_currentStageId":4,)"
           R"("_currentWaveNo":3,"_ownCardIds":[)" +
           deck +
           R"(],"_carryOverCardIds":[102,203],"_gameOverCount":7,"_battleSpeedIndex":1,"_isMergeTutorialEnd":true},)"
           R"("_playerSaveData":{"_hpLevel":6,"_deckLevel":5,"_carryOverLevel":3,"_currentHp":412},)"
           R"("_recordSaveData":{"_highestWorldId":2,"_highestStageId":5,"_highestWaveNo":4,"_totalMergeCount":310,)"
           R"("_gameOverCount":7,"_totalPlayTimeSecond":0}})";
}

void BM_SaveDataToText(benchmark::State& state) {
    const SaveData tree = SaveData::FromText(MidGameText()).value();
    for (auto _ : state) {
        std::string text = tree.ToText();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SaveDataToText)->Unit(benchmark::kMicrosecond);

void BM_SaveDataManagerSave(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillon-save-bench";
    std::filesystem::create_directories(folder);
    engine::FileSystem::SetPersistentDataPath(folder);
    LocalPrefs::Init();
    LocalPrefs::SetString(SaveData::SaveDataKey, MidGameText());
    SaveDataManager manager;
    manager.Load();
    for (auto _ : state) {
        manager.Common().SetOwnMoney(static_cast<int>(state.iterations()));
        manager.Save();
    }
    LocalPrefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveDataManagerSave)->Unit(benchmark::kMicrosecond);

} // namespace
