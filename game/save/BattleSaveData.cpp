/*
 * Keeps the player's progress record: it moves the position forward, resets it at a game over, and
 * converts the record to and from JSON. FromJson only fills fields, so RepairAfterRead has to
 * follow it before the position and deck can be relied on. The repair first drops owned ids that
 * no longer name a card and then, if none remain, deals a new deck from the master data. A game
 * over uses the same path: it empties the owned list and leaves the dealing to the next repair.
 */
#include "game/save/BattleSaveData.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/app/ApplicationManager.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "game/master/StageWaveData.h"
#include "game/save/SaveJsonReader.h"
#include "game/ui/ListUtil.h"

namespace Orrin::Game {

namespace {

// Writes the separator before each id except the first, so {3, 7} gives "3, 7" and an empty list
// gives an empty text.
std::string JoinIds(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) {
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(id);
    }
    return text;
}

// How many cards a fresh deal holds: row 0 of the battle settings. Missing data or a negative
// count deals none, with one line, so the player still gets the carry-over cards.
int InitialCardCount() {
    const MasterManager* master = ApplicationManager::MasterManager();
    const BattleSettingsMaster* settings = master != nullptr ? master->BattleSettingsMaster() : nullptr;
    // The Count test must precede Rows.front(), which is undefined on an empty vector.
    if (settings == nullptr || settings->Count() == 0) {
        engine::Log::Error("BattleSaveData: no battle settings row; the fresh deal holds no random cards");
        return 0;
    }
    const int count = settings->Rows.front().InitialCardCount;
    if (count < 0) {
        engine::Log::Error(fmt::format(
            "BattleSaveData: InitialCardCount is {}; the fresh deal holds no random cards", count));
        return 0;
    }
    return count;
}

} // namespace

void BattleSaveData::AdvanceStage() {
    ++currentStageId_;
    currentWaveNo_ = 1;
    // A stage exists when the table has a row for its wave 1. From world 1 stage 3 with no stage
    // 4, the position becomes world 2 stage 1.
    if (!StageWaveData::Find(currentWorldId_, currentStageId_)) {
        ++currentWorldId_;
        currentStageId_ = 1;
        // Only the world needs setting back, since the stage is already 1 at this point.
        if (!StageWaveData::Find(currentWorldId_, 1)) {
            currentWorldId_ = 1;
        }
    }
}

// Battle speed and the tutorial flag outlive a game over. The kept ids replace the earlier
// carry-over list rather than extend it, so cards from an older game over do not pile up.
void BattleSaveData::ResetForGameOver(std::vector<int> keptIds) {
    currentWorldId_ = 1;
    currentStageId_ = 1;
    currentWaveNo_ = 1;
    ownCardIds_.clear();
    carryOverCardIds_ = std::move(keptIds);
    ++gameOverCount_;
}

void BattleSaveData::RepairAfterRead() {
    // Also catches the -1 that the constructor leaves in a position the saved object did not
    // contain.
    for (int* position : {&currentWorldId_, &currentStageId_, &currentWaveNo_}) {
        if (*position < 0) {
            *position = 1;
        }
    }
    // Unknown ids go before the deal decision: a deck made only of cards that no longer exist
    // would otherwise be kept and leave the player with nothing to play.
    DropUnknownCards();
    // An empty list has three sources: nothing was stored, a game over cleared it, or every stored
    // id was just dropped. A deck with even one known card is kept as it is and not topped up.
    if (!ownCardIds_.empty()) {
        return;
    }
    DealFreshDeck();
}

void BattleSaveData::DropUnknownCards() {
    // Before the card list exists no id can be judged; the battle flow loads only after it.
    if (ownCardIds_.empty() || !CardData::IsBuilt()) {
        return;
    }
    std::vector<int> kept;
    std::vector<int> dropped;
    kept.reserve(ownCardIds_.size());
    // Both lists keep the stored order and any duplicates, so a card owned twice stays owned
    // twice.
    for (const int id : ownCardIds_) {
        if (CardData::FindById(id)) {
            kept.push_back(id);
        } else {
            dropped.push_back(id);
        }
    }
    if (dropped.empty()) {
        return;
    }
    engine::Log::Error(
        fmt::format("BattleSaveData: owned card ids that name no card were dropped: {}", JoinIds(dropped)));
    ownCardIds_ = std::move(kept);
}

void BattleSaveData::DealFreshDeck() {
    const int count = InitialCardCount();
    const auto pool = CardData::FindAllByLevel(1);
    std::vector<int> dealt;
    // With a count of 0 and an empty pool the other branch runs, but its loop body does not, so no
    // pick is made from an empty range.
    if (count > 0 && pool.empty()) {
        engine::Log::Error(fmt::format(
            "BattleSaveData: no level-1 card to deal; {} random cards left out of the fresh deal", count));
    } else {
        dealt.reserve(static_cast<std::size_t>(count) + carryOverCardIds_.size());
        const int poolSize = static_cast<int>(pool.size());
        for (int i = 0; i < count; ++i) {
            // Picks are independent and nothing leaves the pool, so one card can be dealt several
            // times and the count may exceed the pool size.
            const int pick = engine::Random::Shared().Range(0, poolSize);
            dealt.push_back(pool[static_cast<std::size_t>(pick)]->ID());
        }
    }
    // Taken before the carry-over cards join, so the debug line can give the two numbers apart: 5
    // dealt and 2 carried over make a deck of 7 but are logged as 5 and 2.
    const int dealtCount = static_cast<int>(dealt.size());
    // Without the shuffle the carry-over cards would always sit at the end of the deck. The
    // carry-over list itself is not cleared here.
    if (!carryOverCardIds_.empty()) {
        dealt.insert(dealt.end(), carryOverCardIds_.begin(), carryOverCardIds_.end());
        ListUtil::Shuffle(dealt);
    }
    ownCardIds_ = std::move(dealt);
    engine::Log::Debug(fmt::format("BattleSaveData: dealt {} cards, added {} carry-over cards", dealtCount,
                                   carryOverCardIds_.size()));
}

// The keys must match those in FromJson letter for letter; ordered_json writes them in the order
// they are added.
nlohmann::ordered_json BattleSaveData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_currentWorldId"] = currentWorldId_;
    json["_currentStageId"] = currentStageId_;
    json["_currentWaveNo"] = currentWaveNo_;
    json["_ownCardIds"] = ownCardIds_;
    json["_carryOverCardIds"] = carryOverCardIds_;
    json["_gameOverCount"] = gameOverCount_;
    json["_battleSpeedIndex"] = battleSpeedIndex_;
    json["_isMergeTutorialEnd"] = isMergeTutorialEnd_;
    return json;
}

BattleSaveData BattleSaveData::FromJson(const nlohmann::json& object) {
    BattleSaveData record;
    const SaveJsonReader reader("BattleSaveData", object);
    reader.Read("_currentWorldId", record.currentWorldId_);
    reader.Read("_currentStageId", record.currentStageId_);
    reader.Read("_currentWaveNo", record.currentWaveNo_);
    reader.Read("_ownCardIds", record.ownCardIds_);
    reader.Read("_carryOverCardIds", record.carryOverCardIds_);
    reader.Read("_gameOverCount", record.gameOverCount_);
    reader.Read("_battleSpeedIndex", record.battleSpeedIndex_);
    reader.Read("_isMergeTutorialEnd", record.isMergeTutorialEnd_);
    return record;
}

} // namespace Orrin::Game
