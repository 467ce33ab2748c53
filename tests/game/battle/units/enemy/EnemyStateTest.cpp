/*
 * Checks the rules of an enemy's state without a scene: how damage moves HP, rate and phase, that
 * death is final, which inputs are refused, and when subscribers are notified. Most tests drive a
 * state directly and then read its current values. Where the order or absence of notifications
 * matters, an EnemyWatch is attached first and its log compared. Tables of cases cover damage
 * sequences, writes after death, unusable maximum HP and refused damage.
 */
#include "game/battle/units/enemy/EnemyState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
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

std::string NameOf(EnemyPhase phase) {
    // Uses the phase's numeric value as an index, so the name table must follow the order of the
    // enumerators.
    return std::string(EnemyPhaseNames[static_cast<int>(phase)]);
}

// Records every notification of the enemy's HP, rate and phase after the current values.
struct EnemyWatch {
    // Subscribing delivers the current value at once, so the log is cleared at the end to leave
    // just what happens afterwards. The callbacks capture this, so a watch has to stay where it
    // was constructed.
    explicit EnemyWatch(const EnemyState& state) {
        subs.push_back(state.Hp().Subscribe([this](float v) { log.Add(fmt::format("Hp {}", v)); }));
        subs.push_back(state.HpRate().Subscribe([this](float v) { log.Add(fmt::format("HpRate {}", v)); }));
        subs.push_back(state.Phase().Subscribe([this](EnemyPhase v) { log.Add(NameOf(v)); }));
        log.Clear();
    }
    CallLog log;
    // Declared after log and so destroyed before it: the log the callbacks write to outlives the
    // subscriptions.
    std::vector<engine::Subscription> subs;
};

TEST(EnemyState, StartsAppearingAtFullHp) {
    EnemyState state(7, 50.0f, 12);
    EXPECT_EQ(state.EnemyId(), 7);
    EXPECT_EQ(state.MaxHp(), 50.0f);
    EXPECT_EQ(state.Power(), 12);
    EXPECT_EQ(state.Hp().Value(), 50.0f);
    EXPECT_EQ(state.HpRate().Value(), 1.0f);
    EXPECT_EQ(state.Phase().Value(), EnemyPhase::Appear);
    EXPECT_EQ(state.Position().Value(), engine::Vector3::Zero());
    EXPECT_FALSE(state.IsDead());
    EXPECT_FALSE(state.IsDisposed());
}

// Ids are compared relative to the first one, because other tests in the same process may have
// taken ids already. The earlier state is disposed and destroyed before the next is made, which
// shows that its id is not handed out again.
TEST(EnemyState, EveryNewStateTakesTheNextInstanceIdEvenAfterEarlierOnesAreGone) {
    int first = 0;
    {
        EnemyState earlier(1, 10.0f, 1);
        earlier.Dispose();
        first = earlier.InstanceId();
    }
    auto second = std::make_unique<EnemyState>(1, 10.0f, 1);
    EnemyState third(2, 10.0f, 1);
    EXPECT_GE(first, 0);
    EXPECT_EQ(second->InstanceId(), first + 1);
    EXPECT_EQ(third.InstanceId(), first + 2);
}

