// The shipped game played past its first card pickup from a fresh data folder, through the pointer
// only, and run a second time on the same data.
#include <gtest/gtest.h>

#include "e2e/BattlePlayThrough.h"

namespace {

using namespace battleplay;

// Between waves, through the pointer only: after wave 1 the pickup offers three cards, the deck
// list opens over it, one card is chosen and OK pressed; wave 2 is built and saved, the picked card
// joins the deck and shows in the deck list opened mid-battle, and wave 2 is fought to its end.
// Then the shipped game runs again on the same data folder: it resumes at wave 2 with the money, HP
// and deck of the save, straight into the walk.
TEST_F(BattlePlayThrough, HeadlessAPickedCardJoinsTheDeckAndTheNextRunResumesAtTheSavedWave) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    {
        engine::LogCapture capture;
        ASSERT_NO_FATAL_FAILURE(ReachTheShop("between-shop"));
        ASSERT_NO_FATAL_FAILURE(WalkToTheWave("between-walk"));
        ASSERT_NO_FATAL_FAILURE(FightTheWave("between-mid-fight"));
        ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::CardPickup; }, FightFrames));
        ASSERT_NO_FATAL_FAILURE(PickACard("card-pickup-shipped"));
        ASSERT_NO_FATAL_FAILURE(FightWaveTwoWithThePickedCard("deck-list-shipped"));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    }
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(SavedPositions().back(), "1-1-2 3") << "one save, at wave 2's build";
    EXPECT_EQ(saves.back()["_battleSaveData"]["_ownCardIds"].size(), static_cast<std::size_t>(ownCards))
        << "the picked card is not in the saved deck";
    const int savedMoney = Save().Common().OwnMoney();
    const int savedHp = Save().Player().CurrentHp();
    EXPECT_EQ(savedMoney, FirstWaveSlimes) << "wave 2's coins are saved with wave 3's build";
    EXPECT_GE(savedHp, 1);

    ASSERT_NO_FATAL_FAILURE(RunAgain());
    engine::LogCapture capture;
    ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::WaveMoving; }, BootFrames))
        << PhasesSeen();
    EXPECT_EQ(PhasesSeen(), "Initializing, BattlePrepare, WaveMoving") << "no shop after wave 1";
    EXPECT_FALSE(PlayThrough::Active(StartButton));
    EXPECT_EQ(Save().Battle().CurrentWaveNo(), 2);
    EXPECT_EQ(PlayThrough::Text(Title).value_or(""), "World 1-1  Wave 2");
    EXPECT_EQ(Read<Battle::MoneyBoxState>()->Money().Value(), savedMoney);
    ASSERT_NE(Flow()->Player(), nullptr);
    EXPECT_EQ(Flow()->Player()->Hp().Value(), static_cast<float>(savedHp));
    EXPECT_EQ(static_cast<int>(Flow()->CardStates().size()), ownCards)
        << "the deck is saved at stage clears only";
    ASSERT_TRUE(play->StepUntil([this] { return Phase() == BattlePhase::Battling; }, WalkFrames));
    EXPECT_EQ(play->Taps(), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
