/*
 * Calls the registration of each game-layer part in one fixed sequence and keeps no state, so a
 * repeated call simply runs every registration again.
 */
#include "game/GameAssets.h"

#include "game/app/ApplicationManagerTemplate.h"
#include "game/battle/BattleAssets.h"
#include "game/master/MasterTableAsset.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundAssets.h"

namespace Orrin::Game {

void RegisterGameAssets() {
    MasterTableAsset::RegisterLoader();
    RegisterSoundAssets();
    ApplicationManagerTemplate::Register();
    SaveDataManager::RegisterInRootScope();
    Quillon::Battle::RegisterBattleAssets();
}

} // namespace Orrin::Game
