#pragma once
// A table with the row layout of BattleStageMaster (BattleStageMCMaster::Row is BattleStageMasterRow), loaded
// at start-up and exposed by the master-data manager, which owns it; nothing else reads it.
#include <memory>

#include "game/master/BattleStageMaster.h"

namespace Orrin::Game {

class BattleStageMCMaster final : public MasterTable<BattleStageMasterRow> {
public:
    BattleStageMCMaster() : MasterTable("BattleStageMCMaster") {}
    static std::shared_ptr<BattleStageMCMaster> Create() { return std::make_shared<BattleStageMCMaster>(); }
};

} // namespace Orrin::Game
