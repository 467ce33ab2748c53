/*
 * Checks how BattleDeckState moves cards between the pile and the graveyard and how its countdown
 * sends them out. Tick lowers an armed timer and, when it runs out, sends one card, sets the
 * status to Running and arms the timer again if cards remain. Cards that leave go to the graveyard
 * and come back one at a time, with the status marking when all have gathered in either place.
 * Counts and status are observable properties, so the tests check the order of notifications as
 * well as the final values.
 */
#include "game/battle/flow/deck/BattleDeckState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

// A deck of `cards` in the pile with the given status and timer, as the battle flow leaves it.
void Prepare(BattleDeckState& deck, int cards, DeckStatus status, float timer) {
    // AddCards raises the total and the pile count together and leaves the status alone, so the
    // status set next is the first change an observer sees.
    deck.AddCards(cards);
    deck.Status().SetValue(status);
    deck.SetDispatchTimer(timer);
}

// One Tick on a prepared deck. The timer after it matters as much as the card, since it decides
// whether a later Tick can send.
struct TickCase {
    std::string name;
    DeckStatus status;
    int cards;
    float timer;
    float delta;
    int dispatched; // -1: nothing sent, else the n handed to onDispatched
    float timerAfter;
};

class DeckTick : public testing::TestWithParam<TickCase> {};

// The number handed to onDispatched is the count left in the pile, not the number sent, so it
// doubles as the expected InDeckCount.
TEST_P(DeckTick, SendsAtMostOneCardWhenTheArmedTimerRunsOut) {
    const TickCase& c = GetParam();
    BattleDeckState deck;
    Prepare(deck, c.cards, c.status, c.timer);
    int before = 0;
    std::vector<int> sent;
    deck.Tick(
        c.delta, [&] { ++before; }, [&](int n) { sent.push_back(n); });
    if (c.dispatched < 0) {
        EXPECT_EQ(before, 0);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(deck.InDeckCount().Value(), c.cards);
        EXPECT_EQ(deck.Status().Value(), c.status);
    } else {
        EXPECT_EQ(before, 1);
        EXPECT_EQ(sent, std::vector<int>{c.dispatched});
        EXPECT_EQ(deck.InDeckCount().Value(), c.dispatched);
        EXPECT_EQ(deck.Status().Value(), DeckStatus::Running);
    }
    EXPECT_EQ(deck.DispatchTimer(), c.timerAfter);
}

// Read from the default settings, which a fresh deck uses, so the cases follow if the default
// changes.
constexpr float Interval = DeckTimingSettings{}.NextCardInterval;

// When a tick is blocked by the status or an empty pile, the timer does not run down: 0.5 stays
// 0.5 after a delta of 1. When the last card goes, the timer is not armed again and keeps its
// overshoot, 0.5 - 1.0 = -0.5. A timer at or below zero counts as disarmed, so nothing more is
// sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeckTick,
    testing::Values(
        // However large the delta, one card, and the overshoot is dropped.
        TickCase{"HugeDeltaSendsOneCard", DeckStatus::Running, 3, 0.5f, 10.0f, 2, Interval},
        TickCase{"TimerLandingOnZeroSends", DeckStatus::Running, 3, 0.5f, 0.5f, 2, Interval},
        TickCase{"TimerStillRunning", DeckStatus::Running, 3, 0.5f, 0.25f, -1, 0.25f},
        TickCase{"LastCardLeavesTheTimerDisarmed", DeckStatus::Running, 1, 0.5f, 1.0f, 0, -0.5f},
        TickCase{"DisarmedTimerSendsNothing", DeckStatus::Running, 3, 0.0f, 1.0f, -1, 0.0f},
        TickCase{"EmptyDeckSendsNothing", DeckStatus::Running, 0, 0.5f, 1.0f, -1, 0.5f},
        TickCase{"StoppedSendsNothing", DeckStatus::Stopped, 3, 0.5f, 1.0f, -1, 0.5f},
        TickCase{"AllInGraveyardSendsNothing", DeckStatus::AllInGraveyard, 3, 0.5f, 1.0f, -1, 0.5f},
        TickCase{"AllInDeckSendsAndRunsAgain", DeckStatus::AllInDeck, 3, 0.5f, 1.0f, 2, Interval}),
    [](const testing::TestParamInfo<TickCase>& info) { return info.param.name; });