struct TakeDamageCase {
    const char* name;
    float maxHp;
    std::vector<float> damages;
    // HP and rate after the whole sequence of damages. Two hits of 30 on 50 HP leave 20 and then
    // 0, not -10; one hit of 20 leaves 30, a rate of 30 / 50 = 0.6.
    float expectedHp;
    float expectedRate;
    // A hit that does not kill leaves the phase alone, so survivors are still in Appear, where a
    // new state starts.
    EnemyPhase expectedPhase;
};
void PrintTo(const TakeDamageCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyStateTakeDamage : public testing::TestWithParam<TakeDamageCase> {};

TEST_P(EnemyStateTakeDamage, LowersHpToZeroAtMostAndDiesThere) {
    const TakeDamageCase& c = GetParam();
    EnemyState state(3, c.maxHp, 5);
    for (float damage : c.damages) {
        state.TakeDamage(damage);
    }
    EXPECT_FLOAT_EQ(state.Hp().Value(), c.expectedHp);
    EXPECT_FLOAT_EQ(state.HpRate().Value(), c.expectedRate);
    EXPECT_EQ(state.Phase().Value(), c.expectedPhase);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyStateTakeDamage,
    testing::Values(TakeDamageCase{"OneHit", 50.0f, {20.0f}, 30.0f, 0.6f, EnemyPhase::Appear},
                    TakeDamageCase{"ExactKill", 50.0f, {50.0f}, 0.0f, 0.0f, EnemyPhase::Dead},
                    TakeDamageCase{"TwoHitsOverkill", 50.0f, {30.0f, 30.0f}, 0.0f, 0.0f, EnemyPhase::Dead},
                    TakeDamageCase{"ZeroDamage", 50.0f, {0.0f}, 50.0f, 1.0f, EnemyPhase::Appear},
                    TakeDamageCase{
                        "HitsAfterDeath", 50.0f, {60.0f, 5.0f, 5.0f}, 0.0f, 0.0f, EnemyPhase::Dead}),
    [](const auto& info) { return std::string(info.param.name); });

// The order matters to subscribers: whoever reacts to Dead already finds HP and rate at 0. The
// second hit must notify nobody, or a death would be handled twice.
TEST(EnemyState, AKillNotifiesHpThenRateThenDeathAndLaterHitsNobody) {
    EnemyState state(3, 50.0f, 5);
    state.SetPhase(EnemyPhase::Move);
    EnemyWatch watch(state);
    state.TakeDamage(50.0f);
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Hp 0", "HpRate 0", "Dead"}));
    watch.log.Clear();
    state.TakeDamage(10.0f);
    EXPECT_TRUE(watch.log.calls.empty());
}

TEST(EnemyState, PhaseMovesFreelyUntilDeath) {
    EnemyState state(3, 50.0f, 5);
    EnemyWatch watch(state);
    state.SetPhase(EnemyPhase::Move);
    // Writing the phase it already has is silent, so Move appears once in the log.
    state.SetPhase(EnemyPhase::Move);
    state.SetPhase(EnemyPhase::Attack);
    EXPECT_EQ(watch.log.calls, (std::vector<std::string>{"Move", "Attack"}));
    EXPECT_FALSE(state.IsDead());
}

// Dead is final: the presenter's movement or the flow setting a phase afterwards must not bring a
// dead enemy back to walk or attack.
struct AfterDeathCase {
    const char* name;
    // Picks the way to die: by damage, which empties the HP, or by writing Dead directly, which
    // leaves the HP full. Both must lock the phase.
    bool killedByDamage;
    EnemyPhase write;
};
void PrintTo(const AfterDeathCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyStateAfterDeath : public testing::TestWithParam<AfterDeathCase> {};

TEST_P(EnemyStateAfterDeath, IgnoresPhaseWrites) {
    const AfterDeathCase& c = GetParam();
    EnemyState state(3, 50.0f, 5);
    state.SetPhase(EnemyPhase::Move);
    if (c.killedByDamage) {
        state.TakeDamage(50.0f);
    } else {
        state.SetPhase(EnemyPhase::Dead);
    }
    // Attached after the death, so the log shows only what the late write causes, which must be
    // nothing.
    EnemyWatch watch(state);
    state.SetPhase(c.write);
    EXPECT_EQ(state.Phase().Value(), EnemyPhase::Dead);
    EXPECT_TRUE(state.IsDead());
    EXPECT_TRUE(watch.log.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyStateAfterDeath,
                         testing::Values(AfterDeathCase{"KilledThenMove", true, EnemyPhase::Move},
                                         AfterDeathCase{"KilledThenAttack", true, EnemyPhase::Attack},
                                         AfterDeathCase{"KilledThenAppear", true, EnemyPhase::Appear},
                                         AfterDeathCase{"SetDeadThenAttack", false, EnemyPhase::Attack},
                                         AfterDeathCase{"SetDeadThenMove", false, EnemyPhase::Move}),
                         [](const auto& info) { return std::string(info.param.name); });

// Being dead is decided by the phase, not by the HP: a state set to Dead keeps 50 HP at rate 1,
// and a hit of 10 no longer lowers it.
TEST(EnemyState, SetDeadKeepsItsHpAndTakesNoMoreDamage) {
    EnemyState state(3, 50.0f, 5);
    state.SetPhase(EnemyPhase::Dead);
    state.TakeDamage(10.0f);
    EXPECT_EQ(state.Hp().Value(), 50.0f);
    EXPECT_EQ(state.HpRate().Value(), 1.0f);
}

// No maximum HP: the rate is 0 from the start and after hits, never Hp / 0 (NaN) on its way to the
// gauge; the first hit still kills.
class EnemyStateWithoutMaxHp : public testing::TestWithParam<float> {};

TEST_P(EnemyStateWithoutMaxHp, HasARateOfZeroAndDiesAtTheFirstHit) {
    // Opened before the state is made, because the warning is logged during construction.
    engine::LogCapture logs;
    EnemyState state(9, GetParam(), 5);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "enemy 9"), 1u);
    // Zero, negative and NaN maximums all end up as 0, so later arithmetic never sees the raw
    // input.
    EXPECT_EQ(state.MaxHp(), 0.0f);
    EXPECT_EQ(state.Hp().Value(), 0.0f);
    EXPECT_EQ(state.HpRate().Value(), 0.0f);
    std::vector<float> rates;
    engine::Subscription sub = state.HpRate().Subscribe([&](float v) { rates.push_back(v); });
    state.TakeDamage(1.0f);
    // The single entry is the value delivered on subscribing. The hit keeps the rate at 0, and an
    // unchanged value is not sent again.
    EXPECT_EQ(rates, (std::vector<float>{0.0f}));
    EXPECT_FALSE(std::isnan(state.HpRate().Value()));
    // HP was 0 before the hit, so HP of 0 alone does not count as dead; the hit itself has to move
    // the phase to Dead.
    EXPECT_TRUE(state.IsDead());
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyStateWithoutMaxHp,
                         testing::Values(0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN()));

class EnemyStateRefusedDamage : public testing::TestWithParam<float> {};

// Refused damage leaves HP, rate and phase without a single notification and logs one warning
// naming the enemy. Otherwise -5 would heal to 55, and a NaN would spread into HP and rate.
TEST_P(EnemyStateRefusedDamage, IsLoggedAndChangesNothing) {
    engine::LogCapture logs;
    EnemyState state(4, 50.0f, 5);
    EnemyWatch watch(state);
    state.TakeDamage(GetParam());
    EXPECT_TRUE(watch.log.calls.empty());
    EXPECT_EQ(state.Hp().Value(), 50.0f);
    EXPECT_FALSE(state.IsDead());
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "EnemyState.TakeDamage: enemy 4"), 1u);
}

