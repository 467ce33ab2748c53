/*
 * Keeps one shared card list in a function-local slot and answers lookups by scanning it from the
 * front, so a repeated ID or level gives the card whose row comes first. BuildAll copies the
 * CardMaster rows into that slot; until it has run, the scans walk a shared empty list and find
 * nothing.
 */
#include "game/master/CardData.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "game/app/ApplicationManager.h"

namespace Orrin::Game {

namespace {

// Absent until the first BuildAll; a test reset makes it absent again.
std::optional<CardData::List>& AllSlot() {
    // A local static is constructed on first use, so the slot does not depend on the
    // initialization order of other source files.
    static std::optional<CardData::List> all;
    return all;
}

const CardData::List& EmptyList() {
    // All returns a reference, so its empty answer must be an object that outlives the call.
    static const CardData::List empty;
    return empty;
}

const Game::CardMaster* CurrentCardMaster() {
    const Game::MasterManager* manager = ApplicationManager::MasterManager();
    return manager != nullptr ? manager->CardMaster() : nullptr;
}

engine::TestResetEntry resetEntry{"Orrin::Game::CardData", [] { AllSlot().reset(); }};

} // namespace

bool CardData::BuildAll() {
    const Game::CardMaster* table = CurrentCardMaster();
    if (table == nullptr) {
        engine::Log::Error("CardData: no CardMaster to build the card list from");
        return false;
    }
    // The old list is destroyed here, so iterators into All do not survive a rebuild, while cards
    // held by shared_ptr do.
    List& all = AllSlot().emplace();
    all.reserve(table->Rows.size());
    for (const CardMasterRow& row : table->Rows) {
        all.push_back(Create(&row));
    }
    return true;
}

bool CardData::IsBuilt() {
    // A table without rows still counts as built.
    return AllSlot().has_value();
}

const CardData::List& CardData::All() {
    return AllSlot() ? *AllSlot() : EmptyList();
}

std::shared_ptr<const CardData> CardData::FindById(int cardId) {
    for (const auto& card : All()) {
        if (card->id_ == cardId) {
            return card;
        }
    }
    return nullptr;
}

CardData::List CardData::FindAllByLevel(int cardLevel) {
    List cards;
    for (const auto& card : All()) {
        if (card->level_ == cardLevel) {
            cards.push_back(card);
        }
    }
    return cards;
}

std::shared_ptr<const CardData> CardData::FindByLevel(int cardLevel) {
    for (const auto& card : All()) {
        if (card->level_ == cardLevel) {
            return card;
        }
    }
    return nullptr;
}

std::shared_ptr<const CardData> CardData::Create(const CardMasterRow* row) {
    if (row == nullptr) {
        return nullptr;
    }
    // The constructor is private, which std::make_shared could not reach.
    std::shared_ptr<CardData> card(new CardData());
    card->id_ = row->ID;
    card->assetLabel_ = row->AssetLabel;
    card->level_ = row->Level;
    card->attackAssetLabel_ = row->AttackAssetLabel;
    card->damage_ = row->Damage;
    card->attackType_ = row->AttackType;
    card->moveType_ = row->MoveType;
    card->rotateSpeed_ = row->RotateSpeed;
    card->levelUpCardId_ = row->LevelUpCardID;
    card->sellingPrice_ = row->SellingPrice;
    card->soundId_ = row->SoundId;
    return card;
}

// Searches the table instead of All, so it needs no BuildAll and returns a new object, not the
// shared entry.
std::shared_ptr<const CardData> CardData::Create(int cardId) {
    const Game::CardMaster* table = CurrentCardMaster();
    if (table == nullptr) {
        return nullptr;
    }
    for (const CardMasterRow& row : table->Rows) {
        if (row.ID == cardId) {
            return Create(&row);
        }
    }
    return nullptr;
}

} // namespace Orrin::Game
