/*
 * Runs LifetimeScope components through their life in a live engine: building a container when the
 * object becomes active or starts, injecting scene components, starting entry points, and
 * disposing on destroy, unload or shutdown. The test types append to one shared log, calls, and
 * the expectations compare that log as a whole, so both order and absence count. A battle scope
 * with a window scope beneath it covers the normal path, a scene with nested scopes covers
 * unloading, and a component with an unregistered dependency covers a failed build.
 */
#include "engine/di/LifetimeScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/di/RootScope.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace ditest::lifetime {

using engine::CancellationToken;
using engine::Ref;
using engine::SceneObject;
using engine::Task;
using engine::di::ContainerBuilder;
using engine::di::Deps;
using engine::di::Lifetime;
using engine::di::LifetimeScope;
using engine::di::Resolver;
using engine::di::RootScope;

// Shared by the whole namespace and not reset by itself; the LifetimeScopes constructor clears it
// for each test.
std::vector<std::string> calls;

struct PhaseState {};
struct DeckState {};
struct SpeedState {};
struct MergeListState {};
class SpeedView : public engine::Component {};
class PickupView : public engine::Component {};

class SpeedPresenter : public engine::Object {
public:
    using InjectDeps = Deps<SpeedView, SpeedState>;
    SpeedPresenter(SpeedView&, SpeedState&) { calls.push_back("SpeedPresenter"); }
    void Dispose() { calls.push_back("SpeedPresenter disposed"); }
};
class PickupPresenter : public engine::Object {
public:
    using InjectDeps = Deps<PickupView, DeckState>;
    PickupPresenter(PickupView&, DeckState&) { calls.push_back("PickupPresenter"); }
    void Dispose() { calls.push_back("PickupPresenter disposed"); }
};

struct ICanvas {
    virtual ~ICanvas() = default;
};
// Holds the presenters of the views it carries: injecting it makes them.
class MainCanvas : public engine::Component, public ICanvas {
public:
    // Resolving here makes the presenters in this order, which puts SpeedPresenter before
    // PickupPresenter in the log and, reversed, in disposal.
    void InjectFields(Resolver& resolver) {
        calls.push_back("canvas InjectFields");
        speed = &resolver.Resolve<SpeedPresenter>();
        pickup = &resolver.Resolve<PickupPresenter>();
    }
    void Dispose() { calls.push_back("canvas disposed"); } // a scene instance: never called
    SpeedPresenter* speed = nullptr;
    PickupPresenter* pickup = nullptr;
};

class BattleEntry : public engine::Object {
public:
    using InjectDeps = Deps<PhaseState, ICanvas>;
    // Taking ICanvas rather than MainCanvas makes the entry depend on the interface key, the one
    // key the canvas is registered under.
    BattleEntry(PhaseState&, ICanvas& canvas) : canvas(&canvas) { calls.push_back("BattleEntry"); }
    void InjectFields(Resolver& resolver) { deck = &resolver.Resolve<DeckState>(); }
    Task<void> StartAsync(CancellationToken token) {
        calls.push_back("BattleEntry StartAsync");
        token_ = token;
        co_return;
    }
    void Dispose() { calls.push_back("BattleEntry disposed"); }
    ICanvas* canvas;
    DeckState* deck = nullptr;
    CancellationToken token_;
};

class BattleScope : public LifetimeScope {
public:
    // Has to be set before the object becomes active, because activation runs Configure(), which
    // dereferences it.
    MainCanvas* canvas = nullptr;

protected:
    void Configure(ContainerBuilder& builder) override {
        // This only registers; the canvas is injected after Configure() has returned, which is why
        // its presenters may be registered further down.
        builder.RegisterComponent(*canvas).As<ICanvas>();
        builder.Register<PhaseState>(Lifetime::Singleton);
        builder.Register<DeckState>(Lifetime::Singleton);
        builder.RegisterComponent(*canvas->GetComponent<SpeedView>());
        builder.Register<SpeedState>(Lifetime::Singleton);
        builder.Register<SpeedPresenter>(Lifetime::Singleton);
        builder.RegisterComponent(*canvas->GetComponent<PickupView>());
        builder.Register<PickupPresenter>(Lifetime::Singleton);
        builder.Register<MergeListState>(Lifetime::Singleton);
        builder.RegisterEntryPoint<BattleEntry>();
    }
};

