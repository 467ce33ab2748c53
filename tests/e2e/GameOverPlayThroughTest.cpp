// A forced game over in the shipped game, through the pointer only: a save with 1 HP at world 1
// stage 1 dies in its first wave; the game-over panel freezes the battle, the last merge list comes
// 2 s later (with the first merge tutorial), then the carry-over window, where exactly the required
// number of cards is kept; restart sells the others into the money, saves the reset run and loads
// the battle again, now with the full level-up shop, where one level is bought before the run
// starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/BattlePlayThrough.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/flow/clock/BattleClock.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/master/CardData.h"
#include "game/save/SaveDataManager.h"

namespace {

using namespace battleplay;

const std::string Panel = ".../GameOver";
const std::string MergeOk = ".../MergeCardList/OkButton";
const std::string TutorialOk = ".../MergeTutorial/OkButton";
const std::string CarryOverCell = ".../CarryOver/Viewport/Content/Cell";
const std::string Restart = ".../CarryOver/RestartButton";
const std::string HpRowButton = ".../LevelUpMenu/ItemRoot/Item0/Button";
const std::string BuyButton = ".../LevelUpMenuBuy/BuyButton";
constexpr int SavedMoney = 5;

class GameOverPlayThrough : public BattlePlayThrough {
protected:
    // A fresh save, then the same save with 1 HP and a little money: the next run is one hit from
    // its end.
    void BootOneHitFromTheEnd() {
        ASSERT_NO_FATAL_FAILURE(Boot(true));
        ASSERT_NO_FATAL_FAILURE(ReachTheShop("gameover-first-shop"));
        Save().Player().SetCurrentHp(1);
        Save().Common().SetOwnMoney(SavedMoney);
        Save().Save();
        ASSERT_NO_FATAL_FAILURE(RunAgain());
    }

