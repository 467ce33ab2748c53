/*
 * Registers the master table loader, then the save data manager in the root scope.
 */
#include "game/app/GameAssets.h"

#include "game/master/MasterTableAsset.h"
#include "game/save/SaveDataManager.h"

namespace Orrin::Game {

void RegisterGameAssets() {
    MasterTableAsset::RegisterLoader();
    SaveDataManager::RegisterInRootScope();
}

} // namespace Orrin::Game
