/*
 * Checks that BattleClocks hands out two separate clocks that keep their identity between calls,
 * and that ResetAll clears the pauses of both. The clocks are shared by the whole process, so the
 * fixture resets them before and after each test.
 */
#include "game/battle/flow/clock/BattleClocks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

class BattleClocksTest : public testing::Test {
protected:
    BattleClocksTest() { BattleClocks::ResetAll(); }
    ~BattleClocksTest() override { BattleClocks::ResetAll(); }
};

TEST_F(BattleClocksTest, EachAccessorAnswersItsOwnLastingClock) {
    BattleClock& unit = BattleClocks::UnitClock();
    BattleClock& deck = BattleClocks::DeckClock();
    // The addresses are compared because callers share state through them: a copy would lose
    // pauses set elsewhere.
    EXPECT_EQ(&unit, &BattleClocks::UnitClock());
    EXPECT_EQ(&deck, &BattleClocks::DeckClock());
    EXPECT_NE(&unit, &deck);
    // Pausing one leaves the other running.
    deck.SetPaused(true);
    EXPECT_TRUE(BattleClocks::DeckClock().IsPaused());
    EXPECT_FALSE(BattleClocks::UnitClock().IsPaused());
}

TEST_F(BattleClocksTest, ResetAllResumesBothClocksWithoutTellingTheirHandlers) {
    std::vector<bool> raised;
    engine::Subscription unitHandler =
        BattleClocks::UnitClock().OnPausedChanged([&](bool paused) { raised.push_back(paused); });
    engine::Subscription deckHandler =
        BattleClocks::DeckClock().OnPausedChanged([&](bool paused) { raised.push_back(paused); });
    BattleClocks::UnitClock().SetPaused(true);
    BattleClocks::DeckClock().SetPaused(true);
    // A second request brings this count to 2, so a reset that withdrew just one request would
    // leave the deck clock paused.
    BattleClocks::DeckClock().SetPaused(true);
    raised.clear();

    BattleClocks::ResetAll();
    for (BattleClock* clock : {&BattleClocks::UnitClock(), &BattleClocks::DeckClock()}) {
        EXPECT_EQ(clock->PauseCount(), 0);
        EXPECT_EQ(clock->Scale(), 1.0f);
    }
    EXPECT_TRUE(raised.empty());
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
