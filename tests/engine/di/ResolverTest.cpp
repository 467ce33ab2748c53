/*
 * Checks how a Resolver makes instances: on first use, dependencies in Deps order, then the
 * constructor, then InjectFields(). Scopes are built beneath the root scope without an engine
 * fixture, and several constructors append to a shared log so that order and repeated creation can
 * be seen. Further tests cover the text of resolution errors, how parent and child scopes share or
 * shadow registrations, and the refusal to resolve from a scope that has ended.
 */
#include "engine/di/Resolver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ResolveError.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"

namespace ditest::resolver {

using engine::di::ContainerBuilder;
using engine::di::Deps;
using engine::di::Lifetime;
using engine::di::ResolveError;
using engine::di::Resolver;
using engine::di::RootScope;
using engine::di::Scope;

std::vector<std::string> calls;

struct A {
    A() { calls.push_back("A"); }
};
struct B {
    B() { calls.push_back("B"); }
};
struct C {
    C() { calls.push_back("C"); }
};
struct Late {
    Late() { calls.push_back("Late"); }
};
// Its second dependency has a dependency of its own; fields are injected after construction.
struct Needs {
    using InjectDeps = Deps<A, B, C>;
    Needs(A& a, B&, C&) : a(&a) { calls.push_back("Needs"); }
    void InjectFields(Resolver& resolver) {
        calls.push_back("Needs.InjectFields");
        // Late is not in Deps, so it is first made here, after Needs itself; the log therefore
        // ends with Needs.InjectFields, Late.
        late = &resolver.Resolve<Late>();
    }
    A* a;
    Late* late = nullptr;
};
// Aggregate construction (T{deps...}) when there is no matching constructor.
struct Pair {
    using InjectDeps = Deps<B, A>;
    B& b;
    A& a;
};

class Resolution : public testing::Test {
protected:
    // The log is a namespace variable, so each test has to start by emptying it.
    Resolution() { calls.clear(); }
    Scope& Build(const std::function<void(ContainerBuilder&)>& configure) {
        return RootScope::Get().GetResolver().CreateScope(configure);
    }
};

TEST_F(Resolution, DependenciesAreMadeLeftToRightThenFieldsInjected) {
    // Registration runs C, Late, B, Needs, A, so the A, B, C seen in the log can come only from
    // the order in Deps.
    Scope& scope = Build([](ContainerBuilder& builder) {
        builder.Register<C>(Lifetime::Scoped);
        builder.Register<Late>(Lifetime::Scoped);
        builder.Register<B>(Lifetime::Scoped);
        builder.Register<Needs>(Lifetime::Scoped);
        builder.Register<A>(Lifetime::Singleton);
        builder.Register<Pair>(Lifetime::Scoped);
    });
    EXPECT_TRUE(calls.empty()) << "made on first use, not at build";
    Needs& needs = scope.GetResolver().Resolve<Needs>();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C", "Needs", "Needs.InjectFields", "Late"}));
    EXPECT_EQ(needs.a, &scope.GetResolver().Resolve<A>());
    EXPECT_EQ(needs.late, &scope.GetResolver().Resolve<Late>());
    EXPECT_EQ(&scope.GetResolver().Resolve<Needs>(), &needs);
    // Pair reuses the A and B made for Needs, so the log stays at six entries; its members are
    // filled in Deps order, b before a.
    Pair& pair = scope.GetResolver().Resolve<Pair>();
    EXPECT_EQ(&pair.a, needs.a);
    EXPECT_EQ(calls.size(), 6u) << "nothing made twice";
}

struct CycleA;
struct CycleB {
    using InjectDeps = Deps<CycleA>;
    explicit CycleB(CycleA&) {}
};
struct CycleA {
    using InjectDeps = Deps<CycleB>;
    explicit CycleA(CycleB&) {}
};
struct FieldCycle {
    // The instance is already constructed but still counts as being resolved while its fields are
    // injected, so asking for itself is a cycle rather than a hit.
    void InjectFields(Resolver& resolver) { resolver.Resolve<FieldCycle>(); }
};
struct Top {
    using InjectDeps = Deps<A, C>;
    // C is left unregistered in the failure test, so Top fails at its second dependency, after A
    // has been made.
    Top(A&, C&) {}
};
struct Outer {
    using InjectDeps = Deps<Top>;
    explicit Outer(Top&) {}
};

struct ErrorCase {
    std::string name;
    std::function<void(Resolver&)> resolve;
    std::string message;
};

TEST_F(Resolution, FailuresNameTheChainAndLeaveTheScopeUsable) {
    Scope& scope = Build([](ContainerBuilder& builder) {
        builder.Register<CycleA>(Lifetime::Scoped);
        builder.Register<CycleB>(Lifetime::Scoped);
        builder.Register<FieldCycle>(Lifetime::Scoped);
        builder.Register<A>(Lifetime::Scoped);
        builder.Register<Top>(Lifetime::Scoped);
        builder.Register<Outer>(Lifetime::Scoped);
    });
    // The message lists the path from the requested type to the failing one. A cycle repeats its
    // starting type at the end, so the text depends on where the request entered: asking for
    // CycleA gives CycleA, CycleB, CycleA, and asking for CycleB gives CycleB, CycleA, CycleB.
    const std::vector<ErrorCase> cases{
        {"direct absence", [](Resolver& r) { r.Resolve<B>(); },
         "cannot resolve ditest::resolver::B: ditest::resolver::B"},
        {"absence two levels down", [](Resolver& r) { r.Resolve<Outer>(); },
         "cannot resolve ditest::resolver::C: ditest::resolver::Outer -> ditest::resolver::Top -> "
         "ditest::resolver::C"},
        {"constructor cycle", [](Resolver& r) { r.Resolve<CycleA>(); },
         "cycle: ditest::resolver::CycleA -> ditest::resolver::CycleB -> ditest::resolver::CycleA"},
        {"cycle entered from its middle", [](Resolver& r) { r.Resolve<CycleB>(); },
         "cycle: ditest::resolver::CycleB -> ditest::resolver::CycleA -> ditest::resolver::CycleB"},
        {"field cycle", [](Resolver& r) { r.Resolve<FieldCycle>(); },
         "cycle: ditest::resolver::FieldCycle -> ditest::resolver::FieldCycle"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        try {
            item.resolve(scope.GetResolver());
            ADD_FAILURE() << "no ResolveError";
        } catch (const ResolveError& error) {
            EXPECT_EQ(std::string(error.what()), item.message);
        }
    }
    // A failed resolution leaves no half-made state behind: the same request fails the same way,
    // and what did resolve is still one instance.
    EXPECT_THROW(scope.GetResolver().Resolve<CycleA>(), ResolveError);
    // The request for Outer made A before it failed on C; A must still be served as a single
    // instance.
    EXPECT_EQ(&scope.GetResolver().Resolve<A>(), &scope.GetResolver().Resolve<A>());
}

struct Service {
    using InjectDeps = Deps<A>;
    explicit Service(A& a) : a(&a) {}
    A* a;
};

// Runs the same checks for Singleton and Scoped, which must behave alike here: one instance for
// each scope that registers the type.
class LifetimePerScope : public Resolution, public testing::WithParamInterface<Lifetime> {};

TEST_P(LifetimePerScope, OneInstancePerRegisteringScopeFoundFromBelow) {
    const Lifetime lifetime = GetParam();
    Scope& parent = Build([&](ContainerBuilder& builder) {
        builder.Register<A>(lifetime);
        builder.Register<Service>(lifetime);
    });
    auto childConfig = [&](ContainerBuilder& builder) {
        builder.Register<B>(lifetime);
        builder.Register<A>(lifetime); // shadows the parent's A for the child's own requests
    };
    Scope& first = parent.GetResolver().CreateScope(childConfig);
    Scope& second = parent.GetResolver().CreateScope(childConfig);

    // Requested through first but registered in parent, so parent creates and keeps it.
    Service& service = first.GetResolver().Resolve<Service>();
    EXPECT_EQ(&second.GetResolver().Resolve<Service>(), &service) << "registered above: shared";
    EXPECT_EQ(&parent.GetResolver().Resolve<Service>(), &service);
    EXPECT_NE(&first.GetResolver().Resolve<B>(), &second.GetResolver().Resolve<B>()) << "one per child";
    EXPECT_EQ(&first.GetResolver().Resolve<B>(), &first.GetResolver().Resolve<B>());
    // The registering scope resolves its instance's dependencies from itself upward.
    EXPECT_EQ(service.a, &parent.GetResolver().Resolve<A>());
    // If dependencies were looked up from the requesting scope, service would hold first's A, and
    // second would then share an instance tied to its sibling.
    EXPECT_NE(service.a, &first.GetResolver().Resolve<A>());
    EXPECT_THROW(parent.GetResolver().Resolve<B>(), ResolveError) << "never down into children";
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, LifetimePerScope, testing::Values(Lifetime::Singleton, Lifetime::Scoped));

TEST_F(Resolution, ResolvingFromAnEndedScopeAsserts) {
    Scope& scope = Build([](ContainerBuilder& builder) { builder.Register<A>(Lifetime::Scoped); });
    scope.GetResolver().Resolve<A>();
    scope.Dispose();
    engine::LogCapture capture;
    // An ended scope is reported by assertion instead of ResolveError, even though A had been
    // resolved there before.
    EXPECT_THROW(scope.GetResolver().Resolve<A>(), engine::AssertionFailure);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Resolve<ditest::resolver::A> on a disposed scope"), 1u);
}

} // namespace ditest::resolver
