// Waves and combat on the real entry point and states, with recording factories: the wave built
// from its stage text, the height rates, the nearest living enemy, card throws and enemy strikes,
// the coin per kill, the wave's end at its last death, the player's death and an HP level-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFlowFakes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/menus/maincanvas/LocatorType.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/player/PlayerLifeStatus.h"
#include "game/master/BattleStageMaster.h"
#include "game/master/CardData.h"

namespace {

using battleflow::BattleFlowFixture;
using battleflow::FlowOptions;
using Orrin::Game::CardData;
using Orrin::Game::Quillon::Battle::BattleCardPhase;
using Orrin::Game::Quillon::Battle::BattlePhase;
using Orrin::Game::Quillon::Battle::EnemyPhase;
using Orrin::Game::Quillon::Battle::EnemyState;
using Orrin::Game::Quillon::Battle::LocatorType;
using Orrin::Game::Quillon::Battle::MoneyBoxState;
using Orrin::Game::Quillon::Battle::PlayerStatusType;

// The first wave of world 1 stage 1 given as `enemies`.
FlowOptions FirstWave(std::string enemies) {
    FlowOptions options;
    // The lambda is returned inside the options and runs after this function has ended, so it
    // holds its own copy of the text.
    options.EditMasters = [enemies](Orrin::Game::MasterManager& masters) {
        // The master table is reached through a const pointer, so the cast is what allows its rows
        // to be edited in place.
        auto& rows = const_cast<Orrin::Game::BattleStageMaster*>(masters.BattleStageMaster())->Rows;
        for (auto& row : rows) {
            // All three keys must match, so every other wave keeps its shipped text. With no
            // matching row the edit does nothing.
            if (row.WorldId == 1 && row.StageId == 1 && row.WaveNo == 1) {
                row.Enemies = enemies;
            }
        }
    };
    return options;
}

class BattleCombat : public BattleFlowFixture {
protected:
    // The index counts in the flow's enemy order and is not checked. The damage is far above any
    // HP used here, so one call is one death.
    void KillEnemy(std::size_t i) { Flow().EnemyStates()[i]->TakeDamage(1.0e6f); }
};

TEST_F(BattleCombat, AWaveTextBuildsItsEnemiesInTextOrderWithRisingHeightRates) {
    // The height rates are drawn from the shared random source, and the seed makes each run draw
    // the same ones.
    engine::Random::SeedShared(3);
    // Each entry reads as id:count, so "3:2,5:1" gives two of enemy 3 and then one of enemy 5.
    Start(FirstWave("3:2,5:1"));
    ASSERT_EQ(enemies.made.size(), 3u);
    std::vector<int> ids;
    for (const auto& made : enemies.made) {
        ids.push_back(made.EnemyId);
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 3, 5}));
    EXPECT_LE(enemies.made[0].YRate, enemies.made[1].YRate);
    EXPECT_LE(enemies.made[1].YRate, enemies.made[2].YRate);
    // Neighbours may tie, but the first and last must differ, or three equal rates would pass the
    // two checks above.
    EXPECT_LT(enemies.made[0].YRate, enemies.made[2].YRate);
    for (const auto& made : enemies.made) {
        EXPECT_GE(made.YRate, 0.0f);
        EXPECT_LT(made.YRate, 1.0f);
    }
    ASSERT_EQ(Flow().EnemyStates().size(), 3u);
    EXPECT_EQ(Flow().EnemyStates()[2], enemies.made[2].State) << "the flow keeps them in the same order";
    EXPECT_FLOAT_EQ(mainCanvas_->GetLocator(LocatorType::EnemyRoot)->LocalPosition().x, 800.0f);
}

// Enemy 9 of the shipped table stands at its fixed rate 0.5; enemy 1 has none (-1) and takes the drawn one.
TEST_F(BattleCombat, AFixedHeightRateOverridesTheDrawnOne) {
    engine::Random::SeedShared(11);
    Start(FirstWave("9:1,1:2"));
    ASSERT_EQ(enemies.made.size(), 3u);
    EXPECT_FLOAT_EQ(enemies.made[0].YRate, 0.5f);
    // Only the two drawn rates are compared with each other. The fixed 0.5 of the first enemy
    // takes no part in the rising order.
    EXPECT_LE(enemies.made[1].YRate, enemies.made[2].YRate);
    EXPECT_NE(enemies.made[1].YRate, 0.5f);
}

