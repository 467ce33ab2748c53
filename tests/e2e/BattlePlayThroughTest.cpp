// The shipped game played from a fresh data folder, through the pointer only: the battle reveals
// itself with the level-up shop's start button, a tap on it sends the player walking to wave 1 of
// world 1 stage 1, the deck's cards run the lane and throw at the enemies, and the wave is fought to
// its last kill; the run then waits at the card pickup. What the battle did is read through its
// scope (phases, deck counts, money, kills); pictures of the shop, the walk and the fight are kept
// beside the test binary (screenshots/) and probed. Once headless, once in a window on SDL's
// offscreen driver, where the sound effects played are also checked.
#include <gtest/gtest.h>

#include "e2e/BattlePlayThrough.h"

namespace {

using namespace battleplay;

TEST_F(BattlePlayThrough, HeadlessTheStartButtonLeadsIntoWaveOneWhichIsFoughtToItsLastKill) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    engine::LogCapture capture;
    ASSERT_NO_FATAL_FAILURE(ReachTheShop("battle-shop"));
    ASSERT_NO_FATAL_FAILURE(WalkToTheWave("battle-walk"));
    ASSERT_NO_FATAL_FAILURE(FightTheWave("battle-mid-fight"));
    ASSERT_NO_FATAL_FAILURE(CheckTheWaveEnd());
    EXPECT_EQ(play->Taps(), 1) << "one tap played the wave";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The same in a window: the window renderer's frames are probed as the headless pictures are, and
// the sound effects of the walk, the throws, the hits and the coins are heard.
TEST_F(BattlePlayThrough, InAWindowTheFirstWaveLooksAndSoundsAsItPlays) {
    const enginetest::ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    const enginetest::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    ASSERT_NO_FATAL_FAILURE(Boot(false));
    ASSERT_EQ(session->GetRenderer()->Kind(), engine::RendererKind::Window);
    engine::LogCapture capture;
    ASSERT_NO_FATAL_FAILURE(ReachTheShop("battle-window-shop"));
    ASSERT_NO_FATAL_FAILURE(WalkToTheWave("battle-window-walk"));
    ASSERT_NO_FATAL_FAILURE(FightTheWave("battle-window-mid-fight"));
    ASSERT_NO_FATAL_FAILURE(CheckTheWaveEnd());

    // One walk, a throw per activation that found an enemy, a hit at least per kill, a coin each.
    EXPECT_EQ(play->PlaysOf(SoundEffectId::SE_Walk), 1);
    int throwsHeard = 0;
    std::set<SoundEffectId> throwSounds;
    for (int id : log.Activations) {
        if (const auto card = Orrin::Game::CardData::FindById(id)) {
            throwSounds.insert(card->SoundId());
        }
    }
    for (SoundEffectId id : throwSounds) {
        throwsHeard += play->PlaysOf(id);
    }
    EXPECT_GE(throwsHeard, 1);
    EXPECT_LE(throwsHeard, static_cast<int>(log.Activations.size())) << "no throw without an activation";
    EXPECT_GE(play->PlaysOf(SoundEffectId::SE_WeaponHit), FirstWaveSlimes);
    EXPECT_EQ(play->PlaysOf(SoundEffectId::SE_Coin), FirstWaveSlimes);
    EXPECT_EQ(play->PlaysOf(SoundEffectId::SE_ButtonPush), 1) << "the start button's click";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
