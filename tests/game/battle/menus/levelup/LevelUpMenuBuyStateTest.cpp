/*
 * Checks the order in which the buy dialog's state stores an offer, reports a purchase and changes
 * its mode. Show fills in the offer and then opens, Buy reports the stored kind and then closes,
 * and writing Hide to the mode closes without a purchase. The tests record what subscribers hear
 * as a list of strings, so a wrong order fails as well as a missing or extra event.
 */
#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using enginetest::CallLog;

// Logs the dialog's modes (after the current one) and its purchases in the order they are heard.
struct BuyWatch {
    // Both callbacks capture this, so a watch has to stay at the address where it was built.
    explicit BuyWatch(const LevelUpMenuBuyState& state)
        : modeSub(state.Mode().Subscribe([this](LevelUpMenuBuyDisplayMode m) {
              log.Add(std::string("Mode ") +
                      std::string(LevelUpMenuBuyDisplayModeNames[static_cast<int>(m)]));
          })),
          boughtSub(state.Bought().Subscribe([this](PlayerStatusType kind) {
              log.Add(std::string("Bought ") + std::string(PlayerStatusTypeNames[static_cast<int>(kind)]));
          })) {
        // Subscribing to the mode reports its current value at once; clearing drops that first
        // "Mode Hide", so the log starts with the first change.
        log.Clear();
    }
    // Must stay declared before the subscriptions: members are built in this order, and the mode
    // callback already writes to the log while modeSub is being built.
    CallLog log;
    engine::Subscription modeSub;
    engine::Subscription boughtSub;
};

// The expected list in the first test repeats these values, so change both together.
void ShowDeckOffer(LevelUpMenuBuyState& state) {
    state.Show(PlayerStatusType::Deck, 3, "Card speed", "Cards move faster", "icon/CardSpeed", "x1.20",
               "x1.35", 450);
}

TEST(LevelUpMenuBuyState, ShowStoresTheOfferBeforeOpening) {
    LevelUpMenuBuyState state;
    EXPECT_EQ(state.Mode().Value(), LevelUpMenuBuyDisplayMode::Hide);
    // The dialog's presenter reads the offer when it hears Show, so the offer must be in place then.
    std::vector<std::string> seenOnShow;
    engine::Subscription sub = state.Mode().Subscribe([&](LevelUpMenuBuyDisplayMode m) {
        // The callback also hears the initial Hide on subscribing, when no offer is stored yet.
        if (m == LevelUpMenuBuyDisplayMode::Show) {
            seenOnShow = {std::string(PlayerStatusTypeNames[static_cast<int>(state.Kind())]),
                          std::to_string(state.Level()),
                          state.Title(),
                          state.Explanation(),
                          state.IconAddress(),
                          state.BeforeText(),
                          state.AfterText(),
                          std::to_string(state.Price())};
        }
    });
    ShowDeckOffer(state);
    EXPECT_EQ(seenOnShow, (std::vector<std::string>{"Deck", "3", "Card speed", "Cards move faster",
                                                    "icon/CardSpeed", "x1.20", "x1.35", "450"}));
}

TEST(LevelUpMenuBuyState, BuyEmitsTheKindBeforeTheDialogCloses) {
    LevelUpMenuBuyState state;
    BuyWatch watch(state);
    state.Show(PlayerStatusType::CarryOver, 1, "Carry over", "", "icon/CarryOver", "1", "2", 300);
    state.Buy();
    // The purchase is heard while the mode is still Show, so a listener can act on it before the
    // dialog closes.
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Mode Show", "Bought CarryOver", "Mode Hide"}));
}

TEST(LevelUpMenuBuyState, ClosingBuysNothing) {
    LevelUpMenuBuyState state;
    BuyWatch watch(state);
    ShowDeckOffer(state);
    state.Mode().SetValue(LevelUpMenuBuyDisplayMode::Hide);
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Mode Show", "Mode Hide"}));
}

TEST(LevelUpMenuBuyState, ASecondShowWhileOpenStoresTheOfferSilentlyAndBuyTakesIt) {
    LevelUpMenuBuyState state;
    BuyWatch watch(state);
    ShowDeckOffer(state);
    // The mode is already Show, so this call adds no second "Mode Show" to the log. Buy then
    // reports Hp, the kind stored last, and not Deck.
    state.Show(PlayerStatusType::Hp, 5, "Max HP", "More HP", "icon/Hp", "150", "170", 900);
    EXPECT_EQ(state.Kind(), PlayerStatusType::Hp);
    EXPECT_EQ(state.Price(), 900);
    state.Buy();
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Mode Show", "Bought Hp", "Mode Hide"}));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