TEST_F(BattleCombat, AnEnemyIdTheTableLacksIsLeftOutWithOneErrorAndAWaveOfNoneEndsAtOnce) {
    engine::LogCapture capture;
    Start(FirstWave("404:1,x:2"));
    // One error in total and one naming 404 together mean that the unreadable entry "x:2" is
    // dropped without an error of its own.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "404"), 1u);
    EXPECT_TRUE(Flow().EnemyStates().empty());
    levelUpMenu->Mode().SetValue(Orrin::Game::Quillon::Battle::LevelUpMenuDisplayMode::Hide);
    // The wait is for CardPickup because Battling starts and ends within one step, so a check made
    // between steps would miss it.
    ASSERT_TRUE(StepUntil([this] { return Phase() == BattlePhase::CardPickup; }, FrameLimit));
    // The walk ends in Battling, which finds nothing to fight and ends the wave inside that step.
    const int battling = log.IndexOf("phase Battling");
    // This must stop the test on failure, since the position is used as an index below.
    ASSERT_GE(battling, 0);
    EXPECT_EQ(log.calls[static_cast<std::size_t>(battling) + 1], "phase WaveEnd");
    // Frames are logged side by side with the calls. The entry after WaveEnd has the same frame as
    // Battling, so no step passed between them.
    EXPECT_EQ(log.frames[static_cast<std::size_t>(battling) + 2],
              log.frames[static_cast<std::size_t>(battling)]);
    EXPECT_EQ(phase->WaveNo(), 2);
}

TEST_F(BattleCombat, TheNearestLivingEnemyIsTheTargetAndTheEarlierOfTwoAtOneDistance) {
    Start(FirstWave("1:4"));
    const engine::Vector3 player = mainCanvas_->GetLocator(LocatorType::Player)->Position();
    const auto& list = Flow().EnemyStates();
    ASSERT_EQ(list.size(), 4u);
    // The distances from the player are 3, 2, 2 and 2.5 in list order. If z were ignored, list[3]
    // would be at distance 0 and win the first check.
    list[0]->SetPosition(player + engine::Vector3{3.0f, 0.0f, 0.0f});
    list[1]->SetPosition(player + engine::Vector3{0.0f, 2.0f, 0.0f});
    list[2]->SetPosition(player + engine::Vector3{0.0f, -2.0f, 0.0f}); // as near as list[1]
    list[3]->SetPosition(player + engine::Vector3{0.0f, 0.0f, 2.5f});  // z counts too
    EXPECT_EQ(Flow().FindNearestEnemy(), list[1]);
    list[1]->TakeDamage(1.0e6f);
    EXPECT_EQ(Flow().FindNearestEnemy(), list[2]) << "the dead are never targets";
    // This enemy is disposed without taking damage, so the check covers disposal apart from death.
    list[2]->Dispose();
    EXPECT_EQ(Flow().FindNearestEnemy(), list[3]) << "nor the disposed";
    list[3]->TakeDamage(1.0e6f);
    list[0]->TakeDamage(1.0e6f);
    EXPECT_EQ(Flow().FindNearestEnemy(), nullptr);
}

TEST_F(BattleCombat, AnActivatedCardThrowsItsAttackAtTheNearestEnemyAndNothingWhenAllAreDead) {
    Start(FirstWave("1:2"));
    StartFirstWave();
    const auto& card = Flow().CardStates().front();
    // The expected address and damage come from the dealt card's own data, so the test does not
    // depend on which card the deck starts with.
    const std::shared_ptr<const CardData> data = CardData::FindById(card->CardId());
    const auto& target = Flow().EnemyStates()[0];
    target->SetPosition({1.0f, 2.0f, 0.0f});
    Flow().EnemyStates()[1]->SetPosition({50.0f, 2.0f, 0.0f});
    card->Activate();
    Step();
    ASSERT_EQ(throws.made.size(), 1u);
    EXPECT_EQ(throws.made[0].AssetAddress, data->AttackAssetLabel());
    EXPECT_FLOAT_EQ(throws.made[0].Damage, static_cast<float>(data->Damage()));
    EXPECT_EQ(throws.made[0].State->TargetPosition().Value(), (engine::Vector3{1.0f, 2.0f, 0.0f}));

    // The throws recorded so far are kept, so a count still at 1 after the second activation means
    // that nothing new was made.
    KillEnemy(0);
    KillEnemy(1);
    card->Activate();
    Step();
    EXPECT_EQ(throws.made.size(), 1u) << "no enemy left: the attack is dropped";
}

TEST_F(BattleCombat, AnEnemySwingBecomesAStrikeOfItsPowerOnThePlayer) {
    Start(FirstWave("4:1"));
    // The swing is raised by hand, so the test needs no steps for the enemy to walk up and attack.
    Flow().EnemyStates()[0]->NotifyAttack();
    EXPECT_EQ(log.CountOf("strike 7"), 1) << "the goblin's power";
}