TEST(BattleDeckState, StartsStoppedAndEmptyWithUsableTimings) {
    BattleDeckState deck;
    EXPECT_EQ(deck.Status().Value(), DeckStatus::Stopped);
    EXPECT_EQ(deck.TotalCount().Value(), 0);
    EXPECT_EQ(deck.InDeckCount().Value(), 0);
    EXPECT_EQ(deck.GraveyardCount().Value(), 0);
    EXPECT_EQ(deck.DispatchTimer(), 0.0f);
    EXPECT_EQ(deck.Settings(), DeckTimingSettings{});
    EXPECT_GT(deck.Settings().NextCardInterval, 0.0f);

    DeckTimingSettings faster;
    faster.NextCardInterval = 0.5f;
    deck.SetSettings(faster);
    EXPECT_EQ(deck.Settings(), faster);
}

TEST(BattleDeckState, TheNextIntervalIsReadAtTheDispatch) {
    BattleDeckState deck;
    Prepare(deck, 3, DeckStatus::Running, 0.25f);
    DeckTimingSettings faster;
    faster.NextCardInterval = 0.5f;
    deck.SetSettings(faster);
    // Both callbacks may be empty. The timer lands on 0.25 - 0.25 = 0 and takes the new 0.5,
    // although it was armed before the settings changed.
    deck.Tick(0.25f, {}, {});
    EXPECT_EQ(deck.InDeckCount().Value(), 2);
    EXPECT_EQ(deck.DispatchTimer(), 0.5f);
}

TEST(BattleDeckState, AfterTheLastCardNothingLeavesUntilTheTimerIsArmedAgain) {
    BattleDeckState deck;
    Prepare(deck, 2, DeckStatus::Running, 0.25f);
    std::vector<int> sent;
    const auto tick = [&](float delta) { deck.Tick(delta, {}, [&](int n) { sent.push_back(n); }); };
    tick(0.25f);
    // This sends the second and last card, so the timer is left where it ran out instead of being
    // armed.
    tick(Interval);
    EXPECT_EQ(sent, (std::vector<int>{1, 0}));
    EXPECT_LE(deck.DispatchTimer(), 0.0f);

    // A card back in the pile is not enough: the timer stays disarmed.
    deck.AddToGraveyard();
    deck.ReturnOneToDeck();
    for (int i = 0; i < 5; ++i) {
        tick(1.0f);
    }
    EXPECT_EQ(sent.size(), 2u);

    // Arming with a tiny value makes the next tick send: one frame of 1/60 is about 0.017, more
    // than 0.01.
    deck.SetDispatchTimer(0.01f);
    tick(1.0f / 60.0f);
    EXPECT_EQ(sent, (std::vector<int>{1, 0, 0}));
}

TEST(BattleDeckState, GraveyardOfAnEmptyDeckIsFullAtOnce) {
    BattleDeckState deck;
    deck.AddToGraveyard();
    // The graveyard holds 1 against a total of 0, so the deck counts as gathered once the
    // graveyard reaches or passes the total.
    EXPECT_EQ(deck.Status().Value(), DeckStatus::AllInGraveyard);
    EXPECT_EQ(deck.GraveyardCount().Value(), 1);
}

TEST(BattleDeckState, CountsNeverDropBelowZero) {
    BattleDeckState deck;
    // Dispatching from an empty pile answers 0 and still sets the status to Running.
    EXPECT_EQ(deck.DispatchOne(), 0);
    EXPECT_EQ(deck.Status().Value(), DeckStatus::Running);
    deck.ReturnOneToDeck();
    // Returning a card with an empty graveyard leaves that count at 0, yet the pile still gains
    // one.
    EXPECT_EQ(deck.GraveyardCount().Value(), 0);
    EXPECT_EQ(deck.InDeckCount().Value(), 1);
}

