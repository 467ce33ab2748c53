#include "game/master/MasterManager.h"

#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/master/AssetLoadUtil.h"
#include "game/master/CardData.h"
#include "game/master/MasterTableAsset.h"

namespace Orrin::Game {

namespace {

using AssetTask = engine::Task<std::shared_ptr<MasterTableAsset>>;

// One table's load. A missing address or an asset of another kind is logged here, with its
// address, so that a broken catalogue is visible even though the awaiter sees only the first
// failure; a cancellation stays quiet.
AssetTask LoadTableAsset(std::string address, engine::CancellationToken ct) {
    try {
        auto load = AssetLoadUtil::LoadAsync<MasterTableAsset>(address, ct, true);
        co_return co_await std::move(load);
    } catch (const engine::AssetLoadError& error) {
        engine::Log::Error(std::string("master data: ") + error.what());
        throw;
    }
}

// A fresh table of type T filled from `asset`; a text that holds no table fails the load (the
// table has logged why).
template <class T> std::shared_ptr<T> ParseTable(const MasterTableAsset& asset) {
    auto table = T::Create();
    if (!table->LoadFromJson(asset.Text())) {
        throw engine::Error("master table '" + asset.Address() + "' holds no table text");
    }
    return table;
}

const std::shared_ptr<MasterTableAsset>& At(const std::vector<std::shared_ptr<MasterTableAsset>>& assets,
                                            MasterType type) {
    return assets[static_cast<std::size_t>(type)];
}

} // namespace

const std::array<std::string, MasterTypeCount>& MasterManager::MasterAddresses() {
    static const std::array<std::string, MasterTypeCount> addresses = [] {
        std::array<std::string, MasterTypeCount> made;
        for (int i = 0; i < MasterTypeCount; ++i) {
            made[static_cast<std::size_t>(i)] =
                "master/" + std::string(MasterTypeNames[static_cast<std::size_t>(i)]);
        }
        return made;
    }();
    return addresses;
}

engine::Task<void> MasterManager::LoadAllAsync(engine::CancellationToken ct) {
    // Every load starts before any is awaited, so the eleven run side by side.
    std::vector<AssetTask> loads;
    loads.reserve(MasterTypeCount);
    for (const std::string& address : MasterAddresses()) {
        loads.push_back(LoadTableAsset(address, ct));
    }
    auto all = engine::WhenAll(std::move(loads));
    std::vector<std::shared_ptr<MasterTableAsset>> assets = co_await std::move(all);
    ct.ThrowIfCancellationRequested();

    // Parse everything into locals first: the accessors change all together or not at all.
    auto battleSettings = ParseTable<Game::BattleSettingsMaster>(*At(assets, MasterType::BattleSettings));
    auto battleWorld = ParseTable<Game::BattleWorldMaster>(*At(assets, MasterType::BattleWorld));
    auto battleStage = ParseTable<Game::BattleStageMaster>(*At(assets, MasterType::BattleStage));
    auto battleStageMC = ParseTable<Game::BattleStageMCMaster>(*At(assets, MasterType::BattleStageMC));
    auto battleDeck = ParseTable<Game::BattleDeckMaster>(*At(assets, MasterType::BattleDeck));
    auto card = ParseTable<Game::CardMaster>(*At(assets, MasterType::Card));
    auto cardMC = ParseTable<Game::CardMCMaster>(*At(assets, MasterType::CardMC));
    auto player = ParseTable<Game::PlayerMaster>(*At(assets, MasterType::Player));
    auto playerHp = ParseTable<Game::PlayerHpMaster>(*At(assets, MasterType::PlayerHp));
    auto playerCarryOver = ParseTable<Game::PlayerCarryOverMaster>(*At(assets, MasterType::PlayerCarryOver));
    auto enemy = ParseTable<Game::EnemyMaster>(*At(assets, MasterType::Enemy));

    battleSettings_ = std::move(battleSettings);
    battleWorld_ = std::move(battleWorld);
    battleStage_ = std::move(battleStage);
    battleStageMC_ = std::move(battleStageMC);
    battleDeck_ = std::move(battleDeck);
    card_ = std::move(card);
    cardMC_ = std::move(cardMC);
    player_ = std::move(player);
    playerHp_ = std::move(playerHp);
    playerCarryOver_ = std::move(playerCarryOver);
    enemy_ = std::move(enemy);

    // The card list reads the card table back through the application root, which stores this
    // manager before it starts the load.
    if (!CardData::BuildAll()) {
        throw engine::Error("master data: the card list could not be built");
    }
}

} // namespace Orrin::Game