TEST_F(BattleCombat, EachDeathPaysOneCoinAndTheLastEndsTheWaveInsideItsCall) {
    // The wave edit is taken out of FirstWave's options so that it can be combined with a save
    // edit. Money starts at 10.
    Start({.EditSave = [](nlohmann::json& save) { save["_commonSaveData"]["_ownMoney"] = 10; },
           .EditMasters = FirstWave("1:2,5:1").EditMasters});
    StartFirstWave();
    std::vector<MoneyBoxState::CoinShotRequest> coins;
    engine::Subscription watch = money->CoinShot().Subscribe(
        [&](const MoneyBoxState::CoinShotRequest& coin) { coins.push_back(coin); });
    // Marks the end of the log so far, so that the phases passed on the way to Battling are left
    // out of the comparison below.
    const std::size_t logged = log.calls.size();

    // The position is set before the kill because the coin must start where the enemy died.
    Flow().EnemyStates()[2]->SetPosition({4.0f, 1.0f, 0.0f});
    KillEnemy(2);
    KillEnemy(0);
    EXPECT_EQ(money->Money().Value(), 12);
    ASSERT_EQ(coins.size(), 2u);
    // The amount is the total after the coin, not the coin's worth: 10 + 1 = 11, then 12 for the
    // second.
    EXPECT_EQ(coins[0].Amount, 11);
    EXPECT_EQ(coins[0].Position, (engine::Vector3{4.0f, 1.0f, 0.0f}));
    EXPECT_EQ(coins[1].Amount, 12);
    EXPECT_EQ(Phase(), BattlePhase::Battling);
    EXPECT_EQ(Flow().DeadEnemyCount(), 2);

    KillEnemy(1);
    EXPECT_EQ(money->Money().Value(), 13) << "whatever the enemy, one coin";
    // The fixture's phase watch subscribed before the flow, so it lists the nested phases in order.
    EXPECT_EQ(
        std::vector<std::string>(log.calls.begin() + static_cast<std::ptrdiff_t>(logged), log.calls.end()),
        (std::vector<std::string>{"phase WaveEnd", "phase CardPickup"}));
    EXPECT_EQ(phase->WaveNo(), 2);
    // The count is back to 0 within the same call, ready for wave 2.
    EXPECT_EQ(Flow().DeadEnemyCount(), 0);
    // A dead enemy hit again pays nothing more.
    KillEnemy(1);
    EXPECT_EQ(money->Money().Value(), 13);
}

TEST_F(BattleCombat, ThePlayersDeathSetsTheCarryOverCountAndEndsInGameOver) {
    Start({.EditSave = [](nlohmann::json& save) { save["_playerSaveData"]["_carryOverLevel"] = 2; }});
    StartFirstWave();
    const int keep = status->CarryOverCount().Value();
    // A count of 0 would let the last check pass even if the death had written nothing.
    ASSERT_GT(keep, 0);
    players.made->ApplyDamage(1.0e6f);
    // No step is taken after the damage, so the phase must change inside the call itself.
    EXPECT_EQ(Phase(), BattlePhase::GameOver);
    EXPECT_EQ(carryOver->RequiredCount(), keep);
}

// The level-up menu applies the new level first, then the flow raises the maximum keeping the rate.
TEST_F(BattleCombat, AnHpLevelUpRaisesTheMaximumHpKeepingTheRate) {
    Start({.EditSave = [](nlohmann::json& save) {
        save["_playerSaveData"]["_hpLevel"] = 2;
        save["_playerSaveData"]["_currentHp"] = 60;
    }});
    ASSERT_EQ(players.made->MaxHp().Value(), 120.0f);
    // The new level has to be stored before the notice, because the flow works out the new maximum
    // when the notice arrives.
    status->SetHp(3, 45);
    status->NotifyLevelUp(PlayerStatusType::Hp);
    EXPECT_EQ(players.made->MaxHp().Value(), 145.0f);
    // The rate before was 60 / 120 = 0.5, so the HP becomes 0.5 * 145 = 72.5 rather than staying
    // at 60 or filling up.
    EXPECT_FLOAT_EQ(players.made->Hp().Value(), 72.5f);
    status->SetDeck(2, 1.15f);
    status->NotifyLevelUp(PlayerStatusType::Deck);
    EXPECT_EQ(players.made->MaxHp().Value(), 145.0f) << "other kinds leave the player alone";
}

} // namespace
