/*
 * Runs real scopes inside the engine fixture to pin down how a scope tears itself down and in
 * which frame its entry points start. The helper types append their lifecycle events to one shared
 * log, and the tests compare that log, or a part of it, with an expected sequence. The log
 * outlives a single test, so the fixture empties it before each one. Time moves only when a test
 * calls Step or Steps, which ties each expected entry to a known frame.
 */
#include "engine/di/Scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/di/RootScope.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace ditest::scope {

using engine::CancellationToken;
using engine::Ref;
using engine::SceneObject;
using engine::Task;
using engine::di::ContainerBuilder;
using engine::di::Deps;
using engine::di::Lifetime;
using engine::di::RootScope;
using engine::di::Scope;

// Lives at namespace scope because destructors and capture-free lambdas append to it without
// holding a reference to any fixture.
std::vector<std::string> calls;

struct C {
    void Dispose() { calls.push_back("C"); }
    ~C() { calls.push_back("~C"); }
};
// Needs C at construction, so C is created before A even though the first test registers A ahead
// of it.
struct A {
    using InjectDeps = Deps<C>;
    explicit A(C&) {}
    void Dispose() { calls.push_back("A"); }
    ~A() { calls.push_back("~A"); }
};
struct B {
    void Dispose() { calls.push_back("B"); }
    ~B() { calls.push_back("~B"); }
};
// Has no Dispose method, so its destructor entry is the one trace it can leave in the log at scope
// end.
struct NoDispose {
    ~NoDispose() { calls.push_back("~NoDispose"); }
};
struct Kept {
    void Dispose() { calls.push_back("Kept"); } // handed in: never disposed by the scope
};
// N keeps the entries of the two child scopes apart, which lets the log show which child ended
// first.
template <int N> struct ChildThing {
    void Dispose() { calls.push_back("child" + std::to_string(N)); }
    ~ChildThing() { calls.push_back("~child" + std::to_string(N)); }
};

// Depends on A and then B, and A pulls in C, so building this one object creates C, A, B and then
// itself. That chain fixes the disposal order expected in the first test.
class EntryPoint : public engine::Object {
public:
    using InjectDeps = Deps<A, B>;
    EntryPoint(A&, B&) { calls.push_back("EntryPoint made"); }
    Task<void> StartAsync(CancellationToken token) {
        calls.push_back("StartAsync");
        // The subscription is kept in a member because the coroutine finishes at once; a local
        // would be destroyed at co_return, long before the scope cancels the token.
        cancelled_ = token.Register([] { calls.push_back("token"); });
        co_return;
    }
    void Dispose() { calls.push_back("EntryPoint"); }

private:
    engine::Subscription cancelled_;
};

class ScopeEnd : public enginetest::EngineFixture {
protected:
    ScopeEnd() { calls.clear(); }
};