    static int LineCount(const std::filesystem::path& file, std::string_view word) {
        std::ifstream in(file);
        std::string line;
        int count = 0;
        while (std::getline(in, line)) {
            count += line.find(word) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GameOverPlayThrough, HeadlessADeathLeadsThroughTheLastMergeAndTheCarryOverToARestartWithTheFullShop) {
    ASSERT_NO_FATAL_FAILURE(BootOneHitFromTheEnd());
    engine::LogCapture capture;
    ASSERT_TRUE(playthrough::StartFromShop(*play, BootFrames));
    ASSERT_TRUE(
        play->StepUntil([this] { return Phase() == BattlePhase::GameOver; }, WalkFrames + FightFrames))
        << PhasesSeen();
    const int kills = Read<Battle::MoneyBoxState>()->Money().Value() - SavedMoney;
    EXPECT_GE(kills, 0);

    // The panel: the battle frozen (both clocks), the game at normal speed under the hold.
    play->Advance(30);
    EXPECT_TRUE(PlayThrough::Active(Panel)) << PlayThrough::Outline("MainCanvas/Windows", 1);
    EXPECT_TRUE(Battle::BattleClocks::UnitClock().IsPaused());
    EXPECT_TRUE(Battle::BattleClocks::DeckClock().IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(PlayThrough::Tappable(DeckButton)) << "the panel takes the taps meant for the battle";
    ASSERT_TRUE(play->Screenshot("gameover-shipped").has_value());
    EXPECT_FALSE(PlayThrough::Active(MergeOk)) << "the last merge comes 2 s after the death";

    // The last merge list, and the tutorial over it in a save that never saw it.
    ASSERT_TRUE(play->StepUntil([] { return bool(PlayThrough::Tappable(TutorialOk)); }, 60 * 4))
        << PlayThrough::Tappable(TutorialOk).message();
    ASSERT_TRUE(play->Tap(TutorialOk));
    ASSERT_TRUE(play->StepUntil([] { return bool(PlayThrough::Tappable(MergeOk)); }, 30));
    const std::vector<int> deck = Read<Battle::MergeCardListState>()->CardIds();
    EXPECT_EQ(static_cast<int>(deck.size()), ownCards);
    ASSERT_TRUE(play->Tap(MergeOk));

    // The carry-over: restart only once exactly the required cards are kept.
    Battle::CarryOverState* carryOver = Read<Battle::CarryOverState>();
    ASSERT_NE(carryOver, nullptr);
    ASSERT_TRUE(play->StepUntil([] { return bool(PlayThrough::Tappable(CarryOverCell + "0")); }, 60 * 2))
        << PlayThrough::Tappable(CarryOverCell + "0").message() << "\n"
        << PlayThrough::Outline(".../CarryOver", 3);
    const int required = carryOver->RequiredCount();
    ASSERT_GE(required, 1);
    ASSERT_LT(required, static_cast<int>(deck.size()));
    EXPECT_FALSE(PlayThrough::Tappable(Restart)) << "nothing kept yet";
    for (int i = 0; i < required; ++i) {
        ASSERT_TRUE(play->Tap(CarryOverCell + std::to_string(i)));
    }
    play->Advance(2);
    ASSERT_TRUE(PlayThrough::Tappable(Restart)) << PlayThrough::Tappable(Restart).message();
    const std::vector<int> kept = carryOver->SelectedIds();
    ASSERT_EQ(static_cast<int>(kept.size()), required);
    int sale = 0;
    for (int id : carryOver->GetNotKeptIds()) {
        sale += Orrin::Game::CardData::FindById(id)->SellingPrice();
    }
    EXPECT_GT(sale, 0);
    ASSERT_TRUE(play->Screenshot("carry-over-shipped").has_value());
    const Battle::BattlePhaseState* dead = Read<Battle::BattlePhaseState>();
    ASSERT_TRUE(play->Tap(Restart));

    // The restart: the reset run saved, and the battle loaded again with the full shop.
    ASSERT_TRUE(play->StepUntil(
        [dead] {
            const Battle::BattlePhaseState* phase = playthrough::ReadBattle<Battle::BattlePhaseState>();
            return phase != nullptr && phase != dead && PlayThrough::Tappable(HpRowButton);
        },
        BootFrames))
        << PhasesSeen() << "\n"
        << PlayThrough::Outline(".../LevelUpMenu", 3);
    Orrin::Game::SaveDataManager& save = Save();
    EXPECT_EQ(save.Battle().CurrentWorldId(), 1);
    EXPECT_EQ(save.Battle().CurrentStageId(), 1);
    EXPECT_EQ(save.Battle().CurrentWaveNo(), 1);
    EXPECT_EQ(save.Player().CurrentHp(), -1);
    EXPECT_EQ(save.Battle().GameOverCount(), 1);
    EXPECT_EQ(save.Record().GameOverCount(), 1);
    EXPECT_EQ(save.Battle().CarryOverCardIds(), kept);
    const int money = SavedMoney + kills + sale;
    EXPECT_EQ(save.Common().OwnMoney(), money);
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(SavedPositions().back(), "1-1-1 " + std::to_string(money))
        << "the reset run, saved with the sale";
    EXPECT_EQ(saves.back()["_battleSaveData"]["_carryOverCardIds"].get<std::vector<int>>(), kept);
    EXPECT_EQ(Read<Battle::MoneyBoxState>()->Money().Value(), money);
    // A fresh deal of the starting cards, with the kept ones added to it.
    EXPECT_EQ(static_cast<int>(Flow()->CardStates().size()), ownCards + required);
    std::vector<int> dealt;
    for (const auto& card : Flow()->CardStates()) {
        dealt.push_back(card->CardId());
    }
    for (int id : kept) {
        EXPECT_NE(std::find(dealt.begin(), dealt.end(), id), dealt.end()) << id;
    }
    EXPECT_EQ(LineCount(data.Path() / "analytics" / "firebase.jsonl", "\"game_over\""), 1);

    // One level bought in the full shop, then the run starts.
    Battle::PlayerStatusState* status = Read<Battle::PlayerStatusState>();
    ASSERT_NE(status, nullptr);
    const int hpLevel = status->HpLevel().Value();
    ASSERT_TRUE(play->Tap(HpRowButton));
    ASSERT_TRUE(play->StepUntil([] { return bool(PlayThrough::Tappable(BuyButton)); }, 30))
        << PlayThrough::Tappable(BuyButton).message();
    ASSERT_TRUE(play->Tap(BuyButton));
    play->Advance(5);
    EXPECT_EQ(status->HpLevel().Value(), hpLevel + 1);
    EXPECT_LT(Read<Battle::MoneyBoxState>()->Money().Value(), money);
    ASSERT_TRUE(play->Screenshot("gameover-full-shop").has_value());
    ASSERT_TRUE(playthrough::StartFromShop(*play, 60));
    ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::WaveMoving; }, 60)) << PhasesSeen();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
