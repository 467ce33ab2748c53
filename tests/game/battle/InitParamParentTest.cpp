// The init params that place an element under a canvas locator or a window's root hold it weakly: a
// param that outlives its parent (an attack or a cell created as the scene closes) reads null
// instead of dangling.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/menus/levelup/ILevelUpMenuItemFactory.h"
#include "game/battle/menus/mergecard/IMergeCardFactory.h"
#include "game/battle/menus/readcard/IReadCardFactory.h"
#include "game/battle/menus/selectcard/ISelectCardFactory.h"
#include "game/battle/units/damagetext/IDamageTextFactory.h"
#include "game/battle/units/enemyattack/IEnemyAttackFactory.h"
#include "game/battle/units/hiteffect/IHitEffectFactory.h"
#include "game/battle/units/player/IPlayerFactory.h"
#include "game/battle/units/playerattack/IPlayerAttackFactory.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::SceneObject;

struct ParentCase {
    // Doubles as the generated test's suffix through the lambda at the end of the suite below, so
    // it has to be unique among the rows and keep to characters that googletest accepts in a test
    // name.
    const char* name;
    // Makes the param under `parent` and answers a reader of its Parent().
    std::function<std::function<engine::Transform*()>(engine::Transform*)> make;
};
// googletest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ParentCase& c, std::ostream* os) {
    *os << c.name;
}

class InitParamParent : public enginetest::EngineFixture, public testing::WithParamInterface<ParentCase> {};

// Takes one reader through both halves of the parent's life. The reader is made while the locator
// lives and is not made again, so the null at the end comes from the param noticing the
// destruction and not from a null passed in.
TEST_P(InitParamParent, ReadsTheParentWhileItLivesAndNullAfter) {
    SceneObject& locator = SceneObject::CreateUI("Locator");
    std::function<engine::Transform*()> parent = GetParam().make(&locator.GetTransform());
    EXPECT_EQ(parent(), &locator.GetTransform());
    SceneObject::Destroy(locator);
    // Destroy only marks the locator; the frame run here finishes the job. Reading before it would
    // test a parent that still exists.
    Step();
    EXPECT_EQ(parent(), nullptr);
}

// Erases the param's type so that one test body serves every row. The param is taken by value and
// copied into the closure, which is what lets it outlive the factory call that made it. The
// closure is not mutable, so Parent() has to be callable on a const param.
template <class Param> std::function<engine::Transform*()> ReaderOf(Param param) {
    return [param] { return param.Parent(); };
}

// One row for each init param type that takes a parent. To cover another type, add a row whose
// lambda builds it from `p`; the test body needs no change.
INSTANTIATE_TEST_SUITE_P(
    Params, InitParamParent,
    testing::Values(ParentCase{"Player", [](engine::Transform* p) { return ReaderOf(PlayerInitParam(p)); }},
                    ParentCase{"PlayerAttack",
                               [](engine::Transform* p) {
                                   // Apart from `p`, the arguments only satisfy the constructor:
                                   // the test reads nothing but Parent(), so their values have no
                                   // bearing on the result.
                                   return ReaderOf(PlayerAttackInitParam(
                                       p, "attack/Sword", 1.0f, 12.0f, AttackType::Single, MoveType::Straight,
                                       SoundEffectId::SE_ThrowWeapon));
                               }},
                    ParentCase{"EnemyAttack",
                               [](engine::Transform* p) {
                                   return ReaderOf(EnemyAttackInitParam(p, "enemy/Attack", 4.0f));
                               }},
                    ParentCase{"HitEffect",
                               [](engine::Transform* p) {
                                   return ReaderOf(HitEffectInitParam(p, {1.0f, 2.0f, 5.0f}, "effect/Hit"));
                               }},
                    ParentCase{"LevelUpMenuItem",
                               [](engine::Transform* p) {
                                   return ReaderOf(LevelUpMenuItemInitParam(0, p, "Max HP", "icon/Hp"));
                               }},
                    ParentCase{
                        "SelectCard",
                        [](engine::Transform* p) {
                            // The leading null is enough here because this test reads only the
                            // parent back from the param.
                            return ReaderOf(SelectCardInitParam(nullptr, 0, p, {1.5f, 1.5f, 1.5f}, false));
                        }},
                    ParentCase{"ReadCard",
                               [](engine::Transform* p) {
                                   return ReaderOf(ReadCardInitParam(nullptr, 0, p, engine::Vector3::One()));
                               }},
                    ParentCase{"MergeCard",
                               [](engine::Transform* p) {
                                   return ReaderOf(MergeCardInitParam(nullptr, 0, p, engine::Vector3::One()));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle
