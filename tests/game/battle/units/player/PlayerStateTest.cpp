/*
 * Checks the player's HP, life status and animation requests on a bare state, with no scene or
 * factory. Observers read other values in the middle of a change, so the order of the writes
 * matters as much as the final numbers: maximum, HP, rate, then the death status. HpWatch records
 * that order, and the parameterised cases check the arithmetic, the missing maximum and the
 * refused damage. Watches are attached after the setup calls where a test wants only the later
 * changes.
 */
#include "game/battle/units/player/PlayerState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using enginetest::CallLog;

// Records every HP notification with the other HP values as they stand at that moment, the way the
// player's gauge reads them.
struct HpWatch {
    // The callbacks capture this and read the state by reference, so the watch must stay where it
    // was built and the state must outlive it.
    explicit HpWatch(const PlayerState& state) : state(state) {
        subs.push_back(state.MaxHp().Subscribe([this](float v) { log.Add(fmt::format("MaxHp {}", v)); }));
        subs.push_back(state.Hp().Subscribe(
            [this](float v) { log.Add(fmt::format("Hp {} rate {}", v, this->state.HpRate().Value())); }));
        subs.push_back(state.HpRate().Subscribe(
            [this](float v) { log.Add(fmt::format("HpRate {} hp {}", v, this->state.Hp().Value())); }));
        subs.push_back(state.Status().Subscribe([this](PlayerLifeStatus v) {
            log.Add(std::string(PlayerLifeStatusNames[static_cast<int>(v)]));
        }));
        // Drops what subscribing itself logged, leaving only changes made afterwards.
        log.Clear();
    }
    const PlayerState& state;
    CallLog log;
    // Declared last and so destroyed first: the subscriptions end while the log they write to
    // still exists.
    std::vector<engine::Subscription> subs;
};

TEST(PlayerState, StartsInBattleWithNoHpAndARateOfZero) {
    PlayerState state;
    EXPECT_EQ(state.Status().Value(), PlayerLifeStatus::Battle);
    EXPECT_EQ(state.MaxHp().Value(), 0.0f);
    EXPECT_EQ(state.Hp().Value(), 0.0f);
    EXPECT_EQ(state.HpRate().Value(), 0.0f);
}

TEST(PlayerState, SetHpWritesMaxThenHpThenTheRate) {
    PlayerState state;
    HpWatch watch(state);
    state.SetHp(100, 40.0f);
    // The HP goes out while the rate is still the old 0; the rate follows and sees the new HP.
    // Status is absent because it didn't change.
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"MaxHp 100", "Hp 40 rate 0", "HpRate 0.4 hp 40"}));
    EXPECT_EQ(state.Status().Value(), PlayerLifeStatus::Battle);
}

