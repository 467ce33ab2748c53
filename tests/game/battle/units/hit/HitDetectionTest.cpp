/*
 * Places attack triggers and damageable boxes in a physics world, steps it and checks which
 * contacts reach the hit callback and with which id and points. Attack and Body build the boxes,
 * PhysicsSteps advances the world, and their callbacks write into reports and damage, which the
 * tests read back. Reports arrive during a step, so a contact test sets up its boxes first, steps,
 * and then looks. A second fixture applies the shipped layer settings before each test, so there
 * the layers decide which boxes can meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/EngineSettings.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/hit/AttackCollision.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/battle/units/hit/DamageableCollision.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::SceneObject;
using engine::Vector3;

struct Report {
    std::int32_t id;
    Vector3 hitPoint;
    Vector3 targetPosition;
};

class HitDetection : public enginetest::EngineFixture {
protected:
    // A 1 x 1 trigger box carrying an AttackCollision that records into `reports`.
    AttackCollision& Attack(Vector3 position, int layer = BattleLayers::Default) {
        SceneObject& object = SceneObject::Create("Attack");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetIsTrigger(true);
        auto& attack = object.AddComponent<AttackCollision>();
        // The attack is given its box explicitly, and SetColliderEnable and Collider work on that
        // box in the tests below.
        attack.SetCollider(&box);
        // This recorder is only the starting callback: a test that calls Setup again replaces it,
        // and reports then stays as it was.
        attack.Setup([this](IDamageable& target, Vector3 hitPoint, Vector3 targetPosition) {
            reports.push_back({target.DamageableId(), hitPoint, targetPosition});
        });
        return attack;
    }
    // A 1 x 1 solid box; with an id it carries a DamageableCollision set up with it.
    SceneObject& Body(const std::string& name, Vector3 position, std::int32_t id,
                      int layer = BattleLayers::Default) {
        SceneObject& object = SceneObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider2D>();
        // Id 0 stands for a plain box with no DamageableCollision, so a test target needs a
        // nonzero id to be found.
        if (id != 0) {
            // The id is captured by value because the callback runs long after Body has returned.
            // It is stored as a float to fit the pair, which is exact for the small ids used here.
            object.AddComponent<DamageableCollision>().Setup(id, [this, id](float amount) {
                damage.push_back({static_cast<float>(id), amount});
            });
        }
        return object;
    }
    // Runs physics steps alone. Callbacks fire inside Step, so reports and damage can be read as
    // soon as this returns.
    static void PhysicsSteps(int count) {
        for (int i = 0; i < count; ++i) {
            engine::PhysicsWorld::Instance().Step();
        }
    }
    // Ids come in order of arrival, and a contact that lasts several steps gives its id once per
    // step.
    std::vector<std::int32_t> ReportedIds() const {
        std::vector<std::int32_t> ids;
        for (const Report& report : reports) {
            ids.push_back(report.id);
        }
        return ids;
    }

    std::vector<Report> reports;
    std::vector<std::pair<float, float>> damage; // (id, amount)
};

TEST_F(HitDetection, AColliderWithoutADamageableIsNotReported) {
    Attack({0.0f, 0.0f, 0.0f});
    // The centres are 0.5 apart and the boxes 1 wide, so they do overlap; the only thing missing
    // is the damageable.
    Body("Rock", {0.5f, 0.0f, 0.0f}, 0);
    PhysicsSteps(3);
    EXPECT_TRUE(reports.empty());
}

TEST_F(HitDetection, TwoDamageablesInOneStepAreReportedWithTheirOwnMidpointsAndPositions) {
    Attack({1.0f, 2.0f, 0.0f});
    Body("Left", {0.4f, 2.2f, 0.0f}, 7);
    Body("Right", {1.8f, 1.6f, 0.0f}, 9);
    PhysicsSteps(1);
    ASSERT_EQ(reports.size(), 2u);
    // The order of two contacts within one step is not part of what is tested, so the reports are
    // sorted by id before they are indexed.
    std::sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) { return a.id < b.id; });
    EXPECT_EQ(reports[0].id, 7);
    // The hit point lies halfway between the two centres: x is (1.0 + 0.4) / 2 = 0.7 and y is (2.0
    // + 2.2) / 2 = 2.1.
    EXPECT_FLOAT_EQ(reports[0].hitPoint.x, 0.7f);
    EXPECT_FLOAT_EQ(reports[0].hitPoint.y, 2.1f);
    EXPECT_EQ(reports[0].targetPosition, Vector3(0.4f, 2.2f, 0.0f));
    EXPECT_EQ(reports[1].id, 9);
    // Halfway again, from the same attack to the other target: (1.0 + 1.8) / 2 = 1.4 and (2.0 +
    // 1.6) / 2 = 1.8.
    EXPECT_FLOAT_EQ(reports[1].hitPoint.x, 1.4f);
    EXPECT_FLOAT_EQ(reports[1].hitPoint.y, 1.8f);
    EXPECT_EQ(reports[1].targetPosition, Vector3(1.8f, 1.6f, 0.0f));
}

TEST_F(HitDetection, EveryStepOfAContactIsReportedAgain) {
    Attack({0.0f, 0.0f, 0.0f});
    Body("Enemy", {0.5f, 0.0f, 0.0f}, 4);
    PhysicsSteps(5);
    // The parentheses matter: this is five copies of 4, while braces would make the two elements 5
    // and 4.
    EXPECT_EQ(ReportedIds(), std::vector<std::int32_t>(5, 4));
}

TEST_F(HitDetection, ADisabledColliderReportsNothingUntilEnabledAgain) {
    AttackCollision& attack = Attack({0.0f, 0.0f, 0.0f});
    Body("Enemy", {0.5f, 0.0f, 0.0f}, 4);
    PhysicsSteps(1);
    attack.SetColliderEnable(false);
    EXPECT_FALSE(attack.Collider()->Enabled());
    PhysicsSteps(3);
    EXPECT_EQ(reports.size(), 1u);
    attack.SetColliderEnable(true);
    PhysicsSteps(2);
    // One report from before the pause, none from the three disabled steps and two after enabling
    // give 3. The boxes never move, so enabling alone has to bring the contact back.
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(HitDetection, ADisabledDamageableColliderIsNotReported) {
    Attack({0.0f, 0.0f, 0.0f});
    SceneObject& enemy = Body("Enemy", {0.5f, 0.0f, 0.0f}, 4);
    // Switching off the target's side has to be enough by itself, as the attack's box stays
    // enabled throughout.
    enemy.GetComponent<DamageableCollision>()->SetColliderEnable(false);
    PhysicsSteps(2);
    EXPECT_TRUE(reports.empty());
}

TEST_F(HitDetection, WithoutAHitCallbackContactsAreIgnoredAndACallbackMaySetAnother) {
    AttackCollision& attack = Attack({0.0f, 0.0f, 0.0f});
    Body("Enemy", {0.5f, 0.0f, 0.0f}, 4);
    // An empty callback replaces the recorder from Attack, so the contact still happens but has
    // nobody to tell.
    attack.Setup({});
    PhysicsSteps(2);
    EXPECT_TRUE(reports.empty());

    // A callback that replaces itself finishes its own call and the next step uses the new one.
    int first = 0;
    int second = 0;
    attack.Setup([&](IDamageable&, Vector3, Vector3) {
        ++first;
        // The inner lambda refers to the test's own local, not to the outer lambda, so it stays
        // valid once the outer one has been replaced. Step one raises first and step two raises
        // second.
        attack.Setup([&](IDamageable&, Vector3, Vector3) { ++second; });
    });
    PhysicsSteps(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(HitDetection, AReportedDamageableTakesDamageThroughItsCallback) {
    AttackCollision& attack = Attack({0.0f, 0.0f, 0.0f});
    Body("Enemy", {0.5f, 0.0f, 0.0f}, 6);
    // The attack deals no damage itself; the callback has to call TakeDamage, which leads to the
    // lambda Body installed and so into damage.
    attack.Setup([](IDamageable& target, Vector3, Vector3) { target.TakeDamage(12.5f); });
    PhysicsSteps(1);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0], std::make_pair(6.0f, 12.5f));
}

TEST_F(HitDetection, DamageBeforeSetupGoesNowhereAndTheIdIsZero) {
    SceneObject& object = SceneObject::Create("Enemy");
    auto& damageable = object.AddComponent<DamageableCollision>();
    EXPECT_EQ(damageable.DamageableId(), 0);
    damageable.TakeDamage(10.0f); // no callback: nothing happens, nothing throws

    std::vector<float> taken;
    damageable.Setup(42, [&](float amount) { taken.push_back(amount); });
    damageable.TakeDamage(3.0f);
    EXPECT_EQ(damageable.DamageableId(), 42);
    EXPECT_EQ(taken, std::vector<float>{3.0f});
}

// The shipped engine settings keep the sides apart: each attack layer meets only the other side.
class BattleLayerMatrix : public HitDetection {
protected:
    // If the catalogue fails to load, the assertion leaves SetUp before any settings are applied,
    // and GoogleTest skips the test body.
    void SetUp() override {
        ASSERT_TRUE(engine::Assets::LoadCatalog());
        engine::Layers::Apply(engine::EngineSettings::Load());
    }
};

TEST_F(BattleLayerMatrix, PublishedLayerNumbersMatchTheShippedNames) {
    // Ties the layer constants in code to the names in the settings, so renumbering a layer in
    // just one of the two places fails here.
    for (const BattleLayerName& entry : BattleLayerNames) {
        EXPECT_EQ(engine::Layers::NameToLayer(entry.Name), entry.Layer) << entry.Name;
    }
}

TEST_F(BattleLayerMatrix, OnlyTheTwoCrossSidePairsOfCharactersAndAttacksMeet) {
    struct Pair {
        int a;
        int b;
        bool meet;
    };
    // Default also meets itself, so the rule of two meeting pairs holds only among the character
    // and attack layers.
    const std::vector<Pair> pairs = {
        {BattleLayers::PlayerAttack, BattleLayers::Enemy, true},
        {BattleLayers::EnemyAttack, BattleLayers::Player, true},
        {BattleLayers::PlayerAttack, BattleLayers::Player, false},
        {BattleLayers::EnemyAttack, BattleLayers::Enemy, false},
        {BattleLayers::PlayerAttack, BattleLayers::EnemyAttack, false},
        {BattleLayers::PlayerAttack, BattleLayers::PlayerAttack, false},
        {BattleLayers::EnemyAttack, BattleLayers::EnemyAttack, false},
        {BattleLayers::Player, BattleLayers::Enemy, false},
        {BattleLayers::PlayerAttack, BattleLayers::Default, false},
        {BattleLayers::EnemyAttack, BattleLayers::Default, false},
        {BattleLayers::Default, BattleLayers::Default, true},
    };
    for (const Pair& pair : pairs) {
        // Both orders are asked, so a matrix entry set for one direction only would fail.
        EXPECT_EQ(engine::Layers::Collide(pair.a, pair.b), pair.meet) << pair.a << " - " << pair.b;
        EXPECT_EQ(engine::Layers::Collide(pair.b, pair.a), pair.meet) << pair.b << " - " << pair.a;
    }
}

TEST_F(BattleLayerMatrix, APlayerAttackReportsOnlyEnemiesAndAnEnemyAttackOnlyThePlayer) {
    // Both bodies sit 0.3 from the attack and overlap it, so position cannot explain a missing
    // report; only the layers can.
    Body("Player", {0.3f, 0.0f, 0.0f}, PlayerDamageableId, BattleLayers::Player);
    Body("Enemy", {-0.3f, 0.0f, 0.0f}, 20, BattleLayers::Enemy);
    AttackCollision& attack = Attack({0.0f, 0.0f, 0.0f}, BattleLayers::PlayerAttack);
    PhysicsSteps(1);
    EXPECT_EQ(ReportedIds(), std::vector<std::int32_t>{20});

    reports.clear();
    // The same attack changes sides while its box already overlaps both bodies, so the next step
    // has to judge the contacts by the new layer. Clearing reports first keeps the earlier enemy
    // hit out of the second check.
    attack.GetSceneObject().SetLayer(BattleLayers::EnemyAttack);
    PhysicsSteps(1);
    EXPECT_EQ(ReportedIds(), std::vector<std::int32_t>{PlayerDamageableId});
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