// Infinity is refused like the others rather than taken as a certain kill.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyStateRefusedDamage,
                         testing::Values(-5.0f, std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity()));

TEST(EnemyState, PositionNotifiesEachChangeOnce) {
    EnemyState state(3, 50.0f, 5);
    std::vector<engine::Vector3> seen;
    engine::Subscription sub = state.Position().Subscribe([&](engine::Vector3 v) { seen.push_back(v); });
    state.SetPosition({1.0f, 2.0f, 0.0f});
    state.SetPosition({1.0f, 2.0f, 0.0f});
    state.SetPosition({0.5f, 2.0f, 0.0f});
    // The first entry is the starting position, delivered on subscribing; the repeated write of
    // the same position adds none.
    EXPECT_EQ(seen, (std::vector<engine::Vector3>{
                        engine::Vector3::Zero(), {1.0f, 2.0f, 0.0f}, {0.5f, 2.0f, 0.0f}}));
}

TEST(EnemyState, EachAttackSwingEmitsTheAttackSignal) {
    EnemyState state(3, 50.0f, 5);
    std::vector<float> swings;
    engine::Subscription sub = state.OnAttack().Subscribe([&](float v) { swings.push_back(v); });
    state.NotifyAttack();
    state.NotifyAttack();
    // Two equal values both arrive, and nothing arrives on subscribing: this is a signal for each
    // swing, not a stored value that drops repeats as the position does.
    EXPECT_EQ(swings, (std::vector<float>{10.0f, 10.0f}));
}

TEST(EnemyState, ReadsDisposedBeforeItsStreamsComplete) {
    EnemyState state(3, 50.0f, 5);
    std::vector<bool> disposedAtCompletion;
    engine::Subscription sub = state.Phase().Subscribe(
        [](EnemyPhase) {}, [&] { disposedAtCompletion.push_back(state.IsDisposed()); });
    state.Dispose();
    EXPECT_EQ(disposedAtCompletion, (std::vector<bool>{true}));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