// One whole turn: three cards out, into the graveyard, back into the pile, and out again.
TEST(BattleDeckState, CardsFlyingBackAreNotSentUntilAllAreInTheDeck) {
    BattleDeckState deck;
    std::vector<DeckStatus> statuses;
    // Subscribed before Prepare, so the log opens with the initial Stopped.
    engine::Subscription statusLog = deck.Status().Subscribe([&](DeckStatus s) { statuses.push_back(s); });
    Prepare(deck, 3, DeckStatus::Running, 0.01f);
    std::vector<int> sent;
    const auto tick = [&](float delta) { deck.Tick(delta, {}, [&](int n) { sent.push_back(n); }); };
    tick(1.0f);
    tick(Interval);
    tick(Interval);
    ASSERT_EQ(sent, (std::vector<int>{2, 1, 0}));

    deck.AddToGraveyard();
    deck.AddToGraveyard();
    EXPECT_EQ(deck.Status().Value(), DeckStatus::Running);
    deck.AddToGraveyard();
    EXPECT_EQ(deck.Status().Value(), DeckStatus::AllInGraveyard);

    // Even with the timer armed, nothing leaves while the cards come back.
    deck.SetDispatchTimer(0.01f);
    // AllInGraveyard blocks sending until the last card lands. These ticks do not use up the timer
    // either, so it is still armed at 0.01 when the pile is complete.
    for (int landed = 1; landed <= 2; ++landed) {
        deck.ReturnOneToDeck();
        tick(1.0f);
        EXPECT_EQ(deck.InDeckCount().Value(), landed);
        EXPECT_EQ(deck.GraveyardCount().Value(), 3 - landed);
        EXPECT_EQ(deck.Status().Value(), DeckStatus::AllInGraveyard);
    }
    EXPECT_EQ(sent.size(), 3u);

    deck.ReturnOneToDeck();
    EXPECT_EQ(deck.Status().Value(), DeckStatus::AllInDeck);
    // The first tick after the last landing sends at once, as one frame outlasts the 0.01 left on
    // the timer. It also sets the status back to Running.
    tick(1.0f / 60.0f);
    EXPECT_EQ(sent.back(), 2);
    EXPECT_EQ(deck.Status().Value(), DeckStatus::Running);
    EXPECT_EQ(statuses,
              (std::vector<DeckStatus>{DeckStatus::Stopped, DeckStatus::Running, DeckStatus::AllInGraveyard,
                                       DeckStatus::AllInDeck, DeckStatus::Running}));
}

TEST(BattleDeckState, OnDispatchRunsBeforeTheCountsChangeAndOnDispatchedAfter) {
    BattleDeckState deck;
    Prepare(deck, 2, DeckStatus::AllInDeck, 0.01f);
    enginetest::CallLog log;
    engine::Subscription inDeck =
        deck.InDeckCount().Subscribe([&](int n) { log.Add("InDeckCount " + std::to_string(n)); });
    // Drops the entry logged for the value delivered on subscribing.
    log.Clear();
    deck.Tick(
        1.0f,
        [&] {
            log.Add("onDispatch in deck " + std::to_string(deck.InDeckCount().Value()) + " status " +
                    std::string(DeckStatusNames[static_cast<int>(deck.Status().Value())]));
            // The flow puts a waiting picked card on top of the pile here: it is the card sent.
            deck.AddCards(1);
        },
        [&](int n) {
            log.Add("onDispatched " + std::to_string(n) + " status " +
                    std::string(DeckStatusNames[static_cast<int>(deck.Status().Value())]));
        });
    // The pile goes from 2 to 3 when onDispatch adds a card, then back to 2 for the one sent. The
    // status is still AllInDeck in the first callback and Running in the second.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"onDispatch in deck 2 status AllInDeck", "InDeckCount 3",
                                                   "InDeckCount 2", "onDispatched 2 status Running"}));
    EXPECT_EQ(deck.TotalCount().Value(), 3);
}

TEST(BattleDeckState, DisposeCompletesEachPropertyOnceAndLaterWritesStaySilent) {
    BattleDeckState deck;
    int completed = 0;
    int notified = 0;
    std::vector<engine::Subscription> subscriptions;
    subscriptions.push_back(deck.Status().Subscribe([&](DeckStatus) { ++notified; }, [&] { ++completed; }));
    for (engine::ReactiveProperty<int>* count :
         {&deck.TotalCount(), &deck.InDeckCount(), &deck.GraveyardCount()}) {
        subscriptions.push_back(count->Subscribe([&](int) { ++notified; }, [&] { ++completed; }));
    }
    // Clears the four notifications made on subscribing, one from each property.
    notified = 0;
    deck.Dispose();
    deck.Dispose();
    EXPECT_EQ(completed, 4);
    deck.AddCards(2);
    deck.AddToGraveyard();
    EXPECT_EQ(notified, 0);
    // The properties still store values after Dispose; only their observers hear nothing.
    EXPECT_EQ(deck.TotalCount().Value(), 2);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
