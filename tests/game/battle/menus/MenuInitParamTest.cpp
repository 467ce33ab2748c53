// The init params of the menus' cells hold the window's root they are placed under weakly: a param
// that outlives its window (a cell created as the scene closes) reads null instead of dangling.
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
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::SceneObject;

// The four params are different types. Each case hides its own type behind a function that takes a
// parent and returns a reader, so one test body serves them all.
struct ParentCase {
    const char* name;
    // Makes the param under `parent` and answers a reader of its Parent().
    std::function<std::function<engine::Transform*()>(engine::Transform*)> make;
};
// GoogleTest finds this function through the argument's namespace and uses it to print the case by
// its name in messages.
void PrintTo(const ParentCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuInitParamParent : public enginetest::EngineFixture,
                            public testing::WithParamInterface<ParentCase> {};

TEST_P(MenuInitParamParent, ReadsTheRootWhileItLivesAndNullAfter) {
    SceneObject& root = SceneObject::CreateUI("CardRoot");
    // The reader keeps the param itself, so the param goes on living after the root is destroyed
    // below.
    std::function<engine::Transform*()> parent = GetParam().make(&root.GetTransform());
    // Checked while the root lives, so that the null further down can only come from its
    // destruction and not from a param that never held a parent.
    EXPECT_EQ(parent(), &root.GetTransform());
    SceneObject::Destroy(root);
    // Gives the destruction its turn to run before the reader is asked again. A plain stored
    // pointer would still answer the old address here.
    Step();
    EXPECT_EQ(parent(), nullptr);
}

// Captures a copy of the param and calls Parent() at each read. Storing the pointer once would
// keep the old address and make the test check nothing.
template <class Param> std::function<engine::Transform*()> ReaderOf(Param param) {
    return [param] { return param.Parent(); };
}

// Only the parent matters in these rows; the other arguments just complete the constructors. A new
// cell param with a parent gets its own row here, and its name becomes the test's name, so it must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Params, MenuInitParamParent,
    testing::Values(ParentCase{"LevelUpMenuItem",
                               [](engine::Transform* p) {
                                   return ReaderOf(LevelUpMenuItemInitParam(0, p, "Max HP", "icon/Hp"));
                               }},
                    ParentCase{
                        "SelectCard",
                        [](engine::Transform* p) {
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
