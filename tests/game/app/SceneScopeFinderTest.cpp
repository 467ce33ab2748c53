/*
 * Checks which scope the finder picks for an asking scope: the first one in root order that sits
 * directly on a root object of the asker's scene and is not the asker, or null if there is none.
 * The tests build small scenes from probe scopes and compare addresses, so they tell apart scopes
 * of the same type. Roots line up in the order they are created until a sibling index changes.
 */
#include "game/app/SceneScopeFinder.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

using engine::SceneObject;
using engine::di::ContainerBuilder;
using engine::di::LifetimeScope;

// A scope that stays unbuilt, so the lookups below see nothing but the scene's shape.
class ProbeScope : public LifetimeScope {
protected:
    void Configure(ContainerBuilder&) override {}
    bool AutoBuild() const override { return false; }
};

class SceneScopeFinderTest : public enginetest::EngineFixture {
protected:
    // Creates the object without a parent, which makes it a root of the active scene. The scope
    // belongs to that object, so the reference is good only as long as the object lives.
    static ProbeScope& ScopeOnRoot(const char* name) {
        return SceneObject::Create(name).AddComponent<ProbeScope>();
    }
};

TEST_F(SceneScopeFinderTest, AnswersTheFirstScopeInRootOrderNotCreationOrder) {
    ProbeScope& first = ScopeOnRoot("Battle");
    ProbeScope& second = ScopeOnRoot("Hud");
    ProbeScope& window = ScopeOnRoot("Window");
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), &first);

    // The root order goes from Battle, Hud, Window to Hud, Battle, Window, so the answer changes
    // while the creation order stays the same.
    second.GetSceneObject().SetSiblingIndex(0);
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), &second);
}

TEST_F(SceneScopeFinderTest, NeverAnswersTheAskingScope) {
    ProbeScope& window = ScopeOnRoot("Window");
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), nullptr) << "alone in its scene";

    ProbeScope& main = ScopeOnRoot("Battle");
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), &main) << "the next root's scope";
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&main), &window) << "any other asker takes the first";

    // Window is still the first root, and its second scope wins over the one on Battle: only the
    // asking component is skipped, not its whole object.
    ProbeScope& sibling = window.GetSceneObject().AddComponent<ProbeScope>();
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), &sibling) << "a second scope on the same root";
}

TEST_F(SceneScopeFinderTest, IgnoresScopesBelowTheRootObjects) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    // Canvas is the first root but carries no scope itself, so a search that went down into
    // children would answer Panel's scope here.
    SceneObject::Create("Panel", &canvas).AddComponent<ProbeScope>();
    ProbeScope& window = ScopeOnRoot("Window");
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), nullptr);

    ProbeScope& main = ScopeOnRoot("Battle");
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), &main);
}

TEST_F(SceneScopeFinderTest, LooksOnlyInTheAskersScene) {
    ProbeScope& title = ScopeOnRoot("Title");
    engine::Scene& battle = GetEngine().CreateScene("Battle");
    // New roots go to the active scene, so this must come before Window is created; otherwise both
    // scopes would share a scene and find each other.
    GetEngine().SetActiveScene(battle);
    ProbeScope& window = ScopeOnRoot("Window");
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), nullptr)
        << "the other scene's scope is not taken";
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&title), nullptr);
}

TEST_F(SceneScopeFinderTest, NullOrDestroyedAskerFindsNothing) {
    // Gives the search a scope it could find, so the null answers below come from the asker and
    // not from an empty scene.
    ScopeOnRoot("Battle");
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(nullptr), nullptr);

    ProbeScope& window = ScopeOnRoot("Window");
    engine::detail::Pin keepMemory(window); // as a routine resumed after its owner's end would
    SceneObject::Destroy(window.GetSceneObject());
    // The destruction has to be complete before the lookup, which the assertion below confirms.
    Step();
    ASSERT_TRUE(window.IsDestroyed());
    EXPECT_EQ(SceneScopeFinder::FindSceneRootScope(&window), nullptr);
}

} // namespace
} // namespace Orrin::Game