TEST_F(ScopeEnd, CancelsThenEndsChildrenNewestFirstThenDisposesNewestCreationFirst) {
    auto kept = std::make_shared<Kept>();
    // Registration order is B, NoDispose, EntryPoint, A, C, while creation order is C, A, B,
    // EntryPoint. A teardown that followed registration order would therefore fail the comparison
    // below.
    Scope& scope = RootScope::Get().GetResolver().CreateScope([&](ContainerBuilder& builder) {
        builder.RegisterInstance(kept);
        builder.Register<B>(Lifetime::Scoped);
        builder.Register<NoDispose>(Lifetime::Scoped);
        builder.RegisterEntryPoint<EntryPoint>();
        builder.Register<A>(Lifetime::Singleton);
        builder.Register<C>(Lifetime::Singleton);
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"EntryPoint made"})) << "entry points are made at build";
    Step();
    ASSERT_EQ(calls.back(), "StartAsync");
    // No other type depends on NoDispose, so this first Resolve is what creates it. It becomes the
    // newest instance and its destructor comes first among those of the scope's own instances.
    scope.GetResolver().Resolve<NoDispose>();
    scope.GetResolver()
        .CreateScope([](ContainerBuilder& builder) { builder.Register<ChildThing<1>>(Lifetime::Scoped); })
        .GetResolver()
        .Resolve<ChildThing<1>>();
    scope.GetResolver()
        .CreateScope([](ContainerBuilder& builder) { builder.Register<ChildThing<2>>(Lifetime::Scoped); })
        .GetResolver()
        .Resolve<ChildThing<2>>();
    // The Ref observes the entry point across the end of the scope; the check after Dispose relies
    // on it turning false.
    Ref<EntryPoint> entryPoint(scope.GetResolver().Resolve<EntryPoint>());
    EXPECT_EQ(scope.ChildCount(), 2u);
    // Drops the build and start entries so that the comparison covers the teardown alone.
    calls.clear();

    // The Dispose calls form one complete pass in reverse creation order before the scope's own
    // destructors run, so a Dispose may still use the objects it depends on. The second call must
    // add nothing, as the exact comparison would reject a repeated entry. Kept has no entry
    // because it was handed in as an instance.
    scope.Dispose();
    scope.Dispose();
    // Created in the order C, A, B, EntryPoint (at build), NoDispose (later).
    EXPECT_EQ(calls, (std::vector<std::string>{"token", "child2", "~child2", "child1", "~child1",
                                               "EntryPoint", "B", "A", "C", "~NoDispose", "~B", "~A", "~C"}));
    EXPECT_FALSE(entryPoint)
        << "an Object instance reads destroyed at scope end; its memory waits for the sweep";
    EXPECT_TRUE(scope.IsDestroyed());
    EXPECT_EQ(RootScope::Get().ChildCount(), 0u) << "an ended child leaves its parent";
}

// Handed to the element scope as an existing instance, so the flag turns true only when the
// presenter calls Dispose on it.
struct ElementState {
    void Dispose() { disposed = true; }
    bool disposed = false;
};
struct InitParam {
    int id = 0;
};
// Registered once in the parent scope. Its counter reaches 2 only if the presenters in both child
// scopes receive the same instance.
struct SharedState {
    int presenters = 0;
};
class ElementView : public engine::Component {};

class ElementPresenter : public engine::Object {
public:
    using InjectDeps = Deps<ElementView, ElementState, InitParam, SharedState>;
    ElementPresenter(ElementView& view, ElementState& state, InitParam& param, SharedState& shared)
        : view_(view), state_(state), id_(param.id) {
        ++shared.presenters;
    }
    // Disposes the state itself because the scope leaves handed-in instances alone; without this
    // call firstState->disposed would stay false.
    void Dispose() {
        calls.push_back("presenter " + std::to_string(id_) + " disposed");
        state_.Dispose();
    }

private:
    Ref<ElementView> view_;
    // A plain reference, valid while a shared_ptr to the state is held. The test keeps one in the
    // pair returned by spawn, which also lets it read the flag after the scope has ended.
    ElementState& state_;
    int id_;
};

TEST_F(ScopeEnd, ElementScopeEndsWithItsViewAtTheEndOfThatFrame) {
    Scope& battle = RootScope::Get().GetResolver().CreateScope(
        [](ContainerBuilder& builder) { builder.Register<SharedState>(Lifetime::Singleton); });
    // What an element factory does: view, state, then a child scope with the presenter.
    auto spawn = [&](int id) {
        SceneObject& object = SceneObject::Create("Element" + std::to_string(id));
        auto& view = object.AddComponent<ElementView>();
        auto state = std::make_shared<ElementState>();
        Scope& element = battle.GetResolver().CreateScope([&](ContainerBuilder& builder) {
            // Each child scope gets its own InitParam, so the two presenters log different ids
            // although both are registered the same way.
            builder.RegisterInstance(std::make_shared<InitParam>(InitParam{id}));
            builder.RegisterInstance(view);
            builder.RegisterInstance(state);
            builder.Register<ElementPresenter>(Lifetime::Scoped);
        });
        // Ties the scope's life to the view: destroying the view's object then ends the scope
        // without an explicit Dispose.
        element.AddTo(view);
        // Registering a Scoped type does not create it. Without this Resolve there would be no
        // presenter to count or to dispose.
        element.GetResolver().Resolve<ElementPresenter>();
        return std::make_pair(&object, state);
    };
    auto [first, firstState] = spawn(1);
    auto [second, secondState] = spawn(2);
    EXPECT_EQ(battle.GetResolver().Resolve<SharedState>().presenters, 2);
    EXPECT_EQ(battle.ChildCount(), 2u);

    SceneObject::Destroy(*first);
    EXPECT_TRUE(calls.empty()) << "destruction is deferred to the end of the frame";
    Step();
    // The exact match also shows that the second element's scope was left running.
    EXPECT_EQ(calls, (std::vector<std::string>{"presenter 1 disposed"}));
    EXPECT_TRUE(firstState->disposed);
    EXPECT_FALSE(secondState->disposed);
    EXPECT_EQ(battle.ChildCount(), 1u);

    // The parent ending first ends the remaining element scope; the view's destruction later is quiet.
    battle.Dispose();
    EXPECT_EQ(calls.back(), "presenter 2 disposed");
    // The scope tied to this view has already ended with its parent, so the log must stay at two
    // entries: one for each presenter.
    SceneObject::Destroy(*second);
    Step();
    EXPECT_EQ(calls.size(), 2u);
}

