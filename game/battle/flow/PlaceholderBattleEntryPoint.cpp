/*
 * Waits for the application root, loads the save, writes its position into the title and then
 * uncovers the scene.
 */
#include "game/battle/flow/PlaceholderBattleEntryPoint.h"

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/save/SaveDataManager.h"

namespace Orrin::Game::Quillon::Battle {

PlaceholderBattleEntryPoint::PlaceholderBattleEntryPoint(SaveDataManager& saveData, engine::ui::Text& title)
    : saveData_(saveData), title_(title) {}

std::string PlaceholderBattleEntryPoint::TitleFor(int worldId, int stageId, int waveNo) {
    return fmt::format("World {} - Stage {} - Wave {}", worldId, stageId, waveNo);
}

engine::Task<void> PlaceholderBattleEntryPoint::StartAsync(engine::CancellationToken ct) {
    auto initialized = [] { return ApplicationManager::IsInitialized(); };
    // The steps below use the root, so nothing else runs until it reports that it is initialized.
    co_await engine::WaitUntil(initialized, ct);

    saveData_.Load();
    const BattleSaveData& battle = saveData_.Battle();
    title_.SetText(TitleFor(battle.CurrentWorldId(), battle.CurrentStageId(), battle.CurrentWaveNo()));

    ApplicationManager* root = ApplicationManager::Instance();
    // The title is filled in by now, so the loading screen does not lift on an empty label; input
    // stays masked until LoadedScene has finished.
    root->SetLoadingScreen(false);
    co_await root->LoadedScene();
    root->SetProcessingMask(false);
}

} // namespace Orrin::Game::Quillon::Battle
