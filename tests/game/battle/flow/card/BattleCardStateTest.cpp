/*
 * Checks the card's state, its phase names and its init param as plain values, without a scene or
 * frames. The state tests subscribe to the phase and activation streams and log what arrives into
 * one list, so the order between the two streams can be compared. The param tests read back what
 * each maker filled in and what it left at its default.
 */
#include "game/battle/flow/card/BattleCardState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/flow/card/BattleCardInitParam.h"
#include "game/battle/flow/card/BattleCardPhase.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

TEST(BattleCardState, SlotOffsetCountsFromTheBottomOrFromTheTopOfTheDeck) {
    BattleCardState state(7, 2, 9);
    state.SetMaxCardCount(5);
    state.SetIndex(4);
    // A slot is (1, 1.5). Counted from the bottom, index 4 is 4 slots; from the top it is 5 - 4 =
    // 1 slot. Index 0 therefore gives the full 5 from the top, and no card of the five gets zero
    // there.
    EXPECT_EQ(state.GetSlotOffset(false), engine::Vector3(4.0f, 6.0f, 0.0f));
    EXPECT_EQ(state.GetSlotOffset(true), engine::Vector3(1.0f, 1.5f, 0.0f));
    state.SetIndex(0);
    EXPECT_EQ(state.GetSlotOffset(false), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(state.GetSlotOffset(true), engine::Vector3(5.0f, 7.5f, 0.0f));
}

TEST(BattleCardState, ActivateSetsThePhaseBeforeEmittingTheCardIdAndDisposeEndsBothOnce) {
    BattleCardState state(7, 2, 9);
    std::vector<std::string> seen;
    int completed = 0;
    // Subscribing delivers the current phase at once, which is why the list begins with InDeck.
    auto phase = state.Phase().Subscribe(
        [&](BattleCardPhase value) { seen.push_back(std::string(BattleCardPhaseName(value))); },
        [&] { ++completed; });
    auto activated = state.Activated().Subscribe(
        [&](int id) {
            // Reads the phase during the emission: "7 at Activate" can appear only if the phase
            // was set first.
            seen.push_back(std::to_string(id) + " at " +
                           std::string(BattleCardPhaseName(state.Phase().Value())));
        },
        [&] { ++completed; });
    state.Activate();
    state.SendToGraveyard();
    EXPECT_EQ(seen, (std::vector<std::string>{"InDeck", "Activate", "7 at Activate", "Graveyard"}));

    state.Dispose();
    state.Dispose();
    EXPECT_TRUE(state.IsDisposed());
    // One completion from each of the two streams; the second Dispose adds none.
    EXPECT_EQ(completed, 2);
    state.Activate(); // stored, nobody told
    EXPECT_EQ(seen.size(), 4u);
}

TEST(BattleCardPhase, NamesFollowTheEnumerationAndCountHasNone) {
    EXPECT_EQ(BattleCardPhaseName(BattleCardPhase::InDeck), "InDeck");
    EXPECT_EQ(BattleCardPhaseName(BattleCardPhase::NewCardStay), "NewCardStay");
    EXPECT_EQ(BattleCardPhaseName(BattleCardPhase::Count), "");
}

TEST(BattleCardInitParam, TheTwoMakersFillTheirOwnFields) {
    // The maker accepts null card data; it is the factory's Create that turns such a param into a
    // fault.
    const auto deck = BattleCardInitParam::ForDeck(nullptr, 3, 8, false, {});
    EXPECT_EQ(deck->Index(), 3);
    EXPECT_EQ(deck->MaxCardCount(), 8);
    EXPECT_FALSE(deck->IsFrontFace());
    EXPECT_FALSE(deck->HasInitPosition());
    EXPECT_EQ(deck->LocalScale(), engine::Vector3::One());

    const auto picked =
        BattleCardInitParam::ForPicked(nullptr, 6, true, {}, {1.0f, 2.0f, 3.0f}, {1.5f, 1.5f, 1.5f});
    EXPECT_EQ(picked->Index(), 6);
    // A picked card is given no pile size, so its count stays 0.
    EXPECT_EQ(picked->MaxCardCount(), 0);
    EXPECT_TRUE(picked->IsFrontFace());
    EXPECT_TRUE(picked->HasInitPosition());
    EXPECT_EQ(picked->InitPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(picked->LocalScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
