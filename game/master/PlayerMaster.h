#pragma once
// PlayerMaster: the player's base values; only the first row is read (Power is kept but nothing reads it).
// Loaded once at start-up by the master-data manager, which owns it; read-only afterwards. The
// row fields keep the names of the table's JSON members. PlayerMasterRow is PlayerMaster::Row.
#include <memory>

#include "game/master/MasterTable.h"

namespace Orrin::Game {

struct PlayerMasterRow {
    int ID = 0;
    int Hp = 0;
    float Power = 0.0f;

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("Hp", row.Hp);
        visit("Power", row.Power);
    }
};

class PlayerMaster final : public MasterTable<PlayerMasterRow> {
public:
    PlayerMaster() : MasterTable("PlayerMaster") {}
    static std::shared_ptr<PlayerMaster> Create() { return std::make_shared<PlayerMaster>(); }
};

} // namespace Orrin::Game
