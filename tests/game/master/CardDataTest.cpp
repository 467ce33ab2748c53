/*
 * Checks the list of cards that CardData builds from the installed master tables and then answers
 * lookups from. The list is shared by the whole process, and a build replaces it, so each test
 * that needs cards installs its tables and builds first. The first two tests need a process in
 * which no list has been built yet, since nothing here clears one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/app/ApplicationManager.h"
#include "game/master/CardData.h"
#include "support/MasterTestTables.h"

using Orrin::Game::CardData;
using Orrin::Game::SoundEffectId;
namespace Battle = Orrin::Game::Quillon::Battle;

namespace {

// Three rows, two of them with ID 7, and a level no card has.
const char* kCards = R"({"Rows": [
    {"ID": 7, "AssetLabel": "art/card_sword_1", "Level": 1, "AttackAssetLabel": "attack/sword_1", "Damage": 12,
     "AttackType": 1, "MoveType": 2, "RotateSpeed": 1.5, "LevelUpCardID": 9, "SellingPrice": 4, "SoundId": 12},
    {"ID": 9, "AssetLabel": "art/card_sword_2", "Level": 2, "AttackAssetLabel": "attack/sword_2", "Damage": 30,
     "AttackType": 0, "MoveType": 3, "RotateSpeed": 0, "LevelUpCardID": 0, "SellingPrice": 8, "SoundId": 8},
    {"ID": 7, "AssetLabel": "art/other", "Level": 1, "Damage": 1}]})";

TEST(CardData, LookupsBeforeTheListIsBuiltAnswerEmpty) {
    engine::LogCapture capture;
    EXPECT_FALSE(CardData::IsBuilt());
    EXPECT_TRUE(CardData::All().empty());
    EXPECT_EQ(CardData::FindById(101), nullptr);
    EXPECT_EQ(CardData::FindByLevel(1), nullptr);
    EXPECT_TRUE(CardData::FindAllByLevel(1).empty());
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(CardData, BuildWithoutMasterDataLogsAndKeepsTheListAbsent) {
    engine::LogCapture capture;
    EXPECT_FALSE(CardData::BuildAll());
    EXPECT_FALSE(CardData::IsBuilt());
    // The one error must name the missing table.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "CardMaster"), 1u);
}

TEST(CardData, BuildCopiesEveryRowInOrder) {
    gametest::InstallMasterTables({{"CardMaster", kCards}});
    ASSERT_TRUE(CardData::BuildAll());
    ASSERT_EQ(CardData::All().size(), 3u);
    const CardData& first = *CardData::All()[0];
    EXPECT_EQ(first.ID(), 7);
    EXPECT_EQ(first.AssetLabel(), "art/card_sword_1");
    EXPECT_EQ(first.Level(), 1);
    EXPECT_EQ(first.AttackAssetLabel(), "attack/sword_1");
    EXPECT_EQ(first.Damage(), 12);
    // The rows hold plain numbers and the card gives them as enumeration values: 1 becomes Range
    // here, and MoveType 2 becomes Boomerang.
    EXPECT_EQ(first.AttackType(), Battle::AttackType::Range);
    EXPECT_EQ(first.MoveType(), Battle::MoveType::Boomerang);
    EXPECT_EQ(first.RotateSpeed(), 1.5f);
    EXPECT_EQ(first.LevelUpCardID(), 9);
    EXPECT_EQ(first.SellingPrice(), 4);
    EXPECT_EQ(first.SoundId(), SoundEffectId::SE_WeaponThunder_2);
    EXPECT_EQ(CardData::All()[1]->ID(), 9);
    // This row lacks most members and repeats ID 7, yet it is kept; building neither drops
    // duplicates nor insists on a full row.
    EXPECT_EQ(CardData::All()[2]->AssetLabel(), "art/other");
}

TEST(CardData, LookupsAnswerTheSharedEntriesFirstMatchFirst) {
    gametest::InstallMasterTables({{"CardMaster", kCards}});
    ASSERT_TRUE(CardData::BuildAll());
    // Compares pointers, so the lookup must return the list's own entry and not an equal copy.
    // Rows 0 and 2 both have ID 7, and the earlier one wins.
    EXPECT_EQ(CardData::FindById(7), CardData::All()[0]);
    EXPECT_EQ(CardData::FindById(9), CardData::All()[1]);
    EXPECT_EQ(CardData::FindById(8), nullptr);
    EXPECT_EQ(CardData::FindByLevel(1), CardData::All()[0]);
    EXPECT_EQ(CardData::FindByLevel(5), nullptr);
    // The extra parentheses keep the macro from splitting the braced list at its comma. Both
    // level-1 rows are expected in table order.
    EXPECT_EQ(CardData::FindAllByLevel(1), (CardData::List{CardData::All()[0], CardData::All()[2]}));
    EXPECT_TRUE(CardData::FindAllByLevel(5).empty());
}

TEST(CardData, RebuildReplacesTheList) {
    gametest::InstallMasterTables({{"CardMaster", kCards}});
    ASSERT_TRUE(CardData::BuildAll());
    // Held across the second build to show that replacing the list does not change or free entries
    // still in use.
    const auto old = CardData::FindById(9);
    gametest::InstallMasterTables({{"CardMaster", R"({"Rows": [{"ID": 9, "Level": 3}]})"}});
    ASSERT_TRUE(CardData::BuildAll());
    ASSERT_EQ(CardData::All().size(), 1u);
    EXPECT_EQ(CardData::FindById(9)->Level(), 3);
    EXPECT_EQ(old->Level(), 2); // an entry a caller kept stays valid
}

TEST(CardData, ShippedCardsMergeUpToLevelFive) {
    gametest::InstallMasterTables();
    ASSERT_TRUE(CardData::BuildAll());
    ASSERT_GE(CardData::FindAllByLevel(1).size(), 3u);
    // Follows the merge chain of each level-1 card through four lookups, where every step has to
    // exist and be exactly one level higher. The level-5 card must then name no further card,
    // which any ID of zero or less expresses.
    for (const auto& card : CardData::FindAllByLevel(1)) {
        auto step = card;
        for (int level = 2; level <= 5; ++level) {
            step = CardData::FindById(step->LevelUpCardID());
            ASSERT_NE(step, nullptr) << card->ID();
            EXPECT_EQ(step->Level(), level);
        }
        EXPECT_LE(step->LevelUpCardID(), 0);
    }
}

} // namespace
