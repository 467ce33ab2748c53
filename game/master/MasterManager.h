#pragma once
// Loads the eleven master tables once at start-up and hands them to the rest of the game, which
// reaches it as ApplicationManager::MasterManager(). The manager owns the tables; every accessor
// answers null until LoadAllAsync has finished, then the same table for the rest of the run.
// Main thread only; readers must not use the tables before the load task has completed.
#include <array>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/master/BattleDeckMaster.h"
#include "game/master/BattleSettingsMaster.h"
#include "game/master/BattleStageMCMaster.h"
#include "game/master/BattleStageMaster.h"
#include "game/master/BattleWorldMaster.h"
#include "game/master/CardMCMaster.h"
#include "game/master/CardMaster.h"
#include "game/master/EnemyMaster.h"
#include "game/master/MasterType.h"
#include "game/master/PlayerCarryOverMaster.h"
#include "game/master/PlayerHpMaster.h"
#include "game/master/PlayerMaster.h"

namespace Orrin::Game {

class MasterManager {
public:
    MasterManager() = default;
    MasterManager(const MasterManager&) = delete;
    MasterManager& operator=(const MasterManager&) = delete;

    // The catalogue address of each table's data asset, in MasterType order
    // ("master/<TableName>", a "master-table" entry).
    static const std::array<std::string, MasterTypeCount>& MasterAddresses();

    // Loads the eleven tables concurrently, stores them all together, then builds the card list
    // (CardData::BuildAll, which reads ApplicationManager::MasterManager(): store this manager
    // there first, or the build fails and so does the task).
    // Fails with the first failure: a missing address or an asset of another kind (each logged
    // with its address), a text that holds no table (logged by the table) or a cancellation
    // through `ct`; then no table is stored. The manager must outlive the task.
    engine::Task<void> LoadAllAsync(engine::CancellationToken ct = {});

    const Game::BattleSettingsMaster* BattleSettingsMaster() const { return battleSettings_.get(); }
    const Game::BattleWorldMaster* BattleWorldMaster() const { return battleWorld_.get(); }
    const Game::BattleStageMaster* BattleStageMaster() const { return battleStage_.get(); }
    const Game::BattleStageMCMaster* BattleStageMCMaster() const { return battleStageMC_.get(); }
    const Game::BattleDeckMaster* BattleDeckMaster() const { return battleDeck_.get(); }
    const Game::CardMaster* CardMaster() const { return card_.get(); }
    const Game::CardMCMaster* CardMCMaster() const { return cardMC_.get(); }
    const Game::PlayerMaster* PlayerMaster() const { return player_.get(); }
    const Game::PlayerHpMaster* PlayerHpMaster() const { return playerHp_.get(); }
    const Game::PlayerCarryOverMaster* PlayerCarryOverMaster() const { return playerCarryOver_.get(); }
    const Game::EnemyMaster* EnemyMaster() const { return enemy_.get(); }

private:
    std::shared_ptr<Game::BattleSettingsMaster> battleSettings_;
    std::shared_ptr<Game::BattleWorldMaster> battleWorld_;
    std::shared_ptr<Game::BattleStageMaster> battleStage_;
    std::shared_ptr<Game::BattleStageMCMaster> battleStageMC_;
    std::shared_ptr<Game::BattleDeckMaster> battleDeck_;
    std::shared_ptr<Game::CardMaster> card_;
    std::shared_ptr<Game::CardMCMaster> cardMC_;
    std::shared_ptr<Game::PlayerMaster> player_;
    std::shared_ptr<Game::PlayerHpMaster> playerHp_;
    std::shared_ptr<Game::PlayerCarryOverMaster> playerCarryOver_;
    std::shared_ptr<Game::EnemyMaster> enemy_;
};

} // namespace Orrin::Game
