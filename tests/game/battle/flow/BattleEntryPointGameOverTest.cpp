// The game over and the restart, on the flow with recording factories and the windows' states
// driven by hand: the freeze, the panel and the report, the last merge 2 s later, the carry-over
// 0.5 s after the list closes (once, with a required count the deck can meet), and the restart: the
// sale counted into the money before the save, the reset run in the save and the battle asked for
// again 1 s later. All waits run at normal speed whatever the battle speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "BattleFlowFakes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/SceneObject.h"
#include "framework/analytics/MediationManager.h"
#include "framework/storage/LocalPrefs.h"
#include "game/app/ApplicationManager.h"
#include "game/app/EventLogManager.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/carryover/CarryOverMode.h"
#include "game/battle/menus/gameover/GameOverDisplayMode.h"
#include "game/battle/menus/mergecard/MergeCardListMode.h"
#include "game/battle/units/moneybox/MoneyDisplayMode.h"
#include "game/master/CardData.h"
#include "game/master/CardMaster.h"
#include "game/master/MasterManager.h"
#include "game/master/PlayerHpMaster.h"
#include "game/save/SaveData.h"
#include "game/time/GameTime.h"
#include "support/AnalyticsTestSupport.h"

namespace {

namespace Battle = Orrin::Game::Quillon::Battle;
using Battle::BattleClocks;
using Battle::BattleEntryPoint;
using Battle::BattlePhase;
using Battle::CarryOverMode;
using Battle::MergeCardListMode;
using Orrin::Game::CardData;

// The error lines besides the two of the test analytics hub's set-up (it has no SDK settings).
std::size_t FlowErrors(const engine::LogCapture& capture) {
    std::size_t count = 0;
    for (const engine::LogEntry& entry : capture.Entries()) {
        const bool hub =
            entry.text.rfind("MediationManager:", 0) == 0 || entry.text.rfind("AdjustSDK:", 0) == 0;
        count += entry.level == engine::LogLevel::Error && !hub ? 1 : 0;
    }
    return count;
}

nlohmann::json SavedJson() {
    return nlohmann::json::parse(
        KestrelFramework::Fw::LocalPrefs::GetString(std::string(Orrin::Game::SaveData::SaveDataKey)).value());
}

// Sets the selling price of the card `id` in the shipped card list.
void SetSellingPrice(Orrin::Game::MasterManager& masters, int id, int price) {
    auto& rows = const_cast<Orrin::Game::CardMaster*>(masters.CardMaster())->Rows;
    for (auto& row : rows) {
        if (row.ID == id) {
            row.SellingPrice = price;
        }
    }
}

class GameOverFlow : public battleflow::BattleFlowFixture {
protected:
    // Each test steps at 1/64 s, so that the waits are whole frame counts: 2 s = 128 frames.
    static constexpr float Frame = kFrame64;
    static constexpr int FramesPerSecond = 64;

    void TearDown() override {
        watches.Dispose();
        Orrin::Game::ApplicationManager::InstallEventLogForTests(nullptr);
        BattleFlowFixture::TearDown();
    }

    // Starts the flow with the save edited and an event log whose analytics lines land in `events`.
    void StartRun(std::function<void(nlohmann::json&)> editSave,
                  std::function<void(Orrin::Game::MasterManager&)> editMasters = {}) {
        Start(
            {.EditSave = std::move(editSave), .EditMasters = std::move(editMasters), .BeforeScope = [this] {
                 auto& hub =
                     engine::SceneObject::Create("Hub").AddComponent<KestrelFramework::Fw::MediationManager>(
                         std::make_shared<analyticstest::FakeGameAnalyticsClient>(lines),
                         std::make_shared<analyticstest::FakeAdjustClient>(lines));
                 Orrin::Game::ApplicationManager::InstallEventLogForTests(
                     std::make_unique<Orrin::Game::EventLogManager>(hub));
             }});
        watches.Add(carryOver->Mode().AsObservable().Skip(1).Subscribe(
            [this](CarryOverMode mode) { carryOverModes.push_back(mode); }));
    }