// A window's scope: builds when it starts, under the first scope on a root of its scene.
class WindowPresenter : public engine::Object {
public:
    using InjectDeps = Deps<MergeListState>;
    explicit WindowPresenter(MergeListState& state) : state(&state) { calls.push_back("WindowPresenter"); }
    void Dispose() { calls.push_back("WindowPresenter disposed"); }
    MergeListState* state;
};
class WindowEntry : public engine::Object {
public:
    // Resolving the presenter here makes it during the build, ahead of StartAsync(); otherwise it
    // would not exist until something asked for it.
    void InjectFields(Resolver& resolver) { presenter = &resolver.Resolve<WindowPresenter>(); }
    Task<void> StartAsync(CancellationToken) {
        calls.push_back("WindowEntry StartAsync");
        co_return;
    }
    void Dispose() {}
    WindowPresenter* presenter = nullptr;
};
class WindowScope : public LifetimeScope {
protected:
    void Configure(ContainerBuilder& builder) override {
        builder.Register<WindowPresenter>(Lifetime::Scoped);
        builder.RegisterEntryPoint<WindowEntry>();
    }
    // Takes the first root that carries a LifetimeScope. The window's own root would match as
    // well, so the battle scope's object must come earlier among the roots.
    LifetimeScope* FindParent() override {
        for (SceneObject* root : GetSceneObject().GetScene().Roots()) {
            if (auto* scope = root->GetComponent<LifetimeScope>()) {
                return scope;
            }
        }
        return nullptr;
    }
    // Turns off the build on activation, so the window builds in OnStart(), when the battle scope
    // it looks for already exists.
    bool AutoBuild() const override { return false; }
    void OnStart() override {
        calls.push_back("window OnStart");
        Build();
    }
};
class UpdateProbe : public engine::Component {
protected:
    void OnUpdate() override {
        if (!updated_) {
            calls.push_back("first OnUpdate");
        }
        updated_ = true;
    }
    bool updated_ = false;
};

class LifetimeScopes : public enginetest::EngineFixture {
protected:
    LifetimeScopes() { calls.clear(); }
    // The battle scene as its template builds it: the canvas first, then the scope, wired, then active.
    BattleScope& BuildBattle() {
        SceneObject& canvasObject = SceneObject::Create("MainCanvas");
        canvasObject.AddComponent<SpeedView>();
        canvasObject.AddComponent<PickupView>();
        auto& canvas = canvasObject.AddComponent<MainCanvas>();
        // Created inactive: with the default AutoBuild() the scope would otherwise build inside
        // AddComponent(), before canvas is set.
        SceneObject& scopeObject = SceneObject::Create("BattleScope", nullptr, false);
        auto& scope = scopeObject.AddComponent<BattleScope>();
        scope.canvas = &canvas;
        scopeObject.SetActive(true);
        return scope;
    }
};

TEST_F(LifetimeScopes, BattleShapedScopeInjectsSceneInstancesBeforeItsEntryPointStarts) {
    BattleScope& battle = BuildBattle();
    SceneObject& windowObject = SceneObject::Create("CarryOverWindow");
    windowObject.AddComponent<WindowScope>();
    windowObject.AddComponent<UpdateProbe>();
    // No Step() has run yet: activation alone built the container and injected the canvas, while
    // the entry point is made but not started.
    ASSERT_TRUE(battle.IsBuilt());
    EXPECT_EQ(calls, (std::vector<std::string>{"canvas InjectFields", "SpeedPresenter", "PickupPresenter",
                                               "BattleEntry"}));

    // One frame is enough for the whole chain: the window builds in its OnStart(), and its entry
    // point still starts before the first update.
    Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"canvas InjectFields", "SpeedPresenter", "PickupPresenter",
                                        "BattleEntry", "BattleEntry StartAsync", "window OnStart",
                                        "WindowPresenter", "WindowEntry StartAsync", "first OnUpdate"}))
        << "each entry point starts in the first start pass after its build";

    Resolver& resolver = battle.GetResolver();
    auto* canvas = battle.canvas;
    EXPECT_EQ(&resolver.Resolve<ICanvas>(), static_cast<ICanvas*>(canvas));
    auto& entry = resolver.Resolve<BattleEntry>();
    EXPECT_EQ(entry.canvas, static_cast<ICanvas*>(canvas));
    EXPECT_EQ(entry.deck, &resolver.Resolve<DeckState>());
    EXPECT_EQ(canvas->speed, &resolver.Resolve<SpeedPresenter>());
    auto* window = windowObject.GetComponent<WindowScope>();
    EXPECT_EQ(window->GetScope()->Parent(), battle.GetScope());
    EXPECT_EQ(window->GetResolver().Resolve<WindowPresenter>().state, &resolver.Resolve<MergeListState>())
        << "the window shares the battle's state";

    // Copied out first, because the entry is disposed together with its scope and must not be read
    // after the destroy.
    CancellationToken token = entry.token_;
    calls.clear();
    SceneObject::Destroy(battle.GetSceneObject());
    Step();
    EXPECT_TRUE(token.IsCancellationRequested());
    // Disposal runs the child scope first, then goes in reverse order of creation: BattleEntry was
    // made last, so it precedes the two presenters. WindowEntry has an empty Dispose() and leaves
    // no trace, and the absence of a canvas entry shows that the canvas was left alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"WindowPresenter disposed", "BattleEntry disposed",
                                               "PickupPresenter disposed", "SpeedPresenter disposed"}))
        << "the window scope ends first; scene instances are not disposed";
    EXPECT_EQ(window->GetScope(), nullptr) << "the window's scope ended with its parent's";
    window->Build();
    EXPECT_EQ(window->GetScope(), nullptr) << "a scope builds once";
}

