/*
 * Checks the state that holds the player's three upgradable statuses, each with a level and a
 * value, together with the stream of level-up requests. The maximum levels are set first, since
 * the level setters clamp against them. NotifyLevelUp only sends out a request for the next level;
 * a subscriber has to apply it through a setter. After Dispose the streams are complete and later
 * changes reach nobody.
 */
#include "game/battle/flow/status/PlayerStatusState.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

struct ClampCase {
    int maxLevel;
    int level;
    int expected;
};

class PlayerStatusClamp : public testing::TestWithParam<ClampCase> {};

// Each setter is tried with only its own bound at maxLevel, so a setter reading another type's
// bound fails too.
TEST_P(PlayerStatusClamp, EachSetterClampsItsLevelToItsOwnBoundAndStoresTheValueAsGiven) {
    const ClampCase& c = GetParam();
    // Higher than every level tried, so a setter that used another type's bound would not clamp:
    // level 12 with its own bound 10 would come out as 12.
    constexpr int OtherBound = 50;
    for (int type = 0; type < static_cast<int>(PlayerStatusType::Count); ++type) {
        SCOPED_TRACE(PlayerStatusTypeNames[type]);
        std::array<int, 3> bounds{OtherBound, OtherBound, OtherBound};
        // The type's number is the position of its bound, so the enum order has to match the
        // argument order of SetMaxLevels. There are three slots; a type added before Count needs a
        // slot and a branch of its own.
        bounds[type] = c.maxLevel;
        PlayerStatusState state;
        state.SetMaxLevels(bounds[0], bounds[1], bounds[2]);
        switch (static_cast<PlayerStatusType>(type)) {
        case PlayerStatusType::Hp:
            // The value is the same in every case, even where the level is clamped, which shows
            // that the clamp leaves it alone.
            state.SetHp(c.level, 250);
            EXPECT_EQ(state.HpLevel().Value(), c.expected);
            EXPECT_EQ(state.HpValue().Value(), 250);
            break;
        case PlayerStatusType::Deck:
            state.SetDeck(c.level, 1.5f);
            EXPECT_EQ(state.DeckLevel().Value(), c.expected);
            EXPECT_EQ(state.DeckPower().Value(), 1.5f);
            break;
        default:
            state.SetCarryOver(c.level, 4);
            EXPECT_EQ(state.CarryOverLevel().Value(), c.expected);
            EXPECT_EQ(state.CarryOverCount().Value(), 4);
            break;
        }
    }
}

// With a positive maximum the level ends up from 1 to that maximum: 0 and -3 rise to 1, and 12
// falls to 10.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerStatusClamp,
                         testing::Values(ClampCase{10, 0, 1}, ClampCase{10, -3, 1}, ClampCase{10, 1, 1},
                                         ClampCase{10, 7, 7}, ClampCase{10, 10, 10}, ClampCase{10, 12, 10},
                                         // With no rows every level is 0, whatever its sign.
                                         ClampCase{0, -3, 0}, ClampCase{0, 0, 0}, ClampCase{0, 5, 0}),
                         [](const testing::TestParamInfo<ClampCase>& info) {
                             // GoogleTest allows no minus sign in a test name, so a negative
                             // number is spelled out: maximum 10 with level -3 becomes
                             // "Max10LevelMinus3".
                             const auto name = [](int v) {
                                 return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
                             };
                             return "Max" + name(info.param.maxLevel) + "Level" + name(info.param.level);
                         });

TEST(PlayerStatusState, DeckPowerIsStoredUnrounded) {
    PlayerStatusState state;
    state.SetMaxLevels(10, 10, 10);
    state.SetDeck(2, 1.15f);
    // 1.15 has no exact binary form. It equals the same literal only if it was stored untouched;
    // rounded to one decimal it would differ.
    EXPECT_EQ(state.DeckPower().Value(), 1.15f);
}