    void ToBattling() {
        if (Phase() == BattlePhase::BattlePrepare) {
            StartFirstWave();
        }
        ASSERT_TRUE(StepUntil([this] { return Phase() == BattlePhase::Battling; }, FrameLimit));
    }

    void Die() {
        players.made->ApplyDamage(1.0e6f);
        ASSERT_EQ(Phase(), BattlePhase::GameOver);
    }

    // Steps one frame at a time; the number of frames until `done` holds, or -1 past `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step(Frame);
            if (done()) {
                return i;
            }
        }
        return -1;
    }

    std::vector<int> DeckIds() {
        std::vector<int> ids;
        for (const auto& card : Flow().CardStates()) {
            ids.push_back(card->CardId());
        }
        return ids;
    }

    std::vector<std::string> GameOverEvents() const {
        std::vector<std::string> found;
        for (const std::string& line : *lines) {
            if (line.rfind("ga game_over", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    // From the death to the carry-over window: the merge list opens, is closed with `merged` and
    // the candidates arrive.
    void ToCarryOver(const std::vector<int>& merged) {
        ASSERT_GT(FramesUntil([this] { return mergeList->Mode().Value() == MergeCardListMode::Show; },
                              3 * FramesPerSecond),
                  0);
        mergeList->Hide(merged);
        ASSERT_GT(FramesUntil([this] { return carryOver->Mode().Value() == CarryOverMode::Selecting; },
                              FramesPerSecond),
                  0);
    }

    // Keeps `kept` as the window's cells would report them, then presses restart.
    void KeepAndRestart(const std::vector<int>& kept) {
        for (int id : kept) {
            carryOver->Select(id);
        }
        carryOver->Mode().SetValue(CarryOverMode::Restart);
    }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    std::vector<CarryOverMode> carryOverModes;
    engine::CompositeDisposable watches;
};

// At 1.5x battle speed: the death freezes both clocks, holds normal speed, reports the run with its
// cards sorted and shows the panel; the merge list opens with the deck in deck order 2 s later,
// the panel still up. Its close brings the carry-over 0.5 s later, the restart blocks input and asks
// for the battle scene 1 s after its save; every wait counts real seconds.
TEST_F(GameOverFlow, TheWaitsRunTwoHalfAndOneSecondsAtNormalSpeed) {
    engine::Random::SeedShared(4);
    engine::LogCapture capture;
    StartRun([](nlohmann::json& save) {
        save["_battleSaveData"]["_ownCardIds"] = std::vector<int>{501, 101, 301};
        save["_battleSaveData"]["_currentWaveNo"] = 2;
        save["_battleSaveData"]["_gameOverCount"] = 1;
        save["_playerSaveData"]["_hpLevel"] = 3;
        save["_playerSaveData"]["_deckLevel"] = 2;
        save["_playerSaveData"]["_carryOverLevel"] = 1;
        save["_recordSaveData"]["_highestWorldId"] = 1;
        save["_recordSaveData"]["_highestStageId"] = 4;
        save["_recordSaveData"]["_highestWaveNo"] = 2;
        save["_recordSaveData"]["_gameOverCount"] = 6;
    });
    ToBattling();
    engine::SceneObject& mask = engine::SceneObject::Create("ProcessingMask");
    mask.SetActive(false);
    Orrin::Game::ApplicationManager::Instance()->SetProcessingMaskObject(&mask);
    Orrin::Game::GameTime::SetTimeScale(1.5f);
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    const std::vector<int> deckIds = DeckIds();
    ASSERT_FALSE(std::is_sorted(deckIds.begin(), deckIds.end())) << "the seed deals an unsorted deck";
    lines->clear();

    Die();
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 1);
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "the game over runs at normal speed";
    EXPECT_EQ(gameOver->Mode().Value(), Battle::GameOverDisplayMode::Show);
    EXPECT_EQ(GameOverEvents(),
              std::vector<std::string>{"ga game_over event_version=1 world_id=1 stage_id=1 wave_no=2 "
                                       "highest_world_id=1 highest_stage_id=4 highest_wave_no=2 "
                                       "card_ids=101,301,501 hp_level=3 deck_level=2 carry_over_level=1 "
                                       "game_over_count=6"});
    EXPECT_EQ(mergeList->Mode().Value(), MergeCardListMode::Hide);

    const int toMerge =
        FramesUntil([this] { return mergeList->Mode().Value() == MergeCardListMode::Show; }, 4 * 64);
    EXPECT_GE(toMerge, 2 * FramesPerSecond);
    EXPECT_LE(toMerge, 2 * FramesPerSecond + 1);
    EXPECT_EQ(mergeList->CardIds(), deckIds) << "the deck in deck order";
    EXPECT_EQ(gameOver->Mode().Value(), Battle::GameOverDisplayMode::Show) << "the panel stays behind it";
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 1);
    EXPECT_EQ(BattleClocks::UnitClock().PauseCount(), 1);

    mergeList->Hide({deckIds[0], deckIds[1], deckIds[2]});
    EXPECT_TRUE(carryOver->CandidateIds().empty());
    const int toCarryOver =
        FramesUntil([this] { return carryOver->Mode().Value() == CarryOverMode::Selecting; }, 64);
    EXPECT_GE(toCarryOver, FramesPerSecond / 2);
    EXPECT_LE(toCarryOver, FramesPerSecond / 2 + 1);
    EXPECT_EQ(carryOver->CandidateIds(), deckIds);
    EXPECT_EQ(carryOverModes, (std::vector<CarryOverMode>{CarryOverMode::Show, CarryOverMode::Selecting}));

    EXPECT_FALSE(mask.ActiveSelf());
    KeepAndRestart({deckIds[1]});
    EXPECT_TRUE(mask.ActiveSelf()) << "input is blocked until the next scene";
    EXPECT_EQ(SavedJson()["_battleSaveData"]["_carryOverCardIds"], std::vector<int>{deckIds[1]})
        << "saved at once";
    EXPECT_EQ(FlowErrors(capture), 0u);
    const int toLoad = FramesUntil([&capture] { return capture.Contains("'Battle'"); }, 2 * FramesPerSecond);
    EXPECT_GE(toLoad, FramesPerSecond);
    EXPECT_LE(toLoad, FramesPerSecond + 1) << "the battle scene is asked for (the rig has no scenes)";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// A card picked in the pickup that has not joined the deck yet joins it at the death: it is in the
// event, the merge list and the candidates, once.
TEST_F(GameOverFlow, APickedCardNotYetInTheDeckIsMergedKeptOrSold) {
    engine::Random::SeedShared(8);
    StartRun([](nlohmann::json& save) {
        save["_battleSaveData"]["_ownCardIds"] = std::vector<int>{101, 201};
    });
    ToBattling();
    for (const auto& enemy : Flow().EnemyStates()) {
        enemy->TakeDamage(1.0e6f);
    }
    ASSERT_EQ(Phase(), BattlePhase::CardPickup);
    pickup->Pick(0, engine::Vector3{}, engine::Vector3{1.0f, 1.0f, 1.0f});
    ASSERT_EQ(cards.made.size(), 3u);
    const std::shared_ptr<Battle::BattleCardState> picked = cards.made.back();
    ASSERT_EQ(Flow().CardStates().size(), 2u) << "it waits for the next dispatch";
    lines->clear();

    Die();
    ASSERT_EQ(Flow().CardStates().size(), 3u);
    EXPECT_EQ(std::count(Flow().CardStates().begin(), Flow().CardStates().end(), picked), 1);
    EXPECT_EQ(deck->TotalCount().Value(), 3);
    std::vector<int> sorted = DeckIds();
    std::sort(sorted.begin(), sorted.end());
    const std::vector<std::string> events = GameOverEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(fmt::format("card_ids={},{},{} ", sorted[0], sorted[1], sorted[2])),
              std::string::npos)
        << events[0];

    // Its flight ends during the game over: it stays in the deck once and nothing moves on.
    picked->Phase().SetValue(Battle::BattleCardPhase::NewCardStay);
    const std::vector<int> deckIds = DeckIds();
    ToCarryOver(deckIds);
    EXPECT_EQ(mergeList->CardIds(), deckIds);
    EXPECT_EQ(carryOver->CandidateIds(), deckIds);
    EXPECT_EQ(Phase(), BattlePhase::GameOver);
}

// The carry-over is built once, even when the merge list closes again: a close during the wait
// only changes the deck it offers, a close after it changes nothing.
TEST_F(GameOverFlow, TheCarryOverIsBuiltOnceWhenTheListClosesTwice) {
    StartRun([](nlohmann::json& save) {
        save["_battleSaveData"]["_ownCardIds"] = std::vector<int>{101, 201, 301};
    });
    ToBattling();
    Die();
    ASSERT_GT(FramesUntil([this] { return mergeList->Mode().Value() == MergeCardListMode::Show; }, 3 * 64),
              0);
    mergeList->Hide({101, 201, 301});
    Steps(8, Frame);
    mergeList->Show({101, 201, 301});
    mergeList->Hide({102, 301});
    ASSERT_GT(FramesUntil([this] { return carryOver->Mode().Value() == CarryOverMode::Selecting; }, 64), 0);
    EXPECT_EQ(carryOver->CandidateIds(), (std::vector<int>{102, 301})) << "the deck as the list last left it";
    carryOver->Select(301);
    mergeList->Show({102, 301});
    mergeList->Hide({103});
    Steps(64, Frame);
    EXPECT_EQ(carryOverModes, (std::vector<CarryOverMode>{CarryOverMode::Show, CarryOverMode::Selecting,
                                                          CarryOverMode::AllSelected}));
    EXPECT_EQ(carryOver->CandidateIds(), (std::vector<int>{102, 301}));
    EXPECT_EQ(carryOver->SelectedIds(), std::vector<int>{301}) << "the selection is kept";
}

struct RequiredCase {
    std::string Name;
    int CarryOverLevel = 1;
    std::vector<int> Merged;
    int Required = 0;
};

std::ostream& operator<<(std::ostream& out, const RequiredCase& c) {
    return out << c.Name;
}

class RequiredCount : public GameOverFlow, public testing::WithParamInterface<RequiredCase> {};

// The required count is the carry-over count, lowered to the deck the last merge left, so that
// keeping every card completes the choice.
TEST_P(RequiredCount, IsTheSmallerOfTheCarryOverCountAndTheCandidates) {
    const RequiredCase c = GetParam();
    StartRun([&c](nlohmann::json& save) {
        save["_battleSaveData"]["_ownCardIds"] = std::vector<int>{101, 101, 101, 101, 201, 201};
        save["_playerSaveData"]["_carryOverLevel"] = c.CarryOverLevel;
    });
    ToBattling();
    Die();
    EXPECT_EQ(carryOver->RequiredCount(), c.CarryOverLevel) << "the level's count, written at the death";
    ToCarryOver(c.Merged);
    EXPECT_EQ(carryOver->RequiredCount(), c.Required);
    for (int id : c.Merged) {
        if (static_cast<int>(carryOver->SelectedIds().size()) < c.Required) {
            carryOver->Select(id);
        }
    }
    EXPECT_EQ(carryOver->Mode().Value(), CarryOverMode::AllSelected);
}

INSTANTIATE_TEST_SUITE_P(Decks, RequiredCount,
                         testing::Values(RequiredCase{"FiveOfThreeMergedCards", 5, {103, 201, 201}, 3},
                                         RequiredCase{"TwoOfThreeCards", 2, {103, 201, 201}, 2},
                                         RequiredCase{"ThreeOfThreeCards", 3, {103, 202, 101}, 3}),
                         [](const testing::TestParamInfo<RequiredCase>& info) { return info.param.Name; });

struct SaleCase {
    std::string Name;
    std::vector<int> Deck;
    int CarryOverLevel = 1;
    std::vector<int> Kept;
    int Sale = 0;
};

std::ostream& operator<<(std::ostream& out, const SaleCase& c) {
    return out << c.Name;
}

class Restart : public GameOverFlow, public testing::WithParamInterface<SaleCase> {};

// The restart sells what is not kept, counts the sale into the money box before the save, and
// saves the reset run: world 1 stage 1 wave 1, no deck, the kept cards carried over, full HP at the
// next start, both game-over counts up by one, the money with the sale and the levels as they are.
TEST_P(Restart, SellsTheRestAndSavesTheResetRun) {
    const SaleCase c = GetParam();
    engine::LogCapture capture;
    StartRun(
        [&c](nlohmann::json& save) {
            save["_battleSaveData"]["_ownCardIds"] = c.Deck;
            save["_battleSaveData"]["_currentStageId"] = 3;
            save["_battleSaveData"]["_currentWaveNo"] = 2;
            save["_battleSaveData"]["_carryOverCardIds"] = std::vector<int>{401};
            save["_battleSaveData"]["_gameOverCount"] = 2;
            save["_commonSaveData"]["_ownMoney"] = 100;
            save["_playerSaveData"]["_hpLevel"] = 2;
            save["_playerSaveData"]["_deckLevel"] = 4;
            save["_playerSaveData"]["_carryOverLevel"] = c.CarryOverLevel;
            save["_playerSaveData"]["_currentHp"] = 33;
            save["_recordSaveData"]["_gameOverCount"] = 5;
        },
        [](Orrin::Game::MasterManager& masters) {
            SetSellingPrice(masters, 102, 30);
            SetSellingPrice(masters, 202, 50);
            ASSERT_TRUE(CardData::BuildAll());
        });
    ToBattling();
    // What the money box was asked to show, with the saved money at that moment.
    std::vector<std::pair<Battle::MoneyBoxState::DisplayRequest, int>> shown;
    watches.Add(money->DisplayUpdated().Subscribe([&shown](const Battle::MoneyBoxState::DisplayRequest& r) {
        shown.emplace_back(r, SavedJson()["_commonSaveData"]["_ownMoney"].get<int>());
    }));
    Die();
    ToCarryOver(DeckIds());
    KeepAndRestart(c.Kept);

    EXPECT_EQ(money->Money().Value(), 100 + c.Sale);
    EXPECT_TRUE(capture.Contains(fmt::format("the cards not carried over are sold for {}", c.Sale)));
    if (c.Sale > 0) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first,
                  (Battle::MoneyBoxState::DisplayRequest{100 + c.Sale, Battle::MoneyDisplayMode::CountUp}));
        EXPECT_EQ(shown[0].second, 100) << "counted up before the save";
    }
    const nlohmann::json saved = SavedJson();
    const auto& battle = saved["_battleSaveData"];
    EXPECT_EQ(battle["_currentWorldId"], 1);
    EXPECT_EQ(battle["_currentStageId"], 1);
    EXPECT_EQ(battle["_currentWaveNo"], 1);
    EXPECT_TRUE(battle["_ownCardIds"].empty());
    EXPECT_EQ(battle["_carryOverCardIds"].get<std::vector<int>>(), c.Kept);
    EXPECT_EQ(battle["_gameOverCount"], 3);
    EXPECT_EQ(saved["_recordSaveData"]["_gameOverCount"], 6);
    EXPECT_EQ(saved["_commonSaveData"]["_ownMoney"], 100 + c.Sale);
    const auto& player = saved["_playerSaveData"];
    EXPECT_EQ(player["_currentHp"], -1);
    EXPECT_EQ((std::vector<int>{player["_hpLevel"], player["_deckLevel"], player["_carryOverLevel"]}),
              (std::vector<int>{2, 4, c.CarryOverLevel}));

    // The next start deals a fresh deck around the kept cards.
    SaveManager().Load();
    std::vector<int> nextDeck = SaveManager().Battle().OwnCardIds();
    EXPECT_GT(nextDeck.size(), c.Kept.size());
    for (int id : c.Kept) {
        auto found = std::find(nextDeck.begin(), nextDeck.end(), id);
        ASSERT_NE(found, nextDeck.end()) << id;
        nextDeck.erase(found);
    }

    // The button pressed again, even after the selection changed, sells nothing more.
    carryOver->Mode().SetValue(CarryOverMode::AllSelected);
    carryOver->Mode().SetValue(CarryOverMode::Restart);
    Steps(2 * FramesPerSecond, Frame);
    EXPECT_EQ(money->Money().Value(), 100 + c.Sale);
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "the cards not carried over are sold"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "'Battle'"), 1u) << "one load asked for";
}

