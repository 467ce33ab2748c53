/*
 * Checks when a window's child scope builds and which scope becomes its parent. A main scope
 * builds on creation, while a window scope waits for the first engine step and then looks for a
 * parent among the root objects of its own scene, falling back to the application's root scope.
 * Build and update moments are recorded through one shared list, so their order can be compared.
 */
#include "game/app/ChildLifetimeScopeBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/RootScope.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

using engine::SceneObject;
using engine::di::ContainerBuilder;
using engine::di::Deps;
using engine::di::Lifetime;
using engine::di::LifetimeScope;
using engine::di::RootScope;

struct SharedState {};

// Keeps the address of the injected state, so a test can tell whether it came from the main
// scope's singleton or from another instance.
class WindowPresenter : public engine::Object {
public:
    using InjectDeps = Deps<SharedState>;
    explicit WindowPresenter(SharedState& state) : state(&state) {}
    SharedState* state;
};

// The scene's main scope: builds as soon as it is created and holds what its windows share.
class MainScope : public LifetimeScope {
protected:
    void Configure(ContainerBuilder& builder) override { builder.Register<SharedState>(Lifetime::Singleton); }
};

class WindowScope : public ChildLifetimeScopeBase {
public:
    // AddComponent creates the scope without arguments, so the list is reached through a static
    // pointer. While it is null, building records nothing.
    static inline std::vector<std::string>* calls = nullptr;

protected:
    void Configure(ContainerBuilder& builder) override {
        if (calls) {
            calls->push_back("window built");
        }
        builder.Register<WindowPresenter>(Lifetime::Scoped);
    }
};

class FirstUpdateProbe : public engine::Component {
protected:
    void OnUpdate() override {
        if (WindowScope::calls && !seen_) {
            WindowScope::calls->push_back("first update");
        }
        // Set on the first update whether or not a list is attached, so later frames add no
        // further entry.
        seen_ = true;
    }
    bool seen_ = false;
};

class ChildScopes : public enginetest::EngineFixture {
protected:
    ChildScopes() { WindowScope::calls = &calls; }
    // The list is a member of this fixture and is destroyed before the base fixture is, so the
    // pointer must be cleared here.
    ~ChildScopes() override { WindowScope::calls = nullptr; }

    static MainScope& MainOnRoot(const char* name = "BattleScope") {
        return SceneObject::Create(name).AddComponent<MainScope>();
    }

    std::vector<std::string> calls;
};

TEST_F(ChildScopes, BuildsWhenItStartsUnderAMainScopeMadeAfterIt) {
    // The window's root comes first in the scene, and the main scope does not exist yet.
    SceneObject& windowObject = SceneObject::Create("GameOverPanel");
    auto& window = windowObject.AddComponent<WindowScope>();
    // Shares the window's object, so the recorded order shows that the scope is built before its
    // neighbour's first update.
    windowObject.AddComponent<FirstUpdateProbe>();
    EXPECT_FALSE(window.IsBuilt()) << "no build when its object is created";
    MainScope& main = MainOnRoot();
    ASSERT_TRUE(main.IsBuilt());
    EXPECT_FALSE(window.IsBuilt());

    Step();
    ASSERT_TRUE(window.IsBuilt());
    EXPECT_EQ(calls, (std::vector<std::string>{"window built", "first update"}));
    EXPECT_EQ(window.GetScope()->Parent(), main.GetScope()) << "it joins the main scope, not itself";
    // The window scope registers no SharedState itself, so resolving the presenter has to take it
    // from the parent. Equal addresses prove it is the same instance.
    EXPECT_EQ(window.GetResolver().Resolve<WindowPresenter>().state,
              &main.GetResolver().Resolve<SharedState>());
}

TEST_F(ChildScopes, WithoutAnotherRootScopeInItsSceneBuildsUnderTheApplicationRoot) {
    MainOnRoot("TitleScope"); // in the first scene only
    engine::Scene& battle = GetEngine().CreateScene("Battle");
    GetEngine().SetActiveScene(battle);
    SceneObject& canvas = SceneObject::Create("Canvas");
    SceneObject::Create("Panel", &canvas).AddComponent<MainScope>(); // not on a root: not a parent
    auto& nested = SceneObject::Create("MergeList", &canvas).AddComponent<WindowScope>();
    // Switching the active scene puts DeckList into Shop, while MergeList stays in Battle under
    // the canvas. Neither scene has a main scope on a root object, and the one on TitleScope
    // belongs to a different scene.
    GetEngine().SetActiveScene(GetEngine().CreateScene("Shop"));
    auto& onRoot = SceneObject::Create("DeckList").AddComponent<WindowScope>(); // alone in its scene

    Step();
    for (WindowScope* window : {&onRoot, &nested}) {
        ASSERT_TRUE(window->IsBuilt()) << window->GetSceneObject().Name();
        EXPECT_EQ(window->GetScope()->Parent(), &RootScope::Get()) << window->GetSceneObject().Name();
    }
}

} // namespace
} // namespace Orrin::Game