struct MaxHpCase {
    const char* name;
    int maxHp;
    float hp;
    int newMaxHp;
    float expectedHp;
    float expectedRate;
};
void PrintTo(const MaxHpCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerStateSetMaxHp : public testing::TestWithParam<MaxHpCase> {};

TEST_P(PlayerStateSetMaxHp, KeepsTheRateAndScalesTheHp) {
    const MaxHpCase& c = GetParam();
    PlayerState state;
    state.SetHp(c.maxHp, c.hp);
    // The new HP is the old rate times the new maximum: 40 of 100 is 0.4, and 0.4 * 150 = 60.
    state.SetMaxHp(c.newMaxHp);
    EXPECT_EQ(state.MaxHp().Value(), static_cast<float>(c.newMaxHp));
    EXPECT_FLOAT_EQ(state.Hp().Value(), c.expectedHp);
    EXPECT_FLOAT_EQ(state.HpRate().Value(), c.expectedRate);
}

// Lowering works the same way: 50 of 200 is 0.25, which gives 25 of 100. The last argument turns
// each case's name into part of the test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerStateSetMaxHp,
                         testing::Values(MaxHpCase{"Raised", 100, 40.0f, 150, 60.0f, 0.4f},
                                         MaxHpCase{"RaisedAtFullHp", 120, 120.0f, 150, 150.0f, 1.0f},
                                         MaxHpCase{"Lowered", 200, 50.0f, 100, 25.0f, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    int maxHp;
    float hp;
    float damage;
    float expectedHp;
    float expectedRate;
    PlayerLifeStatus expectedStatus;
};
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerStateApplyDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(PlayerStateApplyDamage, LowersHpToZeroAtMostAndDiesThere) {
    const DamageCase& c = GetParam();
    PlayerState state;
    state.SetHp(c.maxHp, c.hp);
    state.ApplyDamage(c.damage);
    EXPECT_FLOAT_EQ(state.Hp().Value(), c.expectedHp);
    EXPECT_FLOAT_EQ(state.HpRate().Value(), c.expectedRate);
    EXPECT_EQ(state.Status().Value(), c.expectedStatus);
}

// Overkill would reach 20 - 25 = -5 and is held at 0. ExactKill shows that landing on 0 is enough
// to die. ZeroDamage is a valid hit that changes neither HP nor status.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerStateApplyDamage,
    testing::Values(DamageCase{"Hit", 100, 100.0f, 10.0f, 90.0f, 0.9f, PlayerLifeStatus::Battle},
                    DamageCase{"Overkill", 100, 20.0f, 25.0f, 0.0f, 0.0f, PlayerLifeStatus::Dead},
                    DamageCase{"ExactKill", 100, 20.0f, 20.0f, 0.0f, 0.0f, PlayerLifeStatus::Dead},
                    DamageCase{"Fractional", 100, 40.0f, 0.1f, 39.9f, 0.399f, PlayerLifeStatus::Battle},
                    DamageCase{"ZeroDamage", 100, 40.0f, 0.0f, 40.0f, 0.4f, PlayerLifeStatus::Battle}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerState, DamageReachesTheGaugeAsNewHpWithOldRateThenNewRate) {
    PlayerState state;
    state.SetHp(100, 100.0f);
    HpWatch watch(state);
    state.ApplyDamage(10.0f);
    // An observer of Hp that reads the rate in its callback gets the one from before the hit, here
    // 1 instead of 0.9.
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Hp 90 rate 1", "HpRate 0.9 hp 90"}));
}

TEST(PlayerState, DiesOnceAndTakesLaterHitsSilently) {
    PlayerState state;
    state.SetHp(100, 20.0f);
    HpWatch watch(state);
    state.ApplyDamage(25.0f);
    // Dead comes last, so whoever reacts to the death already finds HP and rate at 0.
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Hp 0 rate 0.2", "HpRate 0 hp 0", "Dead"}));
    watch.log.Clear();
    state.ApplyDamage(5.0f);
    // A hit on a dead player sends nothing at all, not even a repeated 0 or Dead.
    EXPECT_TRUE(watch.log.calls.empty());
    EXPECT_EQ(state.Hp().Value(), 0.0f);
    EXPECT_EQ(state.Status().Value(), PlayerLifeStatus::Dead);
}

TEST(PlayerState, SetHpKeepsHpAtZeroOrAbove) {
    PlayerState state;
    state.SetHp(100, -5.0f);
    EXPECT_EQ(state.Hp().Value(), 0.0f);
    EXPECT_EQ(state.HpRate().Value(), 0.0f);
}

// With no maximum the rate is 0, never Hp / 0 (infinity or NaN) on its way to the gauge.
struct NoMaxCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases can't capture and work only on the
    // state passed in.
    void (*act)(PlayerState&);
    int warnings;
};
void PrintTo(const NoMaxCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerStateWithoutMaxHp : public testing::TestWithParam<NoMaxCase> {};

TEST_P(PlayerStateWithoutMaxHp, HasARateOfZero) {
    const NoMaxCase& c = GetParam();
    engine::LogCapture logs;
    PlayerState state;
    // Every rate the gauge is sent while there is no maximum.
    std::vector<float> rates;
    engine::Subscription sub = state.HpRate().Subscribe([&](float v) {
        // Rates sent under a real maximum are left out. SetMaxHpToZero first sets 40 of 100, whose
        // 0.4 is correct and would otherwise fail the check below.
        if (state.MaxHp().Value() == 0.0f) {
            rates.push_back(v);
        }
    });
    c.act(state);
    // Keeps the loop below from passing because it had nothing to look at.
    EXPECT_FALSE(rates.empty());
    // Holds for the negative case too: a maximum of -10 is stored as 0.
    EXPECT_EQ(state.MaxHp().Value(), 0.0f);
    EXPECT_EQ(state.HpRate().Value(), 0.0f);
    for (float rate : rates) {
        EXPECT_FALSE(std::isnan(rate));
        EXPECT_EQ(rate, 0.0f);
    }
    // The count is exact, so a warning repeated or missing fails the case.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "max HP"), static_cast<std::size_t>(c.warnings));
}

// Only setting a maximum of 0 or less warns. Damage before any SetHp logs nothing about it, and in
// DamageWithZeroMax the single warning comes from SetHp, not from the hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerStateWithoutMaxHp,
    testing::Values(NoMaxCase{"DamageBeforeSetHp", [](PlayerState& s) { s.ApplyDamage(5.0f); }, 0},
                    NoMaxCase{"SetHpWithZeroMax", [](PlayerState& s) { s.SetHp(0, 50.0f); }, 1},
                    NoMaxCase{"SetHpWithZeroMaxAndZeroHp", [](PlayerState& s) { s.SetHp(0, 0.0f); }, 1},
                    NoMaxCase{"SetHpWithNegativeMax", [](PlayerState& s) { s.SetHp(-10, 5.0f); }, 1},
                    NoMaxCase{"DamageWithZeroMax",
                              [](PlayerState& s) {
                                  s.SetHp(0, 50.0f);
                                  s.ApplyDamage(10.0f);
                              },
                              1},
                    NoMaxCase{"SetMaxHpToZero",
                              [](PlayerState& s) {
                                  s.SetHp(100, 40.0f);
                                  s.SetMaxHp(0);
                              },
                              1}),
    [](const auto& info) { return std::string(info.param.name); });

class PlayerStateRefusedDamage : public testing::TestWithParam<float> {};

// Refused means one warning and no notification; the HP stays at exactly 40 and the player stays
// in battle.
TEST_P(PlayerStateRefusedDamage, IsLoggedAndChangesNothing) {
    engine::LogCapture logs;
    PlayerState state;
    state.SetHp(100, 40.0f);
    HpWatch watch(state);
    state.ApplyDamage(GetParam());
    EXPECT_TRUE(watch.log.calls.empty());
    EXPECT_EQ(state.Hp().Value(), 40.0f);
    EXPECT_EQ(state.Status().Value(), PlayerLifeStatus::Battle);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "PlayerState.ApplyDamage"), 1u);
}

// Each value would do harm if subtracted: -10 would heal 40 to 50, NaN would turn the HP into NaN,
// and infinity would kill at once. NaN also compares false with everything, so a check for damage
// below 0 alone wouldn't catch it.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerStateRefusedDamage,
                         testing::Values(-10.0f, std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity()));

TEST(PlayerState, EachAnimationRequestEmitsOnItsOwnStream) {
    PlayerState state;
    CallLog log;
    engine::Subscription idle = state.IdleRequest().Subscribe([&](engine::Unit) { log.Add("Idle"); });
    engine::Subscription attack = state.AttackRequest().Subscribe([&](engine::Unit) { log.Add("Attack"); });
    engine::Subscription walk = state.WalkRequest().Subscribe([&](engine::Unit) { log.Add("Walk"); });
    state.PlayWalk();
    state.PlayIdle();
    state.PlayAttack();
    state.PlayAttack();
    // The second Attack is emitted as well: a request is an event, so asking twice in a row isn't
    // dropped as an unchanged value.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Walk", "Idle", "Attack", "Attack"}));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