class View : public engine::Component {
public:
    std::string name;

protected:
    void OnDestroy() override { calls.push_back(name + " destroyed"); }
};
class ViewPresenter : public engine::Object {
public:
    using InjectDeps = Deps<View>;
    // Copies the name, so that Dispose() can still report it when the view is already gone.
    explicit ViewPresenter(View& view) : view_(view), name_(view.name) {}
    // A scope that outlived its view would log the extra words, and the exact comparisons in the
    // unload test would fail.
    void Dispose() { calls.push_back(name_ + " presenter disposed" + (view_ ? "" : " after its view")); }

private:
    Ref<View> view_;
    std::string name_;
};
class SceneScope : public LifetimeScope {
public:
    View* view = nullptr;

protected:
    void Configure(ContainerBuilder& builder) override {
        builder.RegisterComponent(*view);
        builder.Register<ViewPresenter>(Lifetime::Scoped);
    }
};

TEST_F(LifetimeScopes, SceneUnloadEndsItsScopesBeforeDestroyingItsObjects) {
    auto makeView = [](std::string name) -> View& {
        auto& view = SceneObject::Create(name).AddComponent<View>();
        view.name = std::move(name);
        return view;
    };
    auto makeScope = [](View& view) -> SceneScope& {
        SceneObject& object = SceneObject::Create("Scope", nullptr, false);
        auto& scope = object.AddComponent<SceneScope>();
        scope.view = &view;
        object.SetActive(true);
        // Presenters are made on first use, so without this request there would be nothing to
        // dispose.
        scope.GetResolver().Resolve<ViewPresenter>();
        return scope;
    };
    View& stay = makeView("stay");
    makeScope(stay);

    engine::Scene& battle = GetEngine().CreateScene("Battle");
    // New objects go to the active scene, so what is created from here on belongs to Battle, while
    // stay remains in the first scene.
    GetEngine().SetActiveScene(battle);
    // The views are roots ahead of the scope, so they are destroyed first in the unload.
    View& view = makeView("battle");
    View& element = makeView("element");
    SceneScope& scope = makeScope(view);
    // The child registers its own View and ViewPresenter, which shadow the parent's, so its
    // presenter gets element and not the battle view.
    engine::di::Scope& elementScope = scope.GetResolver().CreateScope([&](ContainerBuilder& builder) {
        builder.RegisterInstance(element);
        builder.Register<ViewPresenter>(Lifetime::Scoped);
    });
    elementScope.AddTo(element);
    elementScope.GetResolver().Resolve<ViewPresenter>();

    GetEngine().UnloadScene(battle);
    Step();
    // Child scope, parent scope, then the views in root order. No entry mentions stay, so the
    // unload kept to its own scene.
    EXPECT_EQ(calls, (std::vector<std::string>{"element presenter disposed", "battle presenter disposed",
                                               "battle destroyed", "element destroyed"}));
    calls.clear();
    Shutdown();
    EXPECT_EQ(calls, (std::vector<std::string>{"stay presenter disposed", "stay destroyed"}))
        << "engine shutdown unloads the remaining scenes the same way";
}

struct Missing {};
class NeedyCanvas : public engine::Component {
public:
    void InjectFields(Resolver& resolver) { resolver.Resolve<Missing>(); }
};
class FailingScope : public LifetimeScope {
protected:
    void Configure(ContainerBuilder& builder) override {
        builder.RegisterComponent(*GetSceneObject().GetComponent<NeedyCanvas>());
    }
};

TEST_F(LifetimeScopes, BuildFailureIsLoggedWithTheChainAndLeavesNoScope) {
    engine::LogCapture capture;
    SceneObject& object = SceneObject::Create("Broken", nullptr, false);
    object.AddComponent<NeedyCanvas>();
    auto& scope = object.AddComponent<FailingScope>();
    // The build failure must not escape from SetActive(); it ends up as one log entry instead.
    object.SetActive(true);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error,
                            "cannot resolve ditest::lifetime::Missing: ditest::lifetime::NeedyCanvas -> "
                            "ditest::lifetime::Missing"),
              1u);
    EXPECT_FALSE(scope.IsBuilt());
    // A half-built scope left attached would count as a child of the root, so zero shows that it
    // was taken down.
    EXPECT_EQ(RootScope::Get().ChildCount(), 0u);
}

} // namespace ditest::lifetime
