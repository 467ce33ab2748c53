// The master tables as the catalogue hands them over: any bytes read by each of the eleven tables,
// then every row looked up by its position and its ID.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/master/BattleDeckMaster.h"
#include "game/master/BattleSettingsMaster.h"
#include "game/master/BattleStageMCMaster.h"
#include "game/master/BattleStageMaster.h"
#include "game/master/BattleWorldMaster.h"
#include "game/master/CardMCMaster.h"
#include "game/master/CardMaster.h"
#include "game/master/EnemyMaster.h"
#include "game/master/PlayerCarryOverMaster.h"
#include "game/master/PlayerHpMaster.h"
#include "game/master/PlayerMaster.h"

namespace {

template <class Table> void Read(std::string_view text) {
    Table table;
    table.LoadFromJson(text);
    for (int index = 0; index < table.Count(); ++index) {
        const auto* row = table.GetByIndex(index);
        if (row == nullptr || table.GetById(row->ID, false) == nullptr) {
            __builtin_trap(); // every row read is found again
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orrin::Game;
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Read<BattleSettingsMaster>(text);
    Read<BattleWorldMaster>(text);
    Read<BattleStageMaster>(text);
    Read<BattleStageMCMaster>(text);
    Read<BattleDeckMaster>(text);
    Read<CardMaster>(text);
    Read<CardMCMaster>(text);
    Read<PlayerMaster>(text);
    Read<PlayerHpMaster>(text);
    Read<PlayerCarryOverMaster>(text);
    Read<EnemyMaster>(text);
    return 0;
}
