#pragma once
// A table with the row layout of CardMaster (CardMCMaster::Row is CardMasterRow), loaded at start-up and
// exposed by the master-data manager, which owns it; nothing else reads it.
#include <memory>

#include "game/master/CardMaster.h"

namespace Orrin::Game {

class CardMCMaster final : public MasterTable<CardMasterRow> {
public:
    CardMCMaster() : MasterTable("CardMCMaster") {}
    static std::shared_ptr<CardMCMaster> Create() { return std::make_shared<CardMCMaster>(); }
};

} // namespace Orrin::Game
