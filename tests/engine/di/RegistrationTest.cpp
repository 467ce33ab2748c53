/*
 * Checks which types a registration can be resolved by. Each table row builds a child of the root
 * scope from one registration of Impl, asks for Impl, IFirst and ISecond in turn, and compares
 * which requests succeed with the flags in the row. A second test registers one interface key
 * twice and expects the build itself to fail.
 */
#include "engine/di/Registration.h"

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

namespace ditest::registration {

using engine::di::ContainerBuilder;
using engine::di::Lifetime;
using engine::di::ResolveError;
using engine::di::Resolver;
using engine::di::Scope;

struct IFirst {
    virtual ~IFirst() = default;
    int first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};
// ISecond is the second base, so its pointer differs from the object's: the keys must adjust it.
struct Impl : IFirst, ISecond {
    int own = 3;
};

// One way of registering Impl; self, first and second say whether Impl, IFirst and ISecond should
// resolve.
struct KeyCase {
    std::string name;
    std::function<void(ContainerBuilder&)> configure;
    bool self;
    bool first;
    bool second;
};

// Turns absence into null so that a case can check it like presence; only ResolveError is caught,
// so anything else thrown still fails the test.
template <class T> T* TryResolve(Resolver& resolver) {
    try {
        return &resolver.Resolve<T>();
    } catch (const ResolveError&) {
        return nullptr;
    }
}

TEST(Registration, KeysAreExactlyTheChosenOnes) {
    // In the second row As<ISecond>() alone gives false, false, true, because As() drops the own
    // key; AsSelf() brings it back or keeps it, whichever side of As() it stands on.
    const std::vector<KeyCase> cases{
        {"own type only", [](ContainerBuilder& b) { b.Register<Impl>(Lifetime::Scoped); }, true, false,
         false},
        {"As replaces the own key",
         [](ContainerBuilder& b) { b.Register<Impl>(Lifetime::Scoped).As<ISecond>(); }, false, false, true},
        {"As twice",
         [](ContainerBuilder& b) { b.Register<Impl>(Lifetime::Scoped).As<IFirst>().As<ISecond>(); }, false,
         true, true},
        {"AsSelf after As adds it back",
         [](ContainerBuilder& b) { b.Register<Impl>(Lifetime::Scoped).As<ISecond>().AsSelf(); }, true, false,
         true},
        {"AsSelf before As keeps it",
         [](ContainerBuilder& b) { b.Register<Impl>(Lifetime::Scoped).AsSelf().As<IFirst>(); }, true, true,
         false},
        {"instance As",
         [](ContainerBuilder& b) { b.RegisterInstance(std::make_shared<Impl>()).As<IFirst>(); }, false, true,
         false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Scope& scope = engine::di::RootScope::Get().GetResolver().CreateScope(item.configure);
        Resolver& resolver = scope.GetResolver();
        Impl* self = TryResolve<Impl>(resolver);
        IFirst* first = TryResolve<IFirst>(resolver);
        ISecond* second = TryResolve<ISecond>(resolver);
        EXPECT_EQ(self != nullptr, item.self);
        EXPECT_EQ(first != nullptr, item.first);
        EXPECT_EQ(second != nullptr, item.second);
        // Every key reaches the one instance, through a correctly adjusted pointer.
        if (first) {
            EXPECT_EQ(first->first, 1);
        }
        if (second) {
            EXPECT_EQ(second->second, 2);
            // Casting down undoes the base offset; had the key kept the unadjusted address, own
            // would be read from the wrong place.
            EXPECT_EQ(static_cast<Impl*>(second)->own, 3);
        }
        if (first && second) {
            EXPECT_EQ(static_cast<Impl*>(first), static_cast<Impl*>(second));
        }
        if (self && second) {
            EXPECT_EQ(self, static_cast<Impl*>(second));
        }
        scope.Dispose();
    }
}

struct Other : IFirst {};

TEST(Registration, OneKeyTwiceInOneScopeIsRefusedAtBuild) {
    engine::LogCapture capture;
    // Each registration would be valid alone; the clash is on the IFirst key, and it is refused
    // while the scope is being built, before anything is resolved.
    EXPECT_THROW(engine::di::RootScope::Get().GetResolver().CreateScope([](ContainerBuilder& builder) {
        builder.Register<Impl>(Lifetime::Scoped).As<IFirst>();
        builder.Register<Other>(Lifetime::Scoped).As<IFirst>();
    }),
                 engine::AssertionFailure);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "ditest::registration::IFirst is registered twice"), 1u);
    // The refused scope must not stay behind as a child of the root.
    EXPECT_EQ(engine::di::RootScope::Get().ChildCount(), 0u);
}

} // namespace ditest::registration