TEST(PlayerStatusState, NextLevelIsOneAboveEvenAtTheTopAndMinusOneOutsideTheTypes) {
    PlayerStatusState state;
    // Three different bounds, with the deck set to its own top level, 5 of 5. GetNextLevel still
    // answers 6, so a caller must compare the answer with the maximum itself.
    state.SetMaxLevels(10, 5, 3);
    state.SetHp(4, 0);
    state.SetDeck(5, 0.0f);
    state.SetCarryOver(1, 0);
    EXPECT_EQ(state.GetNextLevel(PlayerStatusType::Hp), 5);
    EXPECT_EQ(state.GetNextLevel(PlayerStatusType::Deck), 6);
    EXPECT_EQ(state.GetNextLevel(PlayerStatusType::CarryOver), 2);
    // Count is not a status, and neither are the cast values -1 and 7 below, one on each side of
    // the valid range. All of them give -1, which can't be mistaken for a real next level.
    EXPECT_EQ(state.GetNextLevel(PlayerStatusType::Count), -1);
    EXPECT_EQ(state.GetNextLevel(static_cast<PlayerStatusType>(-1)), -1);
    EXPECT_EQ(state.GetNextLevel(static_cast<PlayerStatusType>(7)), -1);
}

// The menu subscribes first and applies the level, the battle flow second and reads it: both get
// the same request, in that order.
TEST(PlayerStatusState, LevelUpAsksForTheNextLevelInSubscriptionOrderWithoutChangingIt) {
    PlayerStatusState state;
    state.SetMaxLevels(10, 10, 10);
    state.SetDeck(3, 1.3f);
    std::vector<std::string> calls;
    const auto text = [](const PlayerStatusState::LevelUpRequest& request) {
        return std::string(PlayerStatusTypeNames[static_cast<int>(request.first)]) + " " +
               std::to_string(request.second);
    };
    engine::Subscription menu =
        state.LevelUp().Subscribe([&](const PlayerStatusState::LevelUpRequest& request) {
            calls.push_back("menu " + text(request) + " at " + std::to_string(state.DeckLevel().Value()));
            // The level is written while the request is still being delivered. The second
            // subscriber therefore reads level 4, yet its request still says 4 and not 5, because
            // the number was fixed before the first subscriber ran.
            state.SetDeck(request.second, 1.45f);
        });
    engine::Subscription flow =
        state.LevelUp().Subscribe([&](const PlayerStatusState::LevelUpRequest& request) {
            calls.push_back("flow " + text(request) + " at " + std::to_string(state.DeckLevel().Value()));
        });

    state.NotifyLevelUp(PlayerStatusType::Deck);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu Deck 4 at 3", "flow Deck 4 at 4"}));

    // With the menu gone, only the flow hears the next request. Its "at 4" is still the deck's
    // level, as the handler reads that whatever type is asked for.
    menu.Dispose();
    calls.clear();
    state.NotifyLevelUp(PlayerStatusType::Hp);
    // Nobody applies it now: the level stays.
    EXPECT_EQ(calls, (std::vector<std::string>{"flow Hp 1 at 4"}));
    EXPECT_EQ(state.HpLevel().Value(), 0);
}

TEST(PlayerStatusState, DisposeCompletesEveryStreamOnceAndSilencesLaterChanges) {
    PlayerStatusState state;
    int completed = 0;
    int notified = 0;
    std::vector<engine::Subscription> subscriptions;
    // These five hold integers and can share one loop. DeckPower holds a float and LevelUp carries
    // requests, so they subscribe separately, which makes seven streams to complete.
    for (engine::ReactiveProperty<int>* property :
         {&state.HpLevel(), &state.DeckLevel(), &state.CarryOverLevel(), &state.HpValue(),
          &state.CarryOverCount()}) {
        subscriptions.push_back(property->Subscribe([&](int) { ++notified; }, [&] { ++completed; }));
    }
    subscriptions.push_back(state.DeckPower().Subscribe([&](float) { ++notified; }, [&] { ++completed; }));
    subscriptions.push_back(state.LevelUp().Subscribe(
        [&](const PlayerStatusState::LevelUpRequest&) { ++notified; }, [&] { ++completed; }));
    // Drops the current values that the properties delivered on subscribing, so that only changes
    // after Dispose are counted.
    notified = 0;

    state.Dispose();
    state.Dispose();
    EXPECT_EQ(completed, 7);
    // The bounds are set so that level 3 would be a real change, not one clamped away. The calls
    // must still be accepted after Dispose, but notify nobody.
    state.SetMaxLevels(10, 10, 10);
    state.SetHp(3, 120);
    state.NotifyLevelUp(PlayerStatusType::Hp);
    EXPECT_EQ(notified, 0);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
