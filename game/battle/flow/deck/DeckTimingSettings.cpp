/*
 * Copies a deck level's timings out of the master table into a plain value. ForDeckLevel scans the
 * rows and hands the match to FromRow, so the result keeps no tie to the table.
 */
#include "game/battle/flow/deck/DeckTimingSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "game/master/BattleDeckMaster.h"

namespace Orrin::Game::Quillon::Battle {

// Fields are copied one by one: a timing added to the class needs its line here too, or it keeps
// its default at every level.
DeckTimingSettings DeckTimingSettings::FromRow(const BattleDeckMasterRow& row) {
    DeckTimingSettings settings;
    settings.NextCardInterval = row.NextCardInterval;
    settings.LaneMoveTime = row.LaneMoveTime;
    settings.ToLaneTime = row.ToLaneTime;
    settings.ToGraveyardTime = row.ToGraveyardTime;
    settings.ToDeckNextCardInterval = row.ToDeckNextCardInterval;
    settings.ToDeckTime = row.ToDeckTime;
    return settings;
}

DeckTimingSettings DeckTimingSettings::ForDeckLevel(const BattleDeckMaster& master, int deckLevel) {
    // Matched by Level, not by ID: the first matching row wins, as the table is authored.
    for (const BattleDeckMasterRow& row : master.Rows) {
        if (row.Level == deckLevel) {
            return FromRow(row);
        }
    }
    engine::Log::Error("DeckTimingSettings: BattleDeckMaster has no row of level " +
                       std::to_string(deckLevel) + "; the default deck timings are used");
    return DeckTimingSettings{};
}

} // namespace Orrin::Game::Quillon::Battle
