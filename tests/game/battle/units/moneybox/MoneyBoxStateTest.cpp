/*
 * Checks the money state alone, with no scene or view, by recording what it publishes. MoneyWatch
 * subscribes to the amount, the display requests and the coin shots; each test then drives Set,
 * Add or ShootCoin and compares the recorded lists in order. Two parameterized suites cover Add,
 * one for ordinary sums and one for sums that leave the range of int. A watch is made after the
 * starting Set wherever that Set's own display request would spoil the expected list.
 */
#include "game/battle/units/moneybox/MoneyBoxState.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using Display = MoneyBoxState::DisplayRequest;
using Shot = MoneyBoxState::CoinShotRequest;

// The callbacks capture this, so a watch has to stay where it was built; a copy or move would
// leave them writing to the old object.
struct MoneyWatch {
    explicit MoneyWatch(const MoneyBoxState& state)
        : moneySub(state.Money().Subscribe([this](int v) { money.push_back(v); })),
          displaySub(state.DisplayUpdated().Subscribe([this](Display d) { displays.push_back(d); })),
          shotSub(state.CoinShot().Subscribe([this](Shot s) { shots.push_back(s); })) {
        // Drops any amount delivered during subscription, so money holds later changes only. The
        // other two lists are not cleared.
        money.clear();
    }
    // The lists stand before the subscriptions because members are built in declaration order and
    // destroyed in reverse: a callback that runs during subscribing finds its list ready, and the
    // lists outlive the subscriptions.
    std::vector<int> money;
    std::vector<Display> displays;
    std::vector<Shot> shots;
    engine::Subscription moneySub;
    engine::Subscription displaySub;
    engine::Subscription shotSub;
};

TEST(MoneyBoxState, SetShowsTheAmountAtOnceEvenWhenItDoesNotChange) {
    MoneyBoxState state;
    MoneyWatch watch(state);
    // A new state already holds 0, so this adds a display request but no entry in money.
    state.Set(0);
    state.Set(250);
    EXPECT_EQ(state.Money().Value(), 250);
    EXPECT_EQ(watch.money, (std::vector<int>{250}));
    EXPECT_EQ(watch.displays, (std::vector<Display>{{0, MoneyDisplayMode::Immediately},
                                                    {250, MoneyDisplayMode::Immediately}}));
}

struct AddCase {
    const char* name;
    int start;
    int amount;
    bool notify;
    int expectedMoney;
    std::vector<Display> expectedDisplays;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name when a check
// fails.
void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class MoneyBoxStateAdd : public testing::TestWithParam<AddCase> {};

TEST_P(MoneyBoxStateAdd, ChangesTheMoneyAndAsksToRollOnlyWhenTold) {
    const AddCase& c = GetParam();
    MoneyBoxState state;
    state.Set(c.start);
    MoneyWatch watch(state);
    state.Add(c.amount, c.notify);
    EXPECT_EQ(state.Money().Value(), c.expectedMoney);
    EXPECT_EQ(watch.displays, c.expectedDisplays);
    EXPECT_TRUE(watch.shots.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyBoxStateAdd,
    testing::Values(AddCase{"KillPaysSilently", 250, 1, false, 251, {}},
                    AddCase{"SpendRolls", 251, -100, true, 151, {{151, MoneyDisplayMode::CountUp}}},
                    AddCase{"SaleRolls", 40, 35, true, 75, {{75, MoneyDisplayMode::CountUp}}},
                    AddCase{"NotClampedBelowZero", 10, -15, true, -5, {{-5, MoneyDisplayMode::CountUp}}},
                    AddCase{"ZeroStillAsks", 10, 0, true, 10, {{10, MoneyDisplayMode::CountUp}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyBoxState, AKillPaysThenShootsACoinCarryingTheNewAmount) {
    MoneyBoxState state;
    state.Set(250);
    MoneyWatch watch(state);
    state.Add(1, false);
    // The amount is read after Add, so the first shot carries 250 + 1 = 251; shooting first would
    // send 250.
    state.ShootCoin(state.Money().Value(), {3.0f, -1.5f, 0.0f});
    state.Add(1, false);
    state.ShootCoin(state.Money().Value(), {4.0f, 0.5f, 0.0f});
    EXPECT_EQ(watch.money, (std::vector<int>{251, 252}));
    EXPECT_TRUE(watch.displays.empty());
    EXPECT_EQ(watch.shots, (std::vector<Shot>{{251, {3.0f, -1.5f, 0.0f}}, {252, {4.0f, 0.5f, 0.0f}}}));
}

TEST(MoneyBoxState, ShootCoinLeavesTheMoneyAlone) {
    MoneyBoxState state;
    state.Set(20);
    state.ShootCoin(999, engine::Vector3::Zero());
    EXPECT_EQ(state.Money().Value(), 20);
}

struct OverflowCase {
    const char* name;
    int start;
    int amount;
    int expectedMoney;
};
void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.name;
}

class MoneyBoxStateOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(MoneyBoxStateOverflow, HoldsAtTheLimitWithALogLine) {
    const OverflowCase& c = GetParam();
    // Capturing starts before Set, so the single expected warning also shows that setting the
    // start value logs no such line.
    engine::LogCapture logs;
    MoneyBoxState state;
    state.Set(c.start);
    MoneyWatch watch(state);
    state.Add(c.amount, true);
    EXPECT_EQ(state.Money().Value(), c.expectedMoney);
    EXPECT_EQ(watch.displays, (std::vector<Display>{{c.expectedMoney, MoneyDisplayMode::CountUp}}));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "MoneyBoxState.Add"), 1u);
}

// The first sum would pass the top by 5 and the second would fall 10 below the bottom; both hold
// at the limit, and the display request carries that held amount.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyBoxStateOverflow,
                         testing::Values(OverflowCase{"AboveTheTop", std::numeric_limits<int>::max() - 5, 10,
                                                      std::numeric_limits<int>::max()},
                                         OverflowCase{"BelowTheBottom", -10, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::min()}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle
