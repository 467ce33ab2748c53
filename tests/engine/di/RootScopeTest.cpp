/*
 * Checks the root scope, which is filled through AddRegistrations() before it is built and serves
 * as parent to scene scopes that have no other. The fixture registers Clock and Settings as two
 * separate contributions; one test resolves them through a scene scope, the other resets the root
 * and expects instances and registrations to be gone.
 */
#include "engine/di/RootScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/di/LifetimeScope.h"
#include "engine/di/ResolveError.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace ditest::root {

using engine::SceneObject;
using engine::di::ContainerBuilder;
using engine::di::Deps;
using engine::di::Lifetime;
using engine::di::LifetimeScope;
using engine::di::RootScope;

std::vector<std::string> calls;

struct Clock {
    void Dispose() { calls.push_back("Clock disposed"); }
};
struct Settings {
    using InjectDeps = Deps<Clock>;
    explicit Settings(Clock& clock) : clock(&clock) {}
    Clock* clock;
};
struct Consumer {
    using InjectDeps = Deps<Settings, Clock>;
    Consumer(Settings& settings, Clock& clock) : settings(&settings), clock(&clock) {}
    Settings* settings;
    Clock* clock;
};
class ScreenScope : public LifetimeScope {
protected:
    // Registers only Consumer, so both of its dependencies must be found in the root.
    void Configure(ContainerBuilder& builder) override { builder.Register<Consumer>(Lifetime::Scoped); }
};

class Root : public enginetest::EngineFixture {
protected:
    Root() {
        calls.clear();
        // Two layers contribute; the later one's registrations depend on the earlier one's.
        RootScope::AddRegistrations(
            [](ContainerBuilder& builder) { builder.Register<Clock>(Lifetime::Singleton); });
        RootScope::AddRegistrations(
            [](ContainerBuilder& builder) { builder.Register<Settings>(Lifetime::Singleton); });
    }
};

TEST_F(Root, SceneScopeWithoutParentResolvesRootSingletons) {
    RootScope::Build();
    // The object is created active, so the scope builds as soon as the component is added.
    auto& scope = SceneObject::Create("Screen").AddComponent<ScreenScope>();
    ASSERT_TRUE(scope.IsBuilt());
    EXPECT_EQ(scope.GetScope()->Parent(), &RootScope::Get());
    auto& consumer = scope.GetResolver().Resolve<Consumer>();
    EXPECT_EQ(consumer.clock, &RootScope::Get().GetResolver().Resolve<Clock>());
    EXPECT_EQ(consumer.settings->clock, consumer.clock);
}

TEST_F(Root, TestResetEndsTheRootScopeAndForgetsRegistrations) {
    // No Build() is needed, since Get() builds the root on demand; resolving Settings also makes
    // the Clock it depends on, which gives the reset something to dispose.
    RootScope::Get().GetResolver().Resolve<Settings>();
    engine::TestReset::RunAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"Clock disposed"}));
    EXPECT_FALSE(RootScope::IsBuilt());
    // Get() yields a new root here, but one without registrations, so Clock is unknown to it.
    EXPECT_THROW(RootScope::Get().GetResolver().Resolve<Clock>(), engine::di::ResolveError);
}

} // namespace ditest::root