class Starter : public engine::Object {
public:
    // Logs once before and once after a suspension, so the test can tell the start itself from the
    // resumption one frame later.
    Task<void> StartAsync(CancellationToken token) {
        calls.push_back("StartAsync");
        co_await engine::NextFrame(token);
        calls.push_back("after a frame");
    }
    void Dispose() {}
};
// Suspends before throwing, so the error arises when the routine is resumed in a later frame and
// not inside the call that started it.
class Failing : public engine::Object {
public:
    Task<void> StartAsync(CancellationToken) {
        co_await engine::NextFrame();
        throw engine::Error("the battle data is missing");
    }
    void Dispose() {}
};
class SiblingView : public engine::Component {
protected:
    void OnStart() override { calls.push_back("sibling OnStart"); }
};

TEST_F(ScopeEnd, CodeScopeEntryPointsStartOnceInTheFirstStartPassAfterTheBuild) {
    engine::LogCapture capture;
    auto configure = [](ContainerBuilder& builder) {
        builder.RegisterEntryPoint<Starter>();
        builder.RegisterEntryPoint<Failing>();
    };
    // Both scopes use the same registrations, but the second is disposed before any frame runs.
    // Its Starter and Failing must therefore leave no start entry and no logged error.
    Scope& started = RootScope::Get().GetResolver().CreateScope(configure);
    Scope& endedEarly = RootScope::Get().GetResolver().CreateScope(configure);
    // Created after the scopes, so its OnStart is expected behind the entry point's start within
    // the same pass.
    SceneObject::Create("Sibling").AddComponent<SiblingView>();
    endedEarly.Dispose();
    EXPECT_TRUE(calls.empty()) << "not at build";
    Step();
    // Must be an ASSERT: the next check forms calls.begin() + 2, which needs at least two entries.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 2),
              (std::vector<std::string>{"StartAsync", "sibling OnStart"}))
        << "once, for the scope still alive, in the start pass, in build order with the components";
    // The second frame resumes both routines of the surviving scope: Starter logs its second entry
    // and Failing throws. The error count of 1 thus also proves that the disposed scope's copy
    // never ran.
    Step();
    EXPECT_EQ(calls.back(), "after a frame");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "the battle data is missing"), 1u)
        << "a failed start is logged as an unhandled routine error, once";
    started.Dispose();
}

// The same start rule for the three kinds of scope: each records the frame its entry point starts
// in, beside a component created at the same moment and the platform event posted then.
std::string InFrame(const std::string& what) {
    return what + " " + std::to_string(engine::Time::FrameCount());
}
// Kind indexes the names array, so it must be 0, 1 or 2. Each value is a distinct type, which
// gives every kind of scope its own entry point.
template <int Kind> class KindEntry : public engine::Object {
public:
    Task<void> StartAsync(CancellationToken) {
        static const char* const names[] = {"root", "code", "lifetime"};
        calls.push_back(InFrame(names[Kind]));
        co_return;
    }
    void Dispose() {}
};
// The component form of a scope: it supplies its registrations through Configure and is built by
// being added to a scene object.
class EntryLifetimeScope : public engine::di::LifetimeScope {
protected:
    void Configure(ContainerBuilder& builder) override { builder.RegisterEntryPoint<KindEntry<2>>(); }
};
class StartProbe : public engine::Component {
protected:
    void OnStart() override { calls.push_back(InFrame("component OnStart")); }
};