INSTANTIATE_TEST_SUITE_P(
    Sales, Restart,
    testing::Values(SaleCase{"KeepingEveryCardSellsNothing", {101, 202}, 2, {101, 202}, 0},
                    SaleCase{"ThirtyAndFiftySoldGiveEighty", {101, 102, 202}, 1, {101}, 80},
                    SaleCase{"ADuplicateIsSoldOnce", {102, 102, 202}, 2, {102, 202}, 30}),
    [](const testing::TestParamInfo<SaleCase>& info) { return info.param.Name; });

// A level bought in the shop before the run's first wave is not lost at a game over in that wave,
// when no wave save has written it yet: the restart saves it with the lower money.
TEST_F(GameOverFlow, ALevelBoughtBeforeTheFirstWaveSurvivesTheRestart) {
    StartRun([](nlohmann::json& save) {
        save["_battleSaveData"]["_ownCardIds"] = std::vector<int>{101, 201};
        save["_battleSaveData"]["_gameOverCount"] = 1;
        save["_commonSaveData"]["_ownMoney"] = 100;
        save["_playerSaveData"]["_hpLevel"] = 1;
        save["_playerSaveData"]["_deckLevel"] = 1;
        save["_playerSaveData"]["_carryOverLevel"] = 1;
    });
    ASSERT_EQ(Phase(), BattlePhase::BattlePrepare);
    // What the shop does for one HP level: the price spent, the level asked for and applied.
    const auto* row = Masters().PlayerHpMaster()->GetById(2);
    ASSERT_NE(row, nullptr);
    money->Add(-row->Price, true);
    status->NotifyLevelUp(Battle::PlayerStatusType::Hp);
    status->SetHp(row->ID, row->Hp);
    ToBattling();
    ASSERT_EQ(SaveManager().Player().HpLevel(), 1) << "nothing saved the level yet";

    Die();
    ToCarryOver(DeckIds());
    KeepAndRestart({carryOver->CandidateIds().front()});
    const nlohmann::json player = SavedJson()["_playerSaveData"];
    EXPECT_EQ((std::vector<int>{player["_hpLevel"], player["_deckLevel"], player["_carryOverLevel"]}),
              (std::vector<int>{2, 1, 1}));
    const int sale = CardData::FindById(carryOver->GetNotKeptIds().front())->SellingPrice();
    EXPECT_EQ(SavedJson()["_commonSaveData"]["_ownMoney"], 100 - row->Price + sale);
}

// The scene ending during a wait stops the steps after it: no merge list, no carry-over.
TEST_F(GameOverFlow, AnEndedSceneStopsTheWaitingSteps) {
    StartRun([](nlohmann::json& save) { save["_battleSaveData"]["_ownCardIds"] = std::vector<int>{101}; });
    ToBattling();
    Die();
    Steps(FramesPerSecond, Frame);
    EndScope();
    Steps(3 * FramesPerSecond, Frame);
    EXPECT_EQ(mergeList->Mode().Value(), MergeCardListMode::Hide);
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0) << "the teardown resets the clocks";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
