// The hit registry of one thrown attack: which reported contacts count, by attack type.
#include "game/battle/units/playerattack/PlayerAttackState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Vector3.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

// Feeds sequences of contact reports to a PlayerAttackState and compares which ones it counts,
// then checks its starting values, its target notifications and its disposal. Each RegistryCase is
// one sequence, run against a fresh state by the parameterised test; an id of 0 calls ResetHits
// and yields no result, so counted is shorter than reports by the number of zeros. The state is
// used on its own, without a scene or frames.
struct RegistryCase {
    const char* name;
    AttackType attackType;
    std::vector<int> reports;  // damageable ids in report order; 0 stands for ResetHits
    std::vector<bool> counted; // one per non-reset report
};

class HitRegistry : public testing::TestWithParam<RegistryCase> {};

TEST_P(HitRegistry, CountsTheContactsItsRuleAllows) {
    const RegistryCase& c = GetParam();
    PlayerAttackState state(12.0f, c.attackType);
    std::vector<bool> counted;
    for (int id : c.reports) {
        if (id == 0) {
            state.ResetHits();
        } else {
            counted.push_back(state.TryRegisterHit(id));
        }
    }
    EXPECT_EQ(counted, c.counted);
}

// In the third case 7 is counted and 9 refused, the reset frees the single slot, 9 then takes it
// and 7 is refused. With Range the reset clears every target, so 7 and 9 both count again and only
// the repeated 9 is refused.
INSTANTIATE_TEST_SUITE_P(, HitRegistry,
                         testing::Values(RegistryCase{"SingleCountsOnlyItsFirstTargetOnce",
                                                      AttackType::Single,
                                                      {7, 7, 9, 7},
                                                      {true, false, false, false}},
                                         RegistryCase{"RangeCountsEachTargetOnce",
                                                      AttackType::Range,
                                                      {7, 9, 7, 9, 11},
                                                      {true, true, false, false, true}},
                                         RegistryCase{"SingleCountsOneMoreAfterAReset",
                                                      AttackType::Single,
                                                      {7, 9, 0, 9, 7},
                                                      {true, false, true, false}},
                                         RegistryCase{"RangeCountsEveryTargetAgainAfterAReset",
                                                      AttackType::Range,
                                                      {7, 9, 0, 7, 9, 9},
                                                      {true, true, true, true, false}},
                                         RegistryCase{"ResetsOnAnEmptyRegistryChangeNothing",
                                                      AttackType::Single,
                                                      {0, 0, 5, 5},
                                                      {true, false}}),
                         [](const testing::TestParamInfo<RegistryCase>& info) {
                             // googletest accepts only letters, digits and underscores in these
                             // names and needs them unique, so the case names are written without
                             // spaces.
                             return std::string(info.param.name);
                         });

TEST(PlayerAttackState, StartsWithTheColliderOffAimedAtZeroAndCarriesTheCardsDamage) {
    PlayerAttackState state(27.5f, AttackType::Range);
    EXPECT_FALSE(state.CollisionEnabled().Value());
    EXPECT_EQ(state.TargetPosition().Value(), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(state.Damage(), 27.5f);
    EXPECT_EQ(state.AttackType(), AttackType::Range);

    std::vector<engine::Vector3> seen;
    // Subscribing delivers the current value at once, which is why seen starts with the zero
    // vector before the new target. seen is declared first, so it outlives the subscription that
    // writes to it.
    auto subscription = state.TargetPosition().Subscribe([&seen](engine::Vector3 p) { seen.push_back(p); });
    state.SetTargetPosition({1.0f, 2.0f, 0.0f});
    EXPECT_EQ(seen, (std::vector<engine::Vector3>{{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}}));
}

TEST(PlayerAttackState, DisposeCompletesBothPropertiesOnce) {
    PlayerAttackState state(1.0f, AttackType::Single);
    state.Dispose();
    // The repeated call must be accepted without throwing and leave both properties disposed.
    state.Dispose();
    EXPECT_TRUE(state.CollisionEnabled().IsDisposed());
    EXPECT_TRUE(state.TargetPosition().IsDisposed());
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