enum class BuiltIn { Update, FixedStep, Input };

class ScopeBuilder : public engine::Component {
public:
    explicit ScopeBuilder(BuiltIn when) : when_(when) {}
    // Builds the root, code and lifetime scopes and then the probe component, in the order in
    // which their starts are expected. The pause event posted first marks the frame boundary:
    // starts logged before "platform event" belong to the same frame as the build, those after it
    // to the next.
    void BuildAll() {
        // The callers run every frame and the test steps three, so without this guard the scopes
        // would be built again and the log would gain repeated entries.
        if (built_) {
            return;
        }
        built_ = true;
        calls.push_back(InFrame("built in"));
        engine::Engine::Current().PostApplicationPause(true); // delivered at the next frame's step 1
        // The registration is added before Build so that the root scope is made with its entry
        // point.
        RootScope::AddRegistrations(
            [](ContainerBuilder& builder) { builder.RegisterEntryPoint<KindEntry<0>>(); });
        RootScope::Build();
        RootScope::Get().GetResolver().CreateScope(
            [](ContainerBuilder& builder) { builder.RegisterEntryPoint<KindEntry<1>>(); });
        SceneObject::Create("screen").AddComponent<EntryLifetimeScope>();
        SceneObject::Create("probe").AddComponent<StartProbe>();
    }

protected:
    // Reacts to one of the three moments; for BuiltIn::Input neither update hook matches, and the
    // system added by the test calls BuildAll instead.
    void OnUpdate() override {
        if (when_ == BuiltIn::Update) {
            BuildAll();
        }
    }
    void OnFixedUpdate() override {
        if (when_ == BuiltIn::FixedStep) {
            BuildAll();
        }
    }
    void OnApplicationPause(bool) override { calls.push_back("platform event"); }

private:
    BuiltIn when_;
    bool built_ = false;
};

class ScopeStart : public ScopeEnd, public testing::WithParamInterface<BuiltIn> {};

TEST_P(ScopeStart, EveryKindStartsItsEntryPointsAtTheFirstStartPassAfterItsBuild) {
    auto& builder = SceneObject::Create("builder").AddComponent<ScopeBuilder>(GetParam());
    engine::Subscription input = GetEngine().AddSystem(engine::FramePhase::Input, [&] {
        if (GetParam() == BuiltIn::Input) {
            builder.BuildAll();
        }
    });
    // Three frames cover the latest case: a build in the fixed step of frame 2 has its platform
    // event delivered in frame 3.
    Steps(3);
    const std::vector<std::string> starts = {"root", "code", "lifetime", "component OnStart"};
    std::vector<std::string> expected;
    if (GetParam() == BuiltIn::Update) {
        // Frame 1's update walk: frame 2's platform events, then its time, then its first start pass.
        expected = {"built in 1", "platform event"};
        for (const auto& start : starts) {
            expected.push_back(start + " 2");
        }
    } else {
        // Physics (the first fixed step comes in frame 2 at 1/60 s) or input: the same frame's
        // second start pass, ahead of the next frame's platform events.
        const int frame = GetParam() == BuiltIn::FixedStep ? 2 : 1;
        // For FixedStep the full log is "built in 2", "root 2", "code 2", "lifetime 2", "component
        // OnStart 2", "platform event"; for Input the same entries carry frame 1.
        expected = {"built in " + std::to_string(frame)};
        for (const auto& start : starts) {
            expected.push_back(start + " " + std::to_string(frame));
        }
        expected.push_back("platform event");
    }
    // Comparing the whole log also rejects an entry point that starts a second time in a later
    // frame.
    EXPECT_EQ(calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Scope, ScopeStart,
                         testing::Values(BuiltIn::Update, BuiltIn::FixedStep, BuiltIn::Input));

} // namespace ditest::scope
